/*
 * Runs a controller's states on an entity: a step moves each layer's clock, poses its clip, takes
 * at most one transition per layer and then sends the clip events it crossed. The runtime tables
 * are built on demand by EnsureBuilt, which starts over when the controller reference points
 * elsewhere. Layers and bindings run parallel to the controller's own lists, so one layer and
 * state index serves all of them. Play and transitions both switch through Enter, which raises the
 * layer's generation so that queued events can tell that a receiver changed the state.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <optional>

#include "platform/animation/ClipTimeline.h"
#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"

namespace Engine {

ENGINE_COMPONENT_ORDERED(Animator, 100);

namespace {

struct StateAt {
    int layer;
    int state;
};

// The first state, layer by layer (only `layer` when it is 0 or more), that `matches` takes
// by its own name or by its path "layer.state".
template <class Matches>
std::optional<StateAt> FindState(const AnimatorController& controller, int layer, Matches matches) {
    const auto& all = controller.Layers();
    for (std::size_t l = 0; l < all.size(); ++l) {
        if (layer >= 0 && static_cast<int>(l) != layer)
            continue;
        const auto& states = all[l].states;
        for (std::size_t s = 0; s < states.size(); ++s) {
            // Both spellings are tried on one state before the next is looked at, so a plain name
            // used in several layers resolves to the earliest one unless a layer is given.
            if (matches(states[s].name) || matches(all[l].name + "." + states[s].name))
                return StateAt{static_cast<int>(l), static_cast<int>(s)};
        }
    }
    return std::nullopt;
}

// The hash is captured by value because the returned lambda outlives this call. Names are hashed
// anew at each comparison; if two share a hash, the first in search order is found.
auto HashedAs(std::int32_t stateHash) {
    return [stateHash](const std::string& name) { return Animator::StringToHash(name) == stateHash; };
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    std::int32_t hash = Animator::StringToHash(name);
    // A fullPathHash of 0 marks the record for no state, which must not match even a name that
    // hashes to 0.
    return fullPathHash != 0 && (hash == fullPathHash || hash == shortNameHash);
}

std::int32_t Animator::StringToHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        // Where char is signed, a byte above 127 would be sign-extended and flip the upper bits as
        // well; the cast keeps hashes the same on every platform.
        hash ^= static_cast<std::uint8_t>(c);
        // Unsigned arithmetic wraps modulo 2^32, which the hash needs; signed overflow would be
        // undefined. "a" gives 3826002220, returned as -468965076.
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::controller);
    fields.Add("speed", &Animator::speed);
    fields.Add("unscaledTime", &Animator::unscaledTime);
}

void Animator::Awake() {
    EnsureBuilt();
}

void Animator::EnsureBuilt() {
    const AnimatorController* wanted = controller.Get();
    // Only the pointer is compared, so this is cheap enough to call at each entry point, but a
    // controller edited in place does not trigger a rebuild.
    if (wanted == built)
        return;
    // Everything is dropped before Validate, which may throw. The animator is then left empty with
    // built null, and the next call tries again instead of running on half-built tables.
    built = nullptr;
    layers.clear();
    bindings.clear();
    values.clear();
    parameterList.clear();
    if (wanted == nullptr)
        return;
    wanted->Validate();
    for (const auto& data : wanted->Parameters()) {
        Parameter parameter;
        parameter.info = {data.name,         StringToHash(data.name), data.type,
                          data.defaultFloat, data.defaultInt,         data.defaultBool};
        values.push_back(parameter);
        parameterList.push_back(parameter.info);
    }
    // Must be set before Rebind, which calls EnsureBuilt itself: with built equal to the wanted
    // controller that call returns at once, otherwise the two would call each other without end.
    built = wanted;
    Rebind();
}

void Animator::Rebind() {
    EnsureBuilt();
    if (built == nullptr)
        return;
    bindings.clear();
    layers.clear();
    for (const auto& layer : built->Layers()) {
        auto& layerBindings = bindings.emplace_back();
        for (const auto& state : layer.states) {
            AnimationClip* clip = state.clip.Get();
            // A state without a clip still gets an entry, a null one, so that binding indexes stay
            // equal to state indexes.
            layerBindings.push_back(clip != nullptr ? std::make_unique<ClipBinding>(*clip, entity())
                                                    : nullptr);
        }
        LayerState start;
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            // An empty defaultState selects the first state. A layer without states keeps state at
            // -1, for which StateOf returns null.
            if (layer.defaultState.empty() ? i == 0 : layer.states[i].name == layer.defaultState) {
                start.state = static_cast<int>(i);
                break;
            }
        }
        layers.push_back(start);
    }
    for (auto& parameter : values) {
        parameter.floatValue = parameter.info.defaultFloat;
        parameter.intValue = parameter.info.defaultInt;
        parameter.boolValue = parameter.info.defaultBool;
    }
    for (std::size_t i = 0; i < layers.size(); ++i)
        Pose(static_cast<int>(i));
}

// Null when nothing is built, the layer is out of range or the layer has no state. The result
// points into the controller's data, so it must not be kept across a rebuild.
const AnimatorStateData* Animator::StateOf(int layer) const {
    if (built == nullptr || layer < 0 || layer >= static_cast<int>(layers.size()))
        return nullptr;
    int state = layers[static_cast<std::size_t>(layer)].state;
    const auto& states = built->Layers()[static_cast<std::size_t>(layer)].states;
    if (state < 0 || state >= static_cast<int>(states.size()))
        return nullptr;
    return &states[static_cast<std::size_t>(state)];
}

// A state without a clip has length 0, so callers have to test the length before dividing by it.
float Animator::LengthOf(const AnimatorStateData& state) const {
    AnimationClip* clip = state.clip.Get();
    return clip != nullptr ? clip->Length() : 0.0f;
}

void Animator::Pose(int layer) {
    const AnimatorStateData* state = StateOf(layer);
    if (state == nullptr)
        return;
    const LayerState& at = layers[static_cast<std::size_t>(layer)];
    const auto& binding = bindings[static_cast<std::size_t>(layer)][static_cast<std::size_t>(at.state)];
    // Wrapping happens only for the pose. The stored time runs on unwrapped, which is what lets
    // normalized time grow past 1 and exit times count passes.
    if (binding)
        binding->Apply(ClipTimeline::WrapTime(at.time, LengthOf(*state),
                                              state->loop ? WrapMode::Loop : WrapMode::ClampForever));
}

// Both indexes must be valid, since the state's data is used unchecked. The caller poses
// afterwards.
void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerState& at = layers[static_cast<std::size_t>(layer)];
    // Set before StateOf, which reads it: the length below has to be the new state's. An offset of
    // 0.5 into a 4 second clip gives a time of 2; without a clip the time is 0 whatever the
    // offset.
    at.state = state;
    const AnimatorStateData* data = StateOf(layer);
    at.time = static_cast<double>(normalizedTime) * static_cast<double>(LengthOf(*data));
    // Marks a state in which no time has passed yet; Advance hands this to Collect and clears it
    // with the first step that isn't zero.
    at.fresh = true;
    ++at.generation;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    EnsureBuilt();
    if (built != nullptr) {
        if (auto at = FindState(*built, layer,
                                [stateName](const std::string& name) { return name == stateName; })) {
            Enter(at->layer, at->state, normalizedTime);
            // Posing here shows the new state at once, without waiting for the next Update.
            Pose(at->layer);
            return;
        }
    }
    Log::Error("Animator on \"" + entity().Path() + "\" has no state \"" + std::string(stateName) + "\"");
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    EnsureBuilt();
    if (built != nullptr) {
        if (auto at = FindState(*built, layer, HashedAs(stateHash))) {
            Enter(at->layer, at->state, normalizedTime);
            Pose(at->layer);
            return;
        }
    }
    Log::Error("Animator on \"" + entity().Path() + "\" has no state with hash " + std::to_string(stateHash));
}

bool Animator::HasState(int layer, std::int32_t stateHash) {
    EnsureBuilt();
    // The range is tested first because FindState takes a negative layer to mean all layers, so -1
    // would otherwise search the whole controller.
    if (built == nullptr || layer < 0 || layer >= static_cast<int>(built->Layers().size()))
        return false;
    return FindState(*built, layer, HashedAs(stateHash)).has_value();
}

// The unnamed bool serves only to tell this overload from the const one; this is the one that
// builds, logs and gives write access.
Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type, bool) {
    EnsureBuilt();
    for (auto& parameter : values) {
        if (parameter.info.name == name) {
            if (parameter.info.type == type)
                return &parameter;
            break;
        }
    }
    Log::Warning("Animator on \"" + entity().Path() + "\" has no parameter \"" + std::string(name) +
                 "\" of that type");
    return nullptr;
}

// Being const, this lookup cannot build the tables: before the controller is first built it finds
// nothing, and reads give 0 or false without a log entry.
const Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
    for (const auto& parameter : values) {
        if (parameter.info.name == name && parameter.info.type == type)
            return &parameter;
    }
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, true))
        p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, true))
        p->boolValue = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Bool, true))
        p->boolValue = value;
}
void Animator::SetInteger(std::string_view name, std::int32_t value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Int, true))
        p->intValue = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Float, true))
        p->floatValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    // The type has to match exactly, so a trigger cannot be read here although it too is stored in
    // boolValue.
    const Parameter* p = FindParameter(name, AnimatorParameterType::Bool);
    return p != nullptr && p->boolValue;
}
std::int32_t Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Int);
    return p != nullptr ? p->intValue : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Float);
    return p != nullptr ? p->floatValue : 0.0f;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() {
    // The returned list carries names, types and defaults, not current values, and its contents
    // are replaced when another controller is built.
    EnsureBuilt();
    return parameterList;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    EnsureBuilt();
    const AnimatorStateData* state = StateOf(layer);
    if (state == nullptr)
        return {};
    const LayerState& at = layers[static_cast<std::size_t>(layer)];
    const std::string& layerName = built->Layers()[static_cast<std::size_t>(layer)].name;
    AnimatorStateInfo info;
    info.fullPathHash = StringToHash(layerName + "." + state->name);
    info.shortNameHash = StringToHash(state->name);
    info.length = LengthOf(*state);
    // A time of 5 in a clip of length 2 gives 2.5, halfway through the third pass. With no length
    // to divide by, the state counts as finished as soon as time has passed.
    info.normalizedTime =
        info.length > 0.0f ? static_cast<float>(at.time / info.length) : (at.time > 0.0 ? 1.0f : 0.0f);
    info.speed = state->speed;
    info.loop = state->loop;
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const {
    return {};
}

bool Animator::IsInTransition(int) const {
    return false;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) {
    EnsureBuilt();
    const AnimatorStateData* state = StateOf(layer);
    if (state == nullptr || state->clip.Get() == nullptr)
        return {};
    return {AnimatorClipInfo{state->clip.Get(), 1.0f}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int) const {
    return {};
}

int Animator::layerCount() {
    EnsureBuilt();
    return built != nullptr ? static_cast<int>(built->Layers().size()) : 0;
}

std::string Animator::GetLayerName(int layer) {
    EnsureBuilt();
    if (built == nullptr || layer < 0 || layer >= static_cast<int>(built->Layers().size()))
        return {};
    return built->Layers()[static_cast<std::size_t>(layer)].name;
}

// Tests the exit time first, then requires every condition. A true result has a side effect,
// spending triggers, so call this only when the transition will be taken at once.
bool Animator::Holds(const AnimatorTransitionData& transition, double fromNormalized, double toNormalized,
                     bool loop) {
    if (transition.hasExitTime) {
        double exit = transition.exitTime;
        if (loop) {
            // Each pass of a looping state offers its exit once.
            double lo = std::min(fromNormalized, toNormalized), hi = std::max(fromNormalized, toNormalized);
            // Finds the first exit strictly after lo. With exit 0.75, a step from 1.6 to 1.8 gives
            // pass 1, and 1.75 is within the step; from 1.8 to 1.9 gives pass 2, and 2.75 is not.
            // The lower bound of 0 makes an exit time of 2.5 wait until 2.5 instead of firing at
            // 0.5. Ordering lo and hi covers steps that run backwards.
            double pass = std::max(std::floor(lo - exit) + 1.0, 0.0);
            if (exit + pass > hi)
                return false;
        } else if (toNormalized < exit) {
            return false;
        }
    }
    for (const auto& condition : transition.conditions) {
        const Parameter* p = nullptr;
        for (const auto& parameter : values) {
            if (parameter.info.name == condition.parameter)
                p = &parameter;
        }
        if (p == nullptr)
            return false;
        // Integers are compared as floats, so beyond 16777216 neighbouring values can compare
        // equal.
        float number =
            p->info.type == AnimatorParameterType::Int ? static_cast<float>(p->intValue) : p->floatValue;
        bool flag = p->boolValue;
        bool ok = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                ok = flag;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !flag;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = number == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = number != condition.threshold;
                break;
        }
        if (!ok)
            return false;
    }
    // The transition is taken: the triggers it used are spent.
    for (const auto& condition : transition.conditions) {
        // Triggers are cleared only after all conditions held. A transition that fails halfway
        // leaves them set for the next one in the list or for a later step.
        for (auto& parameter : values) {
            if (parameter.info.name == condition.parameter &&
                parameter.info.type == AnimatorParameterType::Trigger)
                parameter.boolValue = false;
        }
    }
    return true;
}

void Animator::Update() {
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float seconds) {
    EnsureBuilt();
    if (built == nullptr)
        return;
    struct Pending {
        int layer;
        std::uint64_t generation;
        Ref<AnimationClip> clip;
        std::string state;
        std::vector<ClipEvent> events;
    };
    // Events are gathered here and sent after all layers have stepped. A receiver may play a
    // state, rebind or destroy the animator, which would pull the references used in the loop from
    // under it.
    std::vector<Pending> pending;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        int layer = static_cast<int>(l);
        const AnimatorStateData* state = StateOf(layer);
        if (state == nullptr)
            continue;
        LayerState& at = layers[l];
        AnimationClip* clip = state->clip.Get();
        float length = LengthOf(*state);
        WrapMode mode = state->loop ? WrapMode::Loop : WrapMode::ClampForever;
        // Negative when one of the speeds is, in which case to lies before from. For 0.1 seconds
        // at speed 2 and state speed 0.5 the step is 0.1.
        double step = static_cast<double>(seconds) * speed * state->speed;
        double from = at.time, to = from + step;
        if (clip != nullptr) {
            ClipTimeline::Collect(clip->Events(), length, mode, from, to, at.fresh, crossingScratch);
            // Most steps meet no event: only those that do build their delivery.
            Pending* item = nullptr;
            for (const auto& crossing : crossingScratch) {
                // A negative index stands for no entry in the clip's event list and must be
                // skipped before it is used as a subscript.
                if (crossing.event < 0)
                    continue;
                if (item == nullptr)
                    item =
                        &pending.emplace_back(Pending{layer, 0, Ref<AnimationClip>(clip), state->name, {}});
                item->events.push_back(clip->Events()[static_cast<std::size_t>(crossing.event)]);
            }
        }
        // A step of zero, as with speed 0, leaves the state fresh, so the first step that moves is
        // still treated as the first.
        if (step != 0.0)
            at.fresh = false;
        at.time = to;
        Pose(layer);
        // For a state without a clip these jump from 0 to 1 with the first forward step, so an
        // exit time of up to 1 is reached right away when it does not loop.
        double fromN = length > 0.0f ? from / length : (from > 0.0 ? 1.0 : 0.0);
        double toN = length > 0.0f ? to / length : (to > 0.0 ? 1.0 : 0.0);
        // List order is priority: the first transition that holds is taken and ends the search.
        // The new state starts at its offset, and time left over from this step is not carried
        // into it.
        for (const auto& transition : state->transitions) {
            if (!Holds(transition, fromN, toN, state->loop))
                continue;
            const auto& states = built->Layers()[l].states;
            for (std::size_t s = 0; s < states.size(); ++s) {
                if (states[s].name == transition.to) {
                    Enter(layer, static_cast<int>(s), transition.offset);
                    Pose(layer);
                    break;
                }
            }
            break;
        }
        // Events of a step are delivered even when a transition left the state in it; a
        // receiver that plays another state drops the rest.
        for (auto& item : pending) {
            // Stamped after the transition, so that the step's own switch doesn't void its events.
            // If it raised the generation from 5 to 6, the events carry 6, and a Play during
            // delivery makes it 7 and drops the rest.
            if (item.layer == layer)
                item.generation = at.generation;
        }
    }
    Ref<Animator> self(this);
    for (auto& item : pending) {
        for (const auto& event : item.events) {
            // Checked again before each event because the previous receiver may have changed
            // anything. The test of self comes first, since the others read members. The break
            // gives up this layer's events only; those of other layers are still tried.
            if (!self || static_cast<std::size_t>(item.layer) >= layers.size() ||
                layers[static_cast<std::size_t>(item.layer)].generation != item.generation)
                break;
            if (AnimationClip* clip = item.clip.Get())
                AnimationEvents::Send(entity(), *clip, item.state, event);
        }
    }
}

}  // namespace Engine

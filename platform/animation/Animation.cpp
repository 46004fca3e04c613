/*
 * Plays clips on an entity tree by keeping one state per name, each with its own time and a
 * binding that writes the pose. The states are built from the data on first need, and playing one
 * stops the others. A step has two phases: it first moves and poses the playing states and queues
 * the events and pass ends they met, then delivers the queue. Receivers may change anything during
 * delivery, so queued work refers to states by name and carries a generation number, which
 * StopState, SetTime and a new start raise to cancel what is still waiting.
 */
#include "platform/animation/Animation.h"

#include <algorithm>

#include "platform/animation/ClipTimeline.h"
#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Engine {

// After ordinary behaviours, so that a state played in an `Update` shows in the same frame.
ENGINE_COMPONENT_ORDERED(Animation, 100);

// Counts as a new start: the next step treats events at exactly this time as met, and callbacks
// still queued for the state are dropped.
void AnimationState::SetTime(float seconds) {
    stateTime = seconds;
    fresh = true;
    ++generation;
}

float AnimationState::length() const {
    AnimationClip* c = clip();
    return c != nullptr ? c->Length() : 0.0f;
}

// Not wrapped: a looping state at 3 s of a 2 s clip gives 1.5.
float AnimationState::normalizedTime() const {
    float l = length();
    return l > 0.0f ? static_cast<float>(stateTime / l) : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) {
    SetTime(value * length());
}

WrapMode AnimationState::EffectiveWrapMode() const {
    AnimationClip* c = clip();
    return ResolveWrapMode(wrapMode, c != nullptr ? c->GetWrapMode() : WrapMode::Default);
}

void AnimationStateData::Describe(Fields<AnimationStateData>& fields) {
    fields.Add("name", &AnimationStateData::name);
    fields.Add("clip", &AnimationStateData::clip);
    fields.Add("speed", &AnimationStateData::speed);
    fields.Add("wrapMode", &AnimationStateData::wrapMode);
}

void Animation::Describe(Fields<Animation>& fields) {
    fields.Add("clip", &Animation::clip);
    fields.Add("clips", &Animation::clipList);
    fields.Add("states", &Animation::statesData);
    fields.Add("playAutomatically", &Animation::playAutomatically);
    fields.Add("unscaledTime", &Animation::unscaledTime);
}

// Calls can arrive before Awake, so the methods that need the states run this first instead of
// relying on it.
void Animation::EnsureStates() {
    if (statesBuilt)
        return;
    // Set before any state is added, because AddClip calls this method again and would otherwise
    // recurse without end.
    statesBuilt = true;
    auto add = [this](AnimationClip* c, const std::string& name, float speed, WrapMode mode) {
        if (c == nullptr)
            return;
        std::string stateName = name.empty() ? c->ClipName() : name;
        if (Find(stateName) != nullptr)
            return;
        AnimationState& state = AddClip(*c, stateName);
        state.speed = speed;
        state.wrapMode = mode;
    };
    // The order matters, since a name already taken is skipped. The default clip comes first under
    // its own name, the one Play() looks up. If a data entry without a name uses that same clip at
    // speed 2, it is ignored and the state keeps speed 1.
    add(clip.Get(), {}, 1.0f, WrapMode::Default);
    for (const auto& listed : clipList)
        add(listed.Get(), {}, 1.0f, WrapMode::Default);
    for (const auto& data : statesData)
        add(data.clip.Get(), data.name, data.speed, data.wrapMode);
    WarmDelivery();
}

void Animation::WarmDelivery() {
    // The lists take the shape of the states' clips now (as the entity wakes, when a pool
    // makes its copies), so that the first event met in play allocates nothing.
    std::size_t most = 0;
    // Only ever grows, so entries that already have storage keep it.
    pendingScratch.resize(std::max(pendingScratch.size(), states.size()));
    for (std::size_t i = 0; i < states.size(); ++i) {
        Pending& item = pendingScratch[i];
        item.state.reserve(states[i]->stateName.size());
        if (AnimationClip* c = states[i]->clip()) {
            item.events = c->Events();
            // The two extra places are for entries that are not events, such as a pass end.
            item.order.reserve(c->Events().size() + 2);
            most = std::max(most, c->Events().size());
        }
    }
    crossingScratch.reserve(most + 2);
    listenerScratch.reserve(4);
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& state : states) {
        if (state->stateName == name)
            return state.get();
    }
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    EnsureStates();
    return Find(name);
}

std::vector<AnimationState*> Animation::States() {
    EnsureStates();
    std::vector<AnimationState*> all;
    for (auto& state : states)
        all.push_back(state.get());
    return all;
}

// Counts states, so one clip added under two names counts twice.
int Animation::GetClipCount() {
    EnsureStates();
    return static_cast<int>(states.size());
}

// The binding is made before the list is touched, so a clip that fails to bind neither adds nor
// replaces a state. A replaced state is stopped and rewound but keeps its speed and wrap mode.
AnimationState& Animation::AddClip(AnimationClip& added, std::string_view name) {
    EnsureStates();
    // Bind at once: a curve that names what does not exist fails here, naming the entity.
    auto binding = std::make_unique<ClipBinding>(added, entity());
    AnimationState* state = Find(name);
    if (state == nullptr) {
        states.push_back(std::make_unique<AnimationState>());
        state = states.back().get();
        state->stateName = std::string(name);
    }
    // A state replaced in place stays the object its holders point at.
    StopState(*state);
    state->stateClip = &added;
    state->binding = std::move(binding);
    return *state;
}

// Destroys the state, so pointers obtained from GetState or States for this name must not be used
// afterwards.
void Animation::RemoveClip(std::string_view name) {
    EnsureStates();
    std::erase_if(states, [name](const std::unique_ptr<AnimationState>& s) { return s->stateName == name; });
}

bool Animation::Play() {
    AnimationClip* c = clip.Get();
    if (c == nullptr) {
        Log::Error("Animation on \"" + entity().Path() + "\" has no default clip to play");
        return false;
    }
    EnsureStates();
    // The lookup is by name: a default clip assigned after the states were built needs AddClip
    // first, unless a state already has its name.
    return Play(c->ClipName());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        Log::Error("Animation on \"" + entity().Path() + "\" has no clip \"" + std::string(name) + "\"");
        return false;
    }
    for (auto& other : states) {
        if (other.get() != state && other->playing)
            StopState(*other);
    }
    // A state that is already playing is left untouched, so repeated calls neither restart it nor
    // cancel its queued callbacks.
    if (!state->playing) {
        state->playing = true;
        state->fresh = true;
        ++state->generation;
        // Parts of the tree that were missing when the clip was added may be there now.
        AnimationClip* c = state->clip();
        if (c != nullptr && (!state->binding || !state->binding->Complete()))
            state->binding = std::make_unique<ClipBinding>(*c, entity(), false);
    }
    return true;
}

void Animation::StopState(AnimationState& state) {
    state.playing = false;
    state.stateTime = 0.0;
    state.fresh = true;
    ++state.generation;
}

void Animation::Stop() {
    EnsureStates();
    for (auto& state : states)
        StopState(*state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name))
        StopState(*state);
}

// Playing states stay playing and go on from 0.
void Animation::Rewind() {
    EnsureStates();
    for (auto& state : states)
        state->SetTime(0.0f);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name))
        state->SetTime(0.0f);
}

void Animation::Pose(AnimationState& state, float clipTime) {
    if (state.binding)
        state.binding->Apply(clipTime);
}

void Animation::Sample() {
    EnsureStates();
    for (auto& state : states) {
        if (state->playing)
            Pose(*state,
                 ClipTimeline::WrapTime(state->stateTime, state->length(), state->EffectiveWrapMode()));
    }
}

// Does not build the states, so it answers false until something else has built them.
bool Animation::isPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const auto& state) { return state->playing; });
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* state = Find(name);
    return state != nullptr && state->playing;
}

void Animation::AddPassEndListener(PassEndListener listener) {
    passEndListeners.push_back(std::move(listener));
}

// Removes all equal entries, so a listener added twice is gone after one call.
void Animation::RemovePassEndListener(const PassEndListener& listener) {
    std::erase(passEndListeners, listener);
}

void Animation::Awake() {
    EnsureStates();
}

// A default state still playing from before goes on where it was, since Play leaves it alone.
void Animation::OnEnable() {
    if (playAutomatically && clip)
        Play();
}

void Animation::Update() {
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Delivery waits until the loop over the states is done, because a receiver may add or remove
// states, or destroy this component, and the loop holds references into the list.
void Animation::Advance(float seconds) {
    EnsureStates();
    std::vector<Pending> nestedPending;
    std::vector<ClipTimeline::Crossing> nestedCrossings;
    // The flag is up only during delivery, so this is true when a receiver calls Advance.
    const bool nested = advancing;
    std::vector<Pending>& pending = nested ? nestedPending : pendingScratch;
    std::vector<ClipTimeline::Crossing>& crossings = nested ? nestedCrossings : crossingScratch;
    bool any = false;
    if (pending.size() < states.size())
        pending.resize(states.size());
    for (std::size_t s = 0; s < states.size(); ++s) {
        AnimationState& state = *states[s];
        // Cleared before the playing check: entries are reused, and a state that has since stopped
        // would otherwise deliver its last step again.
        pending[s].due = false;
        AnimationClip* c = state.clip();
        if (!state.playing || c == nullptr)
            continue;
        float length = c->Length();
        WrapMode mode = state.EffectiveWrapMode();
        double from = state.stateTime;
        // With a speed of -2, a step of 0.5 s takes a state from 3 s to 2 s.
        double to = from + static_cast<double>(seconds) * static_cast<double>(state.speed);
        bool ended = mode == WrapMode::Once && ClipTimeline::ReachedEnd(to, length, state.speed);
        ClipTimeline::Collect(c->Events(), length, mode, from, to, state.fresh, crossings);
        // A step that moves no time leaves the pass fresh for the next one that does.
        if (state.speed != 0.0f && seconds != 0.0f)
            state.fresh = false;
        if (ended) {
            float end = state.speed > 0.0f ? length : 0.0f;
            Pose(state, end);
            // Reaching the end must notify the pass-end listeners, so an entry is added when the
            // collected crossings have none.
            bool hasEnd =
                std::any_of(crossings.begin(), crossings.end(), [](const auto& x) { return x.event < 0; });
            if (!hasEnd)
                crossings.push_back(ClipTimeline::Crossing{end, -1});
            StopState(state);
        } else {
            state.stateTime = to;
            Pose(state, ClipTimeline::WrapTime(to, length, mode));
        }
        if (crossings.empty())
            continue;
        // Each state has its own entry, shaped by its own clip, so that it rarely grows.
        Pending& item = pending[s];
        item.due = true;
        any = true;
        // Kept by name and not by pointer, since a receiver may remove the state before its turn
        // comes.
        item.state.assign(state.stateName);
        // Read after StopState above has raised it; an earlier value would make Deliver drop the
        // last events of a state that just ended.
        item.generation = state.generation;
        item.clip = Ref<AnimationClip>(c);
        // Events are copied: a receiver may rewrite the clip's event list.
        item.events.assign(c->Events().begin(), c->Events().end());
        item.order.clear();
        for (const auto& crossing : crossings)
            item.order.push_back(crossing.event);
    }
    if (!any)
        return;
    advancing = true;
    Ref<Animation> self(this);
    try {
        Deliver(pending, states.size());
    } catch (...) {
        // The member may be written only if this component survived its receivers, and a nested
        // call leaves the flag for the outermost one to clear.
        if (self && !nested)
            advancing = false;
        throw;
    }
    if (self && !nested)
        advancing = false;
}

void Animation::Deliver(std::vector<Pending>& pending, std::size_t count) {
    Ref<Animation> self(this);
    for (std::size_t p = 0; p < count && p < pending.size(); ++p) {
        Pending& item = pending[p];
        if (!item.due)
            continue;
        // By position, with the check first: a receiver may destroy this animation, and with it
        // the list being read.
        for (std::size_t k = 0;; ++k) {
            if (!self)
                return;
            if (k >= item.order.size())
                break;
            const int index = item.order[k];
            AnimationState* state = Find(item.state);
            AnimationClip* c = item.clip.Get();
            // If an event queued at generation 4 stops its state, the number becomes 5 and the
            // rest of that state's entries are dropped. Entries of other states still go out.
            if (state == nullptr || state->generation != item.generation || c == nullptr)
                break;
            if (index >= 0) {
                AnimationEvents::Send(entity(), *c, item.state, item.events[static_cast<std::size_t>(index)]);
                continue;
            }
            // Call copies of the listeners: one may remove itself or add others.
            std::vector<PassEndListener> nestedListeners;
            const bool nested = delivering;
            std::vector<PassEndListener>& listeners = nested ? nestedListeners : listenerScratch;
            listeners.assign(passEndListeners.begin(), passEndListeners.end());
            delivering = true;
            for (auto& listener : listeners) {
                if (!self)
                    return;
                // Looked up again for each listener, but without the generation check: when one
                // listener restarts the state, the remaining ones still hear of this pass end.
                AnimationState* current = Find(item.state);
                if (current == nullptr)
                    break;
                FrameLoop::Guard("animation pass end", [&] { listener(*current); });
            }
            if (!self)
                return;
            if (!nested) {
                delivering = false;
                // Releases the copied listeners now instead of holding them until the next pass
                // end; the vector keeps its capacity.
                listeners.clear();
            }
        }
    }
}

}  // namespace Engine

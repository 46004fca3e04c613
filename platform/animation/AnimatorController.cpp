/*
 * Describes an animation state machine as plain data and checks that it hangs together. The
 * Describe functions tie names in the data to members, from the controller down through layers,
 * states and transitions to conditions. These parts refer to each other by name, so Validate looks
 * up each default state, transition target and tested parameter. Animator calls it before building
 * its tables and counts on those names being found afterwards.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

ENGINE_ASSET(AnimatorController);

void AnimatorParameterData::Describe(Fields<AnimatorParameterData>& fields) {
    // The strings are the keys used in stored data; changing one cuts existing data off from its
    // member.
    fields.Add("name", &AnimatorParameterData::name);
    // "type" names the asset or component type in data, so the parameter's is its "kind".
    fields.Add("kind", &AnimatorParameterData::type);
    fields.Add("defaultFloat", &AnimatorParameterData::defaultFloat);
    fields.Add("defaultInt", &AnimatorParameterData::defaultInt);
    fields.Add("defaultBool", &AnimatorParameterData::defaultBool);
}

void AnimatorConditionData::Describe(Fields<AnimatorConditionData>& fields) {
    fields.Add("parameter", &AnimatorConditionData::parameter);
    fields.Add("mode", &AnimatorConditionData::mode);
    // Compared by the four numeric modes; If and IfNot look at the flag alone and ignore it.
    fields.Add("threshold", &AnimatorConditionData::threshold);
}

void AnimatorTransitionData::Describe(Fields<AnimatorTransitionData>& fields) {
    fields.Add("to", &AnimatorTransitionData::to);
    fields.Add("hasExitTime", &AnimatorTransitionData::hasExitTime);
    // Has an effect only with hasExitTime. It counts passes of the state left, so 0.75 is three
    // quarters through the clip.
    fields.Add("exitTime", &AnimatorTransitionData::exitTime);
    // Where the target state starts, as a share of its own clip: 0.25 in a 4 second clip starts at
    // 1 second.
    fields.Add("offset", &AnimatorTransitionData::offset);
    fields.Add("conditions", &AnimatorTransitionData::conditions);
}

void AnimatorStateData::Describe(Fields<AnimatorStateData>& fields) {
    fields.Add("name", &AnimatorStateData::name);
    fields.Add("clip", &AnimatorStateData::clip);
    fields.Add("speed", &AnimatorStateData::speed);
    fields.Add("loop", &AnimatorStateData::loop);
    fields.Add("transitions", &AnimatorStateData::transitions);
}

void AnimatorLayerData::Describe(Fields<AnimatorLayerData>& fields) {
    fields.Add("name", &AnimatorLayerData::name);
    fields.Add("defaultState", &AnimatorLayerData::defaultState);
    fields.Add("states", &AnimatorLayerData::states);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::parameters);
    fields.Add("layers", &AnimatorController::layers);
}

std::vector<AnimationClip*> AnimatorController::animationClips() const {
    std::vector<AnimationClip*> clips;
    for (const auto& layer : layers) {
        for (const auto& state : layer.states) {
            AnimationClip* clip = state.clip.Get();
            // Keeps each clip once, in order of first use, and skips states without one. The
            // linear search suits short lists, as its cost grows with the square of the number of
            // clips.
            if (clip != nullptr && std::find(clips.begin(), clips.end(), clip) == clips.end())
                clips.push_back(clip);
        }
    }
    return clips;
}

// Throws at the first name that doesn't resolve and changes nothing.
void AnimatorController::Validate() const {
    // Only builds the error, with the controller's name in front; the callers throw it.
    auto where = [this](const std::string& what) {
        return DataError("controller \"" + name + "\": " + what);
    };
    for (const auto& layer : layers) {
        auto has = [&layer](const std::string& state) {
            return std::any_of(layer.states.begin(), layer.states.end(),
                               [&state](const AnimatorStateData& s) { return s.name == state; });
        };
        // An empty default is allowed, because Animator then starts in the layer's first state.
        if (!layer.defaultState.empty() && !has(layer.defaultState))
            throw where("layer \"" + layer.name + "\" has no default state \"" + layer.defaultState + "\"");
        for (const auto& state : layer.states) {
            for (const auto& transition : state.transitions) {
                // Targets are looked up within the same layer, as Animator does when it switches.
                // An unknown one would spend the transition's triggers and then go nowhere.
                if (!has(transition.to))
                    throw where("state \"" + state.name + "\" goes to unknown state \"" + transition.to +
                                "\"");
                for (const auto& condition : transition.conditions) {
                    bool known = std::any_of(parameters.begin(), parameters.end(),
                                             [&condition](const AnimatorParameterData& p) {
                                                 return p.name == condition.parameter;
                                             });
                    // At run time a condition on a missing parameter simply counts as false, so
                    // the transition would never be taken and nothing would say why.
                    if (!known)
                        throw where("state \"" + state.name + "\" tests unknown parameter \"" +
                                    condition.parameter + "\"");
                }
            }
        }
    }
}

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Resources.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    static const std::vector<std::pair<std::string_view, AnimatorParameterType>>* Table() {
        static const std::vector<std::pair<std::string_view, AnimatorParameterType>> names = {
            {"Float", AnimatorParameterType::Float},
            {"Int", AnimatorParameterType::Int},
            {"Bool", AnimatorParameterType::Bool},
            {"Trigger", AnimatorParameterType::Trigger}};
        return &names;
    }
};

/// What a transition asks of one parameter.
enum class AnimatorConditionMode {
    If,        ///< a bool or trigger is set
    IfNot,     ///< a bool is clear
    Greater,   ///< a float or int is above the threshold
    Less,      ///< a float or int is below the threshold
    Equals,    ///< an int equals the threshold
    NotEqual,  ///< an int differs from the threshold
};

template <>
struct EnumNames<AnimatorConditionMode> {
    static const std::vector<std::pair<std::string_view, AnimatorConditionMode>>* Table() {
        static const std::vector<std::pair<std::string_view, AnimatorConditionMode>> names = {
            {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
        return &names;
    }
};

/// A parameter of a controller with its starting value.
struct AnimatorParameterData {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;

    static void Describe(Fields<AnimatorParameterData>& fields);
};

struct AnimatorConditionData {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    static void Describe(Fields<AnimatorConditionData>& fields);
};

/// A change of state, taken at once (there is no blending) when all its conditions hold
/// and, with `hasExitTime`, once the state's normalized time reaches `exitTime` (in each
/// pass of a looping state). The new state starts at normalized time `offset`.
struct AnimatorTransitionData {
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float offset = 0.0f;
    std::vector<AnimatorConditionData> conditions;

    static void Describe(Fields<AnimatorTransitionData>& fields);
};

struct AnimatorStateData {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    bool loop = false;
    /// Tried in order each frame; the first that holds is taken.
    std::vector<AnimatorTransitionData> transitions;

    static void Describe(Fields<AnimatorStateData>& fields);
};

struct AnimatorLayerData {
    std::string name;
    /// The state the layer starts in; the first state when empty.
    std::string defaultState;
    std::vector<AnimatorStateData> states;

    static void Describe(Fields<AnimatorLayerData>& fields);
};

/// The state machine an `Animator` runs: layers of states over clips, parameters and
/// transitions. In data: {"type": "AnimatorController", "parameters": [{"name": "open",
/// "kind": "Trigger"}], "layers": [{"name": "Base Layer", "states": [{"name": "Idle",
/// "clip": "Clips/LAni_idle", "loop": true, "transitions": [{"to": "Open", "conditions":
/// [{"parameter": "open", "mode": "If"}]}]}, {"name": "Open", "clip": "Clips/LAni_open"}]}]}.
class AnimatorController final : public Asset {
public:
    static void Describe(Fields<AnimatorController>& fields);

    const std::vector<AnimatorParameterData>& Parameters() const { return parameters; }
    const std::vector<AnimatorLayerData>& Layers() const { return layers; }
    /// Every clip the states use, once each, in the order of layers and states.
    std::vector<AnimationClip*> animationClips() const;

    /// Throws `DataError` for a transition to a state its layer lacks, a condition on an
    /// unknown parameter or a default state that does not exist.
    void Validate() const;

    std::vector<AnimatorParameterData> parameters;
    std::vector<AnimatorLayerData> layers;
};

}  // namespace Engine

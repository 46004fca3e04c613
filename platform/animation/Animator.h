#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipBinding.h"
#include "platform/animation/ClipTimeline.h"
#include "platform/scene/Component.h"

namespace Engine {

/// What a layer of an `Animator` is showing: the state's hashes, its normalized time (0 at
/// the start, 1 at the end of one pass, above 1 after further passes), its length in
/// seconds, its speed and whether it loops. An all-zero record stands for no state.
struct AnimatorStateInfo {
    std::int32_t fullPathHash = 0;
    std::int32_t shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 0.0f;
    bool loop = false;

    /// True when `name` is the state's full path ("Base Layer.Idle") or its own name.
    bool IsName(std::string_view name) const;
};

/// A clip a layer plays, with its share of the pose (always 1: states do not blend).
struct AnimatorClipInfo {
    AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

/// A parameter of the running controller.
struct AnimatorControllerParameter {
    std::string name;
    std::int32_t nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
};

/// Runs an `AnimatorController` on its entity: each layer shows one state at a time, steps
/// it every frame in game time (real time with `unscaledTime`) at `speed` times the state's
/// speed, and takes the first transition whose conditions hold. Transitions are immediate,
/// so no layer is ever between two states. Later layers write over earlier ones. The clips'
/// events are delivered as the `Animation` component delivers them.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    Ref<AnimatorController> controller;
    /// Multiplies every layer's time; 0 freezes the animator.
    float speed = 1.0f;
    bool unscaledTime = false;

    /// The hash by which states and parameters are known: 32-bit FNV-1a over the UTF-8
    /// bytes (offset basis 2166136261, prime 16777619), read as a signed number.
    static std::int32_t StringToHash(std::string_view text);

    /// Switches a layer to a state, given by its own name or its full path "Layer.State",
    /// at `normalizedTime`. Layer -1 is the first layer that has the state. An unknown
    /// state is logged as an error naming the entity and nothing changes.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);

    /// Parameters by name; an unknown name or a parameter of another type logs a warning
    /// and changes nothing (reads give 0 or false). A trigger stays set until a transition
    /// uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, std::int32_t value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    std::int32_t GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    const std::vector<AnimatorControllerParameter>& parameters();
    int parameterCount() { return static_cast<int>(parameters().size()); }

    /// The record of a layer's state; all zero for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    /// Always the all-zero record: transitions are immediate.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer);
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    bool HasState(int layer, std::int32_t stateHash);
    int layerCount();
    std::string GetLayerName(int layer);

    /// Binds the clips to the entity tree again and returns every layer to its default state
    /// at time 0 and every parameter to its default.
    void Rebind();

    /// Steps every layer by `seconds` (times `speed`), as a frame does.
    void Advance(float seconds);

    void Awake() override;
    void Update() override;

private:
    struct LayerState {
        int state = -1;
        double time = 0.0;
        bool fresh = true;
        std::uint64_t generation = 0;
    };
    struct Parameter {
        AnimatorControllerParameter info;
        float floatValue = 0.0f;
        std::int32_t intValue = 0;
        bool boolValue = false;
    };

    void EnsureBuilt();
    const AnimatorStateData* StateOf(int layer) const;
    Parameter* FindParameter(std::string_view name, AnimatorParameterType type, bool forWrite);
    const Parameter* FindParameter(std::string_view name, AnimatorParameterType type) const;
    bool Holds(const AnimatorTransitionData& transition, double fromNormalized, double toNormalized,
               bool loop);
    void Enter(int layer, int state, float normalizedTime);
    void Pose(int layer);
    float LengthOf(const AnimatorStateData& state) const;

    std::vector<LayerState> layers;
    std::vector<Parameter> values;
    std::vector<AnimatorControllerParameter> parameterList;
    // One binding per state of each layer, made when the controller is first run.
    std::vector<std::vector<std::unique_ptr<ClipBinding>>> bindings;
    const AnimatorController* built = nullptr;
    // The crossings of the layer being stepped, kept so that a step allocates nothing.
    std::vector<ClipTimeline::Crossing> crossingScratch;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"

namespace Korvo {

/// Queries on an animator about the state in focus on a layer: the state being entered while
/// a transition runs, else the current one. Every query answers 0, false or nothing when
/// the animator is null.
class AnimatorExtension {
public:
    /// The first layer's name with its separating point.
    static constexpr std::string_view BASE_LAYER_NAME = "Base Layer.";

    static bool HasParameter(Engine::Animator* animator, std::string_view name);
    static Engine::AnimatorStateInfo GetFocusStateInfo(Engine::Animator* animator, int layerIndex);
    static std::vector<Engine::AnimatorClipInfo> GetFocusClipInfo(Engine::Animator* animator, int layerIndex);
    /// The focused state loops, or has not played to its end.
    static bool IsPlaying(Engine::Animator* animator, int layerIndex = 0);
    /// The same, for the focused state only when it is `stateName` of the layer: its full
    /// path "Base Layer." + name on layer 0, the layer's name, "." and name on another.
    static bool IsPlaying(Engine::Animator* animator, std::string_view stateName, int layerIndex);
    static bool IsPlaying(Engine::Animator* animator, std::int32_t fullPathHash, int layerIndex);
    /// The focused state's length in seconds.
    static float GetAnimatorStateLength(Engine::Animator* animator, int layerIndex);
    /// The length of the controller's first clip, or of its first clip called `clipName`.
    static float GetAnimationClipLengh(Engine::Animator* animator);
    static float GetAnimationClipLengh(Engine::Animator* animator, std::string_view clipName);
    static float GetNormalizedTime(Engine::Animator* animator, int layerIndex);
    /// The focused state's normalized time when it has that full-path hash, else 0.
    static float GetNormalizedTime(Engine::Animator* animator, std::int32_t fullPathHash, int layerIndex);
    /// The focused state's time in seconds: length × normalized time.
    static float GetTime(Engine::Animator* animator, int layerIndex);
    /// Plays the focused state again (the state named like its first clip) at normalized
    /// time `time`; nothing when it has no clips.
    static void SetTime(Engine::Animator* animator, float time, int layerIndex);

private:
    static bool Running(const Engine::AnimatorStateInfo& state) {
        return state.loop || state.normalizedTime < 1.0f;
    }
};

}  // namespace Korvo

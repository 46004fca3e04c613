/*
 * Answers questions about an animator by first choosing the state in focus on a layer and then
 * reading its length, time or clips. GetFocusStateInfo and GetFocusClipInfo make that choice by
 * the same test, and the other layer queries build on them. The two clip length queries differ:
 * they look at the controller's clips, whatever is playing.
 */
#include "framework/ui/animation/AnimatorExtension.h"

#include "framework/foundation/StringUtil.h"
#include "platform/animation/AnimationClip.h"

namespace Korvo {

bool AnimatorExtension::HasParameter(Engine::Animator* animator, std::string_view name) {
    if (animator == nullptr)
        return false;
    for (const auto& parameter : animator->parameters())
        if (parameter.name == name)
            return true;
    return false;
}

Engine::AnimatorStateInfo AnimatorExtension::GetFocusStateInfo(Engine::Animator* animator, int layerIndex) {
    if (animator == nullptr)
        return {};
    // While a blend from A to B runs, the answer describes B, even though A may still be visible.
    return animator->IsInTransition(layerIndex) ? animator->GetNextAnimatorStateInfo(layerIndex)
                                                : animator->GetCurrentAnimatorStateInfo(layerIndex);
}

std::vector<Engine::AnimatorClipInfo> AnimatorExtension::GetFocusClipInfo(Engine::Animator* animator,
                                                                          int layerIndex) {
    if (animator == nullptr)
        return {};
    // Must choose the same side as GetFocusStateInfo, or the clips would belong to another state
    // than the one reported.
    return animator->IsInTransition(layerIndex) ? animator->GetNextAnimatorClipInfo(layerIndex)
                                                : animator->GetCurrentAnimatorClipInfo(layerIndex);
}

bool AnimatorExtension::IsPlaying(Engine::Animator* animator, int layerIndex) {
    return animator != nullptr && Running(GetFocusStateInfo(animator, layerIndex));
}

bool AnimatorExtension::IsPlaying(Engine::Animator* animator, std::string_view stateName, int layerIndex) {
    if (animator == nullptr || stateName.empty())
        return false;
    // For the state "Idle" this gives "Base Layer.Idle" on layer 0, and "Arms.Idle" on a layer
    // named "Arms". Layer 0 uses the constant instead of asking the animator, so its name has to
    // be the one in the constant.
    const std::string fullName =
        layerIndex == 0 ? StringUtil::Concat({BASE_LAYER_NAME, stateName})
                        : StringUtil::Concat({animator->GetLayerName(layerIndex), ".", stateName});
    return IsPlaying(animator, Engine::Animator::StringToHash(fullName), layerIndex);
}

bool AnimatorExtension::IsPlaying(Engine::Animator* animator, std::int32_t fullPathHash, int layerIndex) {
    if (animator == nullptr)
        return false;
    const Engine::AnimatorStateInfo state = GetFocusStateInfo(animator, layerIndex);
    // Both tests use one reading, so the hash and the progress belong to the same state.
    return state.fullPathHash == fullPathHash && Running(state);
}

float AnimatorExtension::GetAnimatorStateLength(Engine::Animator* animator, int layerIndex) {
    return animator != nullptr ? GetFocusStateInfo(animator, layerIndex).length : 0.0f;
}

float AnimatorExtension::GetAnimationClipLengh(Engine::Animator* animator) {
    if (animator == nullptr || !animator->controller)
        return 0.0f;
    const auto clips = animator->controller->animationClips();
    return clips.empty() ? 0.0f : clips.front()->Length();
}

float AnimatorExtension::GetAnimationClipLengh(Engine::Animator* animator, std::string_view clipName) {
    if (animator == nullptr || !animator->controller)
        return 0.0f;
    for (const Engine::AnimationClip* clip : animator->controller->animationClips())
        if (clip->ClipName() == clipName)
            return clip->Length();
    // An unknown clip name gives the same 0 as a missing controller.
    return 0.0f;
}

float AnimatorExtension::GetNormalizedTime(Engine::Animator* animator, int layerIndex) {
    return animator != nullptr ? GetFocusStateInfo(animator, layerIndex).normalizedTime : 0.0f;
}

float AnimatorExtension::GetNormalizedTime(Engine::Animator* animator, std::int32_t fullPathHash,
                                           int layerIndex) {
    if (animator == nullptr)
        return 0.0f;
    const Engine::AnimatorStateInfo state = GetFocusStateInfo(animator, layerIndex);
    // A result of 0 can mean that another state is in focus or that this one has just begun.
    return state.fullPathHash == fullPathHash ? state.normalizedTime : 0.0f;
}

float AnimatorExtension::GetTime(Engine::Animator* animator, int layerIndex) {
    if (animator == nullptr)
        return 0.0f;
    const Engine::AnimatorStateInfo state = GetFocusStateInfo(animator, layerIndex);
    // A length of 2 s at 0.75 gives 1.5 s. The product is not wrapped, so a normalized time of
    // 2.25 gives 4.5 s.
    return state.length * state.normalizedTime;
}

void AnimatorExtension::SetTime(Engine::Animator* animator, float time, int layerIndex) {
    if (animator == nullptr)
        return;
    const auto clips = GetFocusClipInfo(animator, layerIndex);
    if (clips.empty() || clips.front().clip == nullptr)
        return;
    // The time is a fraction of the state, 0.5 being halfway, so a value from GetTime must be
    // divided by the state's length before it is passed in.
    animator->Play(clips.front().clip->ClipName(), layerIndex, time);
}

}  // namespace Korvo

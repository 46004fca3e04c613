/*
 * Implements two waits that a caller polls through `KeepWaiting` until it returns false: one
 * reports progress over a duration, the other watches a state of an animator layer.
 */
#include "framework/foundation/RoutineUtil.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/scene/Time.h"

namespace Korvo {

RoutineUtil::ExecuteForSeconds::ExecuteForSeconds(float duration, Handler handle)
    : handle(std::move(handle)), duration(duration) {
    Reset();
}

bool RoutineUtil::ExecuteForSeconds::KeepWaiting() {
    float progress = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    if (handle)
        handle(progress);
    // Compared before the frame time is added, so the handler gets a last call with exactly 1.
    // With duration 1 and frames of 0.4 it sees 0, 0.4, 0.8 and 1, and only the fourth call
    // returns false.
    bool wasBelow = elapsed < duration;
    elapsed += Engine::Time::deltaTime();
    return wasBelow;
}

void RoutineUtil::ExecuteForSeconds::Reset() {
    elapsed = 0.0f;
}

void RoutineUtil::ExecuteForSeconds::Reset(float newDuration) {
    duration = newDuration;
    Reset();
}

void RoutineUtil::ExecuteForSeconds::Reset(Handler newHandle) {
    handle = std::move(newHandle);
    Reset();
}

void RoutineUtil::ExecuteForSeconds::Reset(float newDuration, Handler newHandle) {
    duration = newDuration;
    handle = std::move(newHandle);
    Reset();
}

RoutineUtil::WaitForAnimator::WaitForAnimator(Engine::Animator& animator, std::int32_t layerNo)
    : animator(&animator),
      lastStateHash(animator.GetCurrentAnimatorStateInfo(layerNo).fullPathHash),
      layerNo(layerNo) {}

bool RoutineUtil::WaitForAnimator::KeepWaiting() {
    Engine::Animator* live = animator.Get();
    if (live == nullptr)
        return false;
    const Engine::AnimatorStateInfo state = live->GetCurrentAnimatorStateInfo(layerNo);
    // Ends on leaving the state seen at construction or on its first full play, even if it loops.
    return state.fullPathHash == lastStateHash && state.normalizedTime < 1.0f;
}

}  // namespace Korvo

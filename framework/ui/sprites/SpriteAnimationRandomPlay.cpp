/*
 * Replays a sprite animation with a random pause after each completion. Awake subscribes to
 * onComplete and starts the first run, at once or after startDelay; OnAnimationEnd then schedules
 * Play again. At most one delayed call is kept pending, in delayCall.
 */
#include "framework/ui/sprites/SpriteAnimationRandomPlay.h"

#include "framework/foundation/MathUtil.h"
#include "framework/foundation/TaskUtil.h"
#include "platform/scene/Entity.h"

namespace Korvo {

ENGINE_COMPONENT(SpriteAnimationRandomPlay);

Engine::SpriteRenderer* SpriteAnimationRandomPlay::target() const {
    const SpriteAnimation* animation = anim.Get();
    return animation != nullptr ? animation->target() : nullptr;
}

void SpriteAnimationRandomPlay::Awake() {
    SpriteAnimation* animation = anim.Get();
    if (animation == nullptr)
        return;
    animation->onComplete.Add(this, &SpriteAnimationRandomPlay::OnAnimationEnd);
    if (startDelay > 0.0f) {
        if (disableOnEnd)
            animation->Hide();
        Schedule(startDelay);
    } else {
        Play();
    }
}

void SpriteAnimationRandomPlay::OnDestroy() {
    // The delayed call and the listener are both bound to this component, so both are withdrawn
    // before it goes.
    KillDelayCall();
    if (SpriteAnimation* animation = anim.Get())
        animation->onComplete.Remove(this, &SpriteAnimationRandomPlay::OnAnimationEnd);
}

void SpriteAnimationRandomPlay::Play() {
    // Drops a pending replay, so a direct call to Play is not restarted midway by an older delay.
    KillDelayCall();
    SpriteAnimation* animation = anim.Get();
    if (animation == nullptr)
        return;
    // Undoes the Hide made at the end of the last run or during the start delay.
    if (disableOnEnd)
        animation->Show();
    animation->Play();
}

void SpriteAnimationRandomPlay::KillDelayCall() {
    delayCall.Stop();
    delayCall = {};
}

void SpriteAnimationRandomPlay::OnAnimationEnd() {
    SpriteAnimation* animation = anim.Get();
    if (animation != nullptr && disableOnEnd)
        animation->Hide();
    KillDelayCall();
    Schedule(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax));
}

void SpriteAnimationRandomPlay::Schedule(float delay) {
    delayCall =
        TaskUtil::DelayCall(delay, Engine::Delegate<void()>::Bind(this, &SpriteAnimationRandomPlay::Play));
}

}  // namespace Korvo

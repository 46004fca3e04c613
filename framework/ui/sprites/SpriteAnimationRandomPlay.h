#pragma once

#include "framework/ui/sprites/SpriteAnimation.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Replays a world-sprite animation after random pauses: after `startDelay` (or at once),
/// and again after a pause drawn from [`delayRangeMin`, `delayRangeMax`] each time it
/// completes; with `disableOnEnd` the animation's object is hidden while it waits.
class SpriteAnimationRandomPlay : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpriteAnimationRandomPlay>& fields) {
        fields.Add("anim", &SpriteAnimationRandomPlay::anim);
        fields.Add("startDelay", &SpriteAnimationRandomPlay::startDelay);
        fields.Add("delayRangeMin", &SpriteAnimationRandomPlay::delayRangeMin);
        fields.Add("delayRangeMax", &SpriteAnimationRandomPlay::delayRangeMax);
        fields.Add("disableOnEnd", &SpriteAnimationRandomPlay::disableOnEnd);
        fields.Method("Play", &SpriteAnimationRandomPlay::Play);
        fields.Method("KillDelayCall", &SpriteAnimationRandomPlay::KillDelayCall);
    }

    Engine::Ref<SpriteAnimation> anim;
    float startDelay = 0.0f;
    float delayRangeMin = 2.0f;
    float delayRangeMax = 5.0f;
    bool disableOnEnd = false;

    SpriteAnimation* spriteAnimation() const { return anim.Get(); }
    Engine::SpriteRenderer* target() const;
    /// Stops the pending pause, shows the animation (with `disableOnEnd`) and plays it.
    void Play();
    /// Stops and forgets the pending pause.
    void KillDelayCall();

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnAnimationEnd();
    void Schedule(float delay);

    Engine::TaskHandle delayCall;
};

}  // namespace Korvo

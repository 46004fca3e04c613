/*
 * Drives a tweener from its own finish event: each end either turns a ping-pong run round or books
 * a delayed call that plays it forward again. `Awake` has to save the style and delay first, since
 * every later step relies on them.
 */
#include "framework/ui/tweens/UITweenRandomPlay.h"

#include "framework/foundation/MathUtil.h"
#include "framework/foundation/TaskUtil.h"

namespace Korvo {

ENGINE_COMPONENT(UITweenRandomPlay);

void UITweenRandomPlay::Awake() {
    Engine::UITweener* tweener = tween.Get();
    if (tweener == nullptr)
        return;
    style = tweener->style;
    // Played once, the tweener reports an end after each run; the saved `style` decides what
    // follows.
    tweener->style = Engine::UITweener::Style::Once;
    delay = tweener->delay;
    tweener->onFinished.Add(Engine::EventDelegate::Bind(this, &UITweenRandomPlay::OnTweenEnd));
    direction = 1;
    tweener->PlayForward();
}

void UITweenRandomPlay::KillDelayCall() {
    delayCall.Stop();
    delayCall = {};
}

void UITweenRandomPlay::OnTweenEnd() {
    Engine::UITweener* tweener = tween.Get();
    if (tweener == nullptr)
        return;
    // Drops any pending replay, so that at most one is booked.
    KillDelayCall();
    tweener->delay = delay;
    switch (style) {
        case Engine::UITweener::Style::Once:
        case Engine::UITweener::Style::Loop:
            PauseThenPlay();
            break;
        case Engine::UITweener::Style::PingPong:
            // The forward end reverses without a pause; the backward end resets the direction and
            // waits.
            if (direction == 1) {
                direction = -1;
                tweener->PlayReverse();
            } else {
                direction = 1;
                PauseThenPlay();
            }
            break;
    }
}

void UITweenRandomPlay::PauseThenPlay() {
    delayCall = TaskUtil::DelayCall(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax),
                                    Engine::Delegate<void()>::Bind(this, &UITweenRandomPlay::PlayAgain));
}

void UITweenRandomPlay::PlayAgain() {
    if (Engine::UITweener* tweener = tween.Get())
        tweener->PlayForward();
}

}  // namespace Korvo

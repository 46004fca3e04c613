/*
 * Starts bar and slider tweens. The overloads taking an entity set up the tween here, while those
 * taking a bar hand over to the shared `BarTween` helpers. A duration of zero or less finishes the
 * tween at once.
 */
#include "framework/ui/tweens/TweenProgressBar.h"

namespace Korvo {

ENGINE_COMPONENT(TweenProgressBar);
ENGINE_COMPONENT(TweenSlider);

TweenProgressBar& TweenProgressBar::Begin(Engine::Entity& target, float duration, float from, float to) {
    auto& tween = UITweener::Begin<TweenProgressBar>(target, duration);
    // Puts both the bar and the tween factor at `from` before the first update.
    tween.SetValue(from);
    tween.from = from;
    tween.to = to;
    if (duration <= 0.0f)
        tween.FinishAtOnce();
    return tween;
}

TweenProgressBar& TweenProgressBar::Begin(Engine::Entity& target, float duration, float to) {
    auto& tween = UITweener::Begin<TweenProgressBar>(target, duration);
    // Without a bar `value()` gives 0, so the tween then starts from 0.
    tween.from = tween.value();
    tween.to = to;
    if (duration <= 0.0f)
        tween.FinishAtOnce();
    return tween;
}

TweenProgressBar& TweenProgressBar::Begin(Engine::UIProgressBar& bar, float duration, float to) {
    return BeginOnBar<TweenProgressBar>(bar, duration, to);
}

TweenProgressBar* TweenProgressBar::Begin(Engine::UIProgressBar& bar, float to, float speed,
                                          float maxDuration) {
    // Going from 0.2 to 0.8 at speed 2 takes 0.3 s; at speed 0.5 it would take 1.2 s, cut to
    // `maxDuration` if that is 1.
    return BeginAtSpeed<TweenProgressBar>(bar, to, speed, maxDuration);
}

TweenSlider& TweenSlider::Begin(Engine::UISlider& bar, float duration, float value) {
    return BeginOnBar<TweenSlider>(bar, duration, value);
}

TweenSlider* TweenSlider::Begin(Engine::UISlider& bar, float value, float speed, float maxDuration) {
    return BeginAtSpeed<TweenSlider>(bar, value, speed, maxDuration);
}

}  // namespace Korvo

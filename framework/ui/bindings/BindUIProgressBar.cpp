/*
 * Reverses and clamps each value, then sets the bar directly or slides it there; the first tweened
 * value is sampled at its end, so nothing moves.
 */
#include "framework/ui/bindings/BindUIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/bindings/BindingMath.h"

namespace Korvo {

ENGINE_COMPONENT(BindUIProgressBar);

void BindUIProgressBar::OnValueChanged(float newValue) {
    float v = reversed ? 1.0f - newValue : newValue;
    v = std::clamp(v, 0.0f, 1.0f);
    Engine::UIProgressBar* bar = progressBar.Get();
    if (!tweenProgress) {
        if (bar != nullptr && bar->value() != v)
            bar->SetValue(v);
    } else {
        TweenProgressBar& tween = *tweenProgress;
        if (!isInited) {
            tween.from = v;
            tween.to = v;
            tween.Sample(1.0f, true);
            isInited = true;
        } else {
            // The bar's own value is the start when there is a bar, so a new slide continues from
            // an unfinished one. From 0.2 to 0.7 with amountPerDuration 0.25 takes 2 seconds at
            // the default duration.
            const float shown = bar != nullptr ? bar->value() : tween.value();
            const float seconds = BindingMath::TweenSeconds(std::abs(v - shown), duration, amountPerDuration,
                                                            durationMin, durationMax);
            TweenProgressBar::Begin(tween.entity(), seconds, shown, v);
        }
    }
    // This is the slide's goal, which the bar may not have reached yet.
    currValue = v;
}

}  // namespace Korvo

/*
 * Turns the tween's factor into a whole number and writes it to a label. `Begin` sets the two
 * ends, and `OnUpdate` keeps the latest number in `count`, which is where a later `Begin` without
 * a start value picks up.
 */
#include "framework/ui/tweens/TweenLabelCounter.h"

#include <cmath>

#include "framework/foundation/Formatter.h"
#include "platform/widgets/text/Localization.h"

namespace Korvo {

ENGINE_COMPONENT(TweenLabelCounter);

TweenLabelCounter& TweenLabelCounter::Begin(Engine::Entity& target, float duration, std::int32_t from,
                                            std::int32_t to) {
    auto& tween = UITweener::Begin<TweenLabelCounter>(target, duration);
    tween.count = from;
    tween.from = from;
    tween.to = to;
    if (duration <= 0.0f)
        tween.FinishAtOnce();
    return tween;
}

TweenLabelCounter& TweenLabelCounter::Begin(Engine::Entity& target, float duration, std::int32_t to) {
    auto& tween = UITweener::Begin<TweenLabelCounter>(target, duration);
    tween.from = tween.count;
    tween.to = to;
    if (duration <= 0.0f)
        tween.FinishAtOnce();
    return tween;
}

void TweenLabelCounter::IncrCount(int amount) {
    // The absolute value makes a positive `amount` raise the factor even when `amountPerDelta()`
    // is negative.
    if (tweenFactor() < 1.0f)
        SetTweenFactor(tweenFactor() + std::abs(amountPerDelta()) * static_cast<float>(amount));
}

void TweenLabelCounter::Awake() {
    count = from;
}

void TweenLabelCounter::OnUpdate(float factor, bool /*isFinished*/) {
    const std::int32_t before = count;
    // The ends are exact: a float cannot hold every large count, and the last frame must show `to`.
    if (factor == 1.0f) {
        count = to;
    } else if (factor == 0.0f) {
        count = from;
    } else {
        // Widened to 64 bits first, because `to - from` can overflow 32 bits when the ends have
        // opposite signs.
        const float span = static_cast<float>(static_cast<std::int64_t>(to) - from);
        // From 0 to 10, factor 0.01 gives ceil(0.1) = 1; from 10 to 0 it gives ceil(9.9) = 10, so
        // a downward count holds its first number longer.
        count = static_cast<std::int32_t>(std::ceil(span * factor + static_cast<float>(from)));
    }
    if (Engine::UILabel* label = uiLabel.Get()) {
        if (format.empty())
            label->SetText(std::to_string(count));
        else if (format.front() == '@')
            label->SetText(
                Formatter::Format(Engine::Localization::Get(format.substr(1)), {std::to_string(count)}));
        else
            label->SetText(Formatter::Format(format, {count}));
    }
    // The label is rewritten on each update, but `onChange` runs only when the rounded number has
    // moved.
    if (count != before)
        onChange.Execute();
}

}  // namespace Korvo

/*
 * Routes each value either straight to the label or into a counting tween, then remembers it so
 * that OnLocalize can send it through the same path again.
 */
#include "framework/ui/bindings/BindUILabel.h"

#include <cstdlib>

#include "framework/foundation/Formatter.h"
#include "framework/ui/bindings/BindingMath.h"
#include "framework/ui/localization/Localization2.h"

namespace Korvo {

ENGINE_COMPONENT(BindUILabel);

void BindUILabel::OnValueChanged(std::string newValue) {
    if (!tweenLabel)
        DirectUpdate(newValue);
    else
        TweenUpdate(newValue);
    // Stored only after the update succeeded, so a throw leaves the previous text for the next
    // language change.
    text = std::move(newValue);
    applied = true;
}

void BindUILabel::OnLocalize() {
    if (!applied)
        return;
    OnValueChanged(text);
}

void BindUILabel::DirectUpdate(const std::string& value) {
    Engine::UILabel* target = label.Get();
    if (target == nullptr)
        return;
    if (format.empty()) {
        target->SetText(value);
        return;
    }
    // The dictionary is asked on every update, which is what lets OnLocalize pick up the new
    // language's pattern.
    const std::string pattern = format.starts_with('@') ? Localization2::Get(format) : format;
    target->SetText(Formatter::Format(pattern, {Variant(value)}));
}

void BindUILabel::TweenUpdate(const std::string& value) {
    TweenLabelCounter& tween = *tweenLabel;
    const std::int32_t n = value.empty() ? 0 : BindingMath::ParseInteger(value);
    if (!isInited) {
        tween.from = n;
        tween.to = n;
        tween.Sample(1.0f, true);
        isInited = true;
        return;
    }
    // Counting starts from the number on show, so an interrupted count does not jump. If 40 is
    // shown and 70 arrives with amountPerDuration 10, the 30 steps ask for 3 seconds, which the
    // default maximum cuts to 2.1.
    const std::int32_t shown = tween.currentCount();
    const float amount = std::abs(static_cast<float>(n) - static_cast<float>(shown));
    const float seconds =
        BindingMath::TweenSeconds(amount, duration, amountPerDuration, durationMin, durationMax);
    TweenLabelCounter::Begin(tween.entity(), seconds, shown, n);
}

}  // namespace Korvo

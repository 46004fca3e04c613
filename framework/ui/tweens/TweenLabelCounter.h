#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/events/EventDelegate.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/tween/UITweener.h"

namespace Korvo {

/// Counts a label from one integer to another: the label bindings start it whenever a bound
/// number changes. The count shown is the blend rounded up, so a count upwards shows the next
/// number as soon as it starts, and at the end (factor 1) it shows exactly `to`, however large.
///
/// `format` empty shows the count alone; beginning with "@" it names a localized format that
/// receives the count as text; otherwise it is a composite format ("{0:N0}") given the count
/// as a number. `onChange` runs once per change of the number shown.
class TweenLabelCounter : public Engine::UITweener {
public:
    static void Describe(Engine::Fields<TweenLabelCounter>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &TweenLabelCounter::from);
        fields.Add("to", &TweenLabelCounter::to);
        fields.Add("uiLabel", &TweenLabelCounter::uiLabel);
        fields.Add("format", &TweenLabelCounter::format);
        fields.Add("onChange", &TweenLabelCounter::onChange);
        fields.Method("IncrCount", &TweenLabelCounter::IncrCount);
    }

    std::int32_t from = 0;
    std::int32_t to = 0;
    Engine::Ref<Engine::UILabel> uiLabel;
    std::string format;
    Engine::EventDelegateList onChange;

    /// Counts from `from` to `to` over `duration` seconds (at once with 0 or less).
    static TweenLabelCounter& Begin(Engine::Entity& target, float duration, std::int32_t from,
                                    std::int32_t to);
    /// Counts from the count shown now.
    static TweenLabelCounter& Begin(Engine::Entity& target, float duration, std::int32_t to);

    std::int32_t currentCount() const { return count; }
    float value() const { return tweenFactor(); }
    void SetValue(float factor) { SetTweenFactor(factor); }
    /// Moves the factor on by `amount` seconds' worth while it is below 1.
    void IncrCount(int amount);

    void Awake() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    std::int32_t count = 0;
};

}  // namespace Korvo

#pragma once

#include <string>

#include "framework/foundation/DataSetter.h"
#include "framework/ui/tweens/TweenLabelCounter.h"
#include "platform/widgets/text/UILabel.h"

namespace Korvo {

/// Shows one text key of the data context on a label: directly, through an optional
/// composite format with the value as {0} (a format beginning with "@" is a dictionary
/// key), or, with `tweenLabel` set, by counting the label to each new integer. The first
/// value shows at once; later ones count from the number shown for `duration` seconds
/// (or by `amountPerDuration`), kept within `durationMin` and `durationMax`. A language
/// change applies the last value again.
class BindUILabel : public DataSetter<std::string> {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        DataSetter<std::string>::Describe(fields);
        fields.Add("label", &BindUILabel::label);
        fields.Add("tweenLabel", &BindUILabel::tweenLabel);
        fields.Add("format", &BindUILabel::format);
        fields.Add("duration", &BindUILabel::duration);
        fields.Add("amountPerDuration", &BindUILabel::amountPerDuration);
        fields.Add("durationMin", &BindUILabel::durationMin);
        fields.Add("durationMax", &BindUILabel::durationMax);
        fields.Method("OnLocalize", &BindUILabel::OnLocalize);
    }

    Engine::Ref<Engine::UILabel> label;
    Engine::Ref<TweenLabelCounter> tweenLabel;
    std::string format;
    float duration = 1.0f;
    float amountPerDuration = 0.0f;
    float durationMin = 0.3f;
    float durationMax = 2.1f;
    /// The first value has been shown.
    bool isInited = false;
    /// The last value applied.
    std::string text;

    /// The kit's language-change notice: applies the last value again.
    void OnLocalize();

protected:
    using DataSetter<std::string>::OnValueChanged;
    /// Throws when a tween label gets a text that is not a decimal integer, or when the
    /// format does not fit the value; nothing is applied then.
    void OnValueChanged(std::string newValue) override;

private:
    void DirectUpdate(const std::string& value);
    void TweenUpdate(const std::string& value);
    bool applied = false;
};

}  // namespace Korvo

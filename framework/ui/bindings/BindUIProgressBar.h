#pragma once

#include "framework/foundation/DataSetter.h"
#include "framework/ui/tweens/TweenProgressBar.h"
#include "platform/widgets/controls/UIProgressBar.h"

namespace Korvo {

/// Shows one number key of the data context on a progress bar, clamped to 0..1 (and
/// turned round when `reversed`): directly, or with `tweenProgress` set by sliding from the
/// value shown. The first value shows at once; the seconds of a slide follow the rules of
/// the label binding.
class BindUIProgressBar : public DataSetter<float> {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        DataSetter<float>::Describe(fields);
        fields.Add("progressBar", &BindUIProgressBar::progressBar);
        fields.Add("tweenProgress", &BindUIProgressBar::tweenProgress);
        fields.Add("reversed", &BindUIProgressBar::reversed);
        fields.Add("duration", &BindUIProgressBar::duration);
        fields.Add("amountPerDuration", &BindUIProgressBar::amountPerDuration);
        fields.Add("durationMin", &BindUIProgressBar::durationMin);
        fields.Add("durationMax", &BindUIProgressBar::durationMax);
    }

    Engine::Ref<Engine::UIProgressBar> progressBar;
    Engine::Ref<TweenProgressBar> tweenProgress;
    bool reversed = false;
    float duration = 1.0f;
    float amountPerDuration = 0.0f;
    float durationMin = 0.3f;
    float durationMax = 2.1f;
    bool isInited = false;
    /// The last value applied.
    float currValue = 0.0f;

protected:
    using DataSetter<float>::OnValueChanged;
    void OnValueChanged(float newValue) override;
};

}  // namespace Korvo

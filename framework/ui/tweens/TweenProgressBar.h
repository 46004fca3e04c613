#pragma once

#include <algorithm>
#include <cmath>

#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/tween/UITweener.h"

namespace Korvo {

/// Tweens the value of a bar (a progress bar or a slider) from `from` to `to`, the factor
/// clamped to [0, 1]. At wake the bar jumps to `from` (the bar on the same object when none is
/// set); disabling the tweener completes it at `to`. Setting `value` sets both the factor and
/// the bar's value, so a tween that begins at 0.25 starts a quarter of the way through.
template <class Bar>
class BarTween : public Engine::UITweener {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &BarTween::from);
        fields.Add("to", &BarTween::to);
        fields.Add("slider", &BarTween::slider);
    }

    float from = 0.0f;
    float to = 1.0f;
    Engine::Ref<Bar> slider;

    float value() const {
        const Bar* bar = slider.Get();
        return bar != nullptr ? bar->value() : 0.0f;
    }
    void SetValue(float v) {
        SetTweenFactor(v);
        if (Bar* bar = slider.Get())
            bar->SetValue(v);
    }

    void Awake() override {
        if (!slider)
            slider = GetComponent<Bar>();
        if (Bar* bar = slider.Get())
            bar->SetValue(from);
    }
    void OnDisable() override { Sample(1.0f, true); }

protected:
    /// The speed-based start: the duration follows the distance, at least 0.1 s and at most
    /// `maxDuration`; a negative speed applies the target at once.
    template <class T>
    static T* BeginAtSpeed(Bar& bar, float target, float speed, float maxDuration) {
        T& tween = UITweener::Begin<T>(bar.entity(), 1.0f);
        tween.slider = &bar;
        tween.from = bar.value();
        tween.to = target;
        tween.duration = std::max(0.1f, std::min(std::abs(target - tween.from) / speed, maxDuration));
        if (speed < 0.0f)
            tween.FinishAtOnce();
        return &tween;
    }
    template <class T>
    static T& BeginOnBar(Bar& bar, float duration, float target) {
        T& tween = UITweener::Begin<T>(bar.entity(), duration);
        tween.slider = &bar;
        tween.from = tween.value();
        tween.to = target;
        if (duration <= 0.0f)
            tween.FinishAtOnce();
        return tween;
    }

    void OnUpdate(float factor, bool /*isFinished*/) override {
        const float t = std::clamp(factor, 0.0f, 1.0f);
        if (Bar* bar = slider.Get())
            bar->SetValue(from + (to - from) * t);
    }
};

/// Tweens a progress bar's value; the progress-bar binding starts it on every change.
class TweenProgressBar : public BarTween<Engine::UIProgressBar> {
public:
    static void Describe(Engine::Fields<TweenProgressBar>& fields) { BarTween::Describe(fields); }

    static TweenProgressBar& Begin(Engine::Entity& target, float duration, float from, float to);
    static TweenProgressBar& Begin(Engine::Entity& target, float duration, float to);
    static TweenProgressBar& Begin(Engine::UIProgressBar& bar, float duration, float to);
    static TweenProgressBar* Begin(Engine::UIProgressBar& bar, float to, float speed, float maxDuration);
};

/// Tweens a slider's value.
class TweenSlider : public BarTween<Engine::UISlider> {
public:
    static void Describe(Engine::Fields<TweenSlider>& fields) { BarTween::Describe(fields); }

    static TweenSlider& Begin(Engine::UISlider& bar, float duration, float value);
    static TweenSlider* Begin(Engine::UISlider& bar, float value, float speed, float maxDuration);
};

}  // namespace Korvo

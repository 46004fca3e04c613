#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Entity.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/widgets/events/EventDelegate.h"

namespace Engine {

/// One key of a tweener's curve, as data gives it.
struct UITweenCurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    static void Describe(Fields<UITweenCurveKey>& fields) {
        fields.Add("time", &UITweenCurveKey::time);
        fields.Add("value", &UITweenCurveKey::value);
        fields.Add("inTangent", &UITweenCurveKey::inTangent);
        fields.Add("outTangent", &UITweenCurveKey::outTangent);
    }
};

/// The base of the widget tweens: a factor that runs from 0 to 1 over `duration` seconds
/// after a start `delay`, shaped by the ease `method` and then by the curve `curve` (when
/// it has keys), handed to `OnUpdate`. A tweener runs while it is enabled.
///
/// Styles: `Once` stops at the end it runs to (1 forward, 0 in reverse): it samples that
/// end as finished, disables itself and then runs `onFinished` (one-shot delegates leave
/// the list as they run). Playing in reverse does not touch the list, so a one-shot added
/// for the forward play still runs when the reverse play ends. `Loop` starts over at 0,
/// `PingPong` turns round at each end; neither finishes.
class UITweener : public Component {
public:
    enum class Style : std::uint8_t { Once, Loop, PingPong };

    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("method", &UITweener::method);
        fields.Add("style", &UITweener::style);
        fields.Add("curve", &UITweener::curve);
        fields.Add("duration", &UITweener::duration);
        fields.Add("delay", &UITweener::delay);
        fields.Add("ignoreTimeScale", &UITweener::ignoreTimeScale);
        fields.Add("tweenGroup", &UITweener::tweenGroup);
        fields.Add("onFinished", &UITweener::onFinished);
        fields.Method("PlayForward", &UITweener::PlayForward);
        fields.Method("PlayReverse", &UITweener::PlayReverse);
        fields.Method("Toggle", &UITweener::Toggle);
        fields.Method("ResetToBeginning", &UITweener::ResetToBeginning);
    }

    Ease method = Ease::Linear;
    Style style = Style::Once;
    std::vector<UITweenCurveKey> curve;
    float duration = 1.0f;
    float delay = 0.0f;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    EventDelegateList onFinished;

    /// The tweener whose finish list is running, or null.
    static UITweener* current();

    /// The factor before easing, 0 to 1; setting it samples the tweener there.
    float tweenFactor() const { return factor; }
    void SetTweenFactor(float value);
    /// The factor step per second, signed by the direction of play.
    float amountPerDelta() const;
    /// 1 playing forward, -1 in reverse.
    int direction() const { return amountPerDeltaSign; }

    /// Samples the tweener at `factor` (eased first) and calls `OnUpdate`.
    void Sample(float factor, bool isFinished);
    /// Plays from where it stands, forward or in reverse, enabling it.
    virtual void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Plays in the other direction from where it stands.
    void Toggle();
    /// Back to the start of the current direction (factor 0 forward, 1 in reverse), sampled
    /// there; the start delay applies again.
    void ResetToBeginning();

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    /// The tweener of type T on `target` (added when there is none), set to play once,
    /// forward, from its start, over `seconds` without delay, and enabled. With `seconds`
    /// of 0 or less the caller's end value applies at once: see `FinishAtOnce`.
    template <class T>
    static T& Begin(Entity& target, float seconds) {
        T* tween = target.GetComponent<T>();
        if (tween == nullptr)
            tween = &target.AddComponent<T>();
        tween->Restart(seconds);
        return *tween;
    }
    /// Samples the end as finished and disables the tweener (a start with no duration).
    void FinishAtOnce();

    void Start() override;
    void Update() override;
    void OnEnable() override;

protected:
    /// Applies the eased factor to the tweened value.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void Restart(float seconds);
    float Shape(float value) const;

    float factor = 0.0f;
    int amountPerDeltaSign = 1;
    bool started = false;
    double startTime = 0.0;
    EaseCurve builtCurve;
    std::size_t builtCurveKeys = static_cast<std::size_t>(-1);
};

/// Ease names in data ("OutBack"), besides their numbers.
template <>
struct EnumNames<Ease> {
    static const std::vector<std::pair<std::string_view, Ease>>* Table() {
        static const std::vector<std::pair<std::string_view, Ease>> table = {
            {"Unset", Ease::Unset},           {"Linear", Ease::Linear},
            {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
            {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
            {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
            {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
            {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
            {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
            {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
            {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
            {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
            {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
            {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
            {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
            {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
            {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
            {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
            {"Flash", Ease::Flash},           {"InFlash", Ease::InFlash},
            {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash},
        };
        return &table;
    }
};

template <>
struct EnumNames<UITweener::Style> {
    static const std::vector<std::pair<std::string_view, UITweener::Style>>* Table() {
        static const std::vector<std::pair<std::string_view, UITweener::Style>> table = {
            {"Once", UITweener::Style::Once},
            {"Loop", UITweener::Style::Loop},
            {"PingPong", UITweener::Style::PingPong}};
        return &table;
    }
};

}  // namespace Engine

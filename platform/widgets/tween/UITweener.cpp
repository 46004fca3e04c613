/*
 * Advances a factor each frame and hands its shaped value to the subclass through OnUpdate. Update
 * reads the chosen clock, waits out the delay, steps the factor, then wraps, reflects or finishes
 * it by style. Play and Restart set the direction and enable the component, while clearing
 * `started` makes the next Update measure the delay afresh.
 */
#include "platform/widgets/tween/UITweener.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Time.h"

namespace Engine {

namespace {

UITweener* finishing = nullptr;

}  // namespace

UITweener* UITweener::current() {
    return finishing;
}

void UITweener::SetTweenFactor(float value) {
    factor = std::clamp(value, 0.0f, 1.0f);
}

// A duration of 0.5 in reverse gives -2 per second; a duration of 0 or less uses 1000 instead of
// dividing.
float UITweener::amountPerDelta() const {
    const float amount = duration > 0.0f ? 1.0f / duration : 1000.0f;
    return amount * static_cast<float>(amountPerDeltaSign);
}

// The eased result is the curve's input. The initial key count of -1 matches no real size, which
// forces the first build.
float UITweener::Shape(float value) const {
    float shaped = Easing::Evaluate(method, value);
    if (!curve.empty()) {
        auto& self = const_cast<UITweener&>(*this);
        if (builtCurveKeys != curve.size()) {
            std::vector<EaseCurve::Key> keys;
            for (const UITweenCurveKey& key : curve)
                keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
            self.builtCurve = EaseCurve(std::move(keys));
            self.builtCurveKeys = curve.size();
        }
        shaped = builtCurve.Evaluate(shaped);
    }
    return shaped;
}

void UITweener::Sample(float value, bool isFinished) {
    OnUpdate(Shape(std::clamp(value, 0.0f, 1.0f)), isFinished);
}

void UITweener::Play(bool forward) {
    amountPerDeltaSign = forward ? 1 : -1;
    if (!enabled())
        SetEnabled(true);
}

// The factor alone decides: 0 plays forward, anything above it plays in reverse.
void UITweener::Toggle() {
    Play(!(factor > 0.0f));
}

void UITweener::ResetToBeginning() {
    started = false;
    factor = amountPerDeltaSign < 0 ? 1.0f : 0.0f;
    Sample(factor, false);
}

// Does not sample, so the caller of Begin can still read the untouched value as its start.
void UITweener::Restart(float seconds) {
    started = false;
    duration = seconds;
    factor = 0.0f;
    amountPerDeltaSign = 1;
    style = Style::Once;
    delay = 0.0f;
    if (!enabled())
        SetEnabled(true);
}

void UITweener::FinishAtOnce() {
    Sample(1.0f, true);
    SetEnabled(false);
}

void UITweener::Start() {}

void UITweener::OnEnable() {}

void UITweener::Update() {
    const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    if (!started) {
        started = true;
        startTime = now + static_cast<double>(delay);
    }
    if (now < startTime)
        return;
    factor += amountPerDelta() * delta;
    if (style == Style::Loop) {
        if (factor > 1.0f)
            factor -= std::floor(factor);
    } else if (style == Style::PingPong) {
        // An overshoot is reflected: 1.25 becomes 0.75 going up, and -0.25 becomes 0.25 going
        // down.
        if (factor > 1.0f) {
            factor = 1.0f - (factor - std::floor(factor));
            amountPerDeltaSign = -amountPerDeltaSign;
        } else if (factor < 0.0f) {
            factor = -factor;
            factor -= std::floor(factor);
            amountPerDeltaSign = -amountPerDeltaSign;
        }
    }
    // The comparisons are strict, so a play standing exactly on its starting end is not taken as
    // finished.
    if (style == Style::Once && (duration == 0.0f || factor > 1.0f || factor < 0.0f)) {
        factor = std::clamp(factor, 0.0f, 1.0f);
        Sample(factor, true);
        // Off before the finish list runs, so that a delegate may play it again.
        SetEnabled(false);
        started = false;
        // Saved and restored so that another tweener finishing inside this list does not change
        // what current() gives the remaining delegates.
        UITweener* previous = finishing;
        finishing = this;
        onFinished.Execute();
        finishing = previous;
        return;
    }
    Sample(factor, false);
}

}  // namespace Engine

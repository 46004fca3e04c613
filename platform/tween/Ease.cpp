/*
 * Turns normalised time into an eased fraction, with a formula for each shape. Evaluate is the
 * entry point: it switches on the ease, works out the short polynomial, sine, exponential and
 * circle shapes in place, and hands elastic, bounce, flash and in-out back to the helpers above
 * it. Nothing is stored between calls, so the result depends on the arguments alone. Where an
 * in-out ease has two branches, both must give 0.5 at the middle, or the motion would jump there.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float pi = 3.14159265f;
constexpr float halfPi = pi * 0.5f;
constexpr float twoPi = pi * 2.0f;

// Four parabolas, each meeting the next at 1. This holds because n is d squared: the first arc
// reaches n / (d * d) = 1 at t = 1 / d, and the later arcs are centred on their low points and
// lifted by 0.75, 0.9375 and 0.984375. At t = 0.5 the second arc gives 0.0156 + 0.75, about 0.766.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift that makes an elastic swing of amplitude `a` pass through the end value.
float ElasticShift(float& a, float p) {
    // Below 1 the arcsine of 1 / a does not exist, so `a` is raised to 1 through the reference and
    // the caller swings with the raised value. A quarter period is what the formula below gives
    // for a = 1.
    if (a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / twoPi * std::asin(1.0f / a);
}

float ElasticIn(float t, float a, float p) {
    if (t == 0.0f || t == 1.0f)
        return t;
    if (p <= 0.0f)
        p = 0.3f;
    float s = ElasticShift(a, p);
    float w = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * w) * std::sin((w - s) * twoPi / p));
}

// The swing starts at -1, which the added 1 lifts to 0, and then dies away around 1.
float ElasticOut(float t, float a, float p) {
    if (t == 0.0f || t == 1.0f)
        return t;
    if (p <= 0.0f)
        p = 0.3f;
    float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * twoPi / p) + 1.0f;
}

float ElasticInOut(float t, float a, float p) {
    if (t == 0.0f || t == 1.0f)
        return t;
    if (p <= 0.0f)
        p = 0.45f;
    float s = ElasticShift(a, p);
    // w runs from -1 to 1: the swing grows up to the middle and is damped after it. At w = 0 the
    // sine is -1 / a, so both branches come to 0.5.
    float w = t * 2.0f - 1.0f;
    float swing = std::sin((w - s) * twoPi / p);
    if (w < 0.0f)
        return -0.5f * a * std::pow(2.0f, 10.0f * w) * swing;
    return 0.5f * a * std::pow(2.0f, -10.0f * w) * swing + 1.0f;
}

float BackInOut(float t, float s) {
    // Any s cancels out at the joint: at u = 1 the first branch is 0.5 * (s + 1 - s) = 0.5, and
    // the second starts from the same value.
    s *= 1.525f;
    float u = t * 2.0f;
    if (u < 1.0f)
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// One leg of a flash shaped by the family member: 0..1 in, 0..1 out.
float FlashLeg(Ease ease, float f) {
    switch (ease) {
        case Ease::InFlash:
            return f * f;
        case Ease::OutFlash:
            return 1.0f - (1.0f - f) * (1.0f - f);
        case Ease::InOutFlash:
            return f < 0.5f ? 2.0f * f * f : 1.0f - 2.0f * (1.0f - f) * (1.0f - f);
        default:
            return f;
    }
}

float FlashEase(Ease ease, float t, float count, float period) {
    // In the default rounding mode halves go to the even number, so 2.5 makes 2 legs. The default
    // overshoot of 1.70158 also makes 2, which without decay ends back at the start value.
    int legs = static_cast<int>(std::nearbyint(count));
    if (legs < 1)
        legs = 1;
    float clamped = std::clamp(t, 0.0f, 1.0f);
    float s = clamped * static_cast<float>(legs);
    // At t = 1 s equals `legs`; the min stays on the last leg and lets its fraction reach 1. With
    // 2 legs, t = 0.75 gives s = 1.5, so leg 1 is half done.
    int leg = std::min(static_cast<int>(std::floor(s)), legs - 1);
    float shaped = FlashLeg(ease, s - static_cast<float>(leg));
    float value = leg % 2 == 0 ? shaped : 1.0f - shaped;
    // The decay grows with time and narrows the range from one side. At t = 0.5 a period of 0.5
    // gives 0.25, so values span 0.25 to 1; a period of -0.5 makes them span 0 to 0.75.
    float decay = std::clamp(std::fabs(period), 0.0f, 1.0f) * clamped;
    if (period > 0.0f)
        return decay + value * (1.0f - decay);
    return value * (1.0f - decay);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Linear:
        case Ease::InternalCustom:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * halfPi);
        case Ease::OutSine:
            return std::sin(t * halfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(pi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f)
                return 2.0f * t * t;
            return -0.5f * ((2.0f * t - 1.0f) * (2.0f * t - 3.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            float u = t * 2.0f;
            if (u < 1.0f)
                return 0.5f * u * u * u;
            u -= 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            float u = t * 2.0f;
            if (u < 1.0f)
                return 0.5f * u * u * u * u;
            u -= 2.0f;
            return -0.5f * (u * u * u * u - 2.0f);
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            float u = t * 2.0f;
            if (u < 1.0f)
                return 0.5f * u * u * u * u * u;
            u -= 2.0f;
            return 0.5f * (u * u * u * u * u + 2.0f);
        }
        case Ease::InExpo:
            // Without the test, t = 0 would give 2 to the power -10, about 0.001, instead of 0.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f)
                return t;
            if (t < 0.5f)
                return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc:
            // The root needs t between -1 and 1; beyond that its argument is negative and the
            // result is NaN.
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            float u = t * 2.0f;
            if (u < 1.0f)
                return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
            u -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic:
            return ElasticIn(t, overshoot, period);
        case Ease::OutElastic:
            return ElasticOut(t, overshoot, period);
        case Ease::InOutElastic:
            return ElasticInOut(t, overshoot, period);
        case Ease::InBack:
            // With the default overshoot the bracket is negative until t is about 0.63, so the
            // value first dips to about -0.1.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack:
            return BackInOut(t, overshoot);
        case Ease::InBounce:
            // The out bounce turned around in time and value: t = 0.5 gives 1 - 0.766, about
            // 0.234.
            return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            if (t < 0.5f)
                return (1.0f - BounceOut(1.0f - 2.0f * t)) * 0.5f;
            return (1.0f + BounceOut(2.0f * t - 1.0f)) * 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return FlashEase(ease, t, overshoot, period);
        case Ease::InternalZero:
            return 1.0f;
    }
    // Reached by a number outside the named values, which a cast from an int can produce; it runs
    // as linear.
    return t;
}

}  // namespace Engine

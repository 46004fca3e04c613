/*
 * Turns elapsed time into an eased value: the curves shape a fraction of the duration d, scale it
 * by the change c and offset it by the start b. InOut curves switch formula at the midpoint, while
 * OutIn curves chain their Out and In siblings through one shared helper. Nothing here keeps
 * state, and d must be non-zero because the curves divide by it. The spring functions stand apart:
 * one overload steps a fraction millisecond by millisecond, and the others clamp that fraction and
 * blend their end values with it.
 */
#include "framework/foundation/EasingUtil.h"

#include <algorithm>
#include <cmath>

#include "framework/foundation/SinLookup.h"

namespace Korvo {
namespace {

// Sets how far BackIn and BackOut overshoot: BackIn stays on the far side of b until u passes s /
// (s + 1), about 0.63. BackInOut uses the larger S instead.
constexpr float s = 1.70158f;
constexpr float S = 2.5949094f;

float Pow2(float x) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(x)));
}
float Sine(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Root(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

using Curve = float (*)(float, float, float, float);

// Each half runs at double speed over half the change. With QuadOut and QuadIn, b = 0, c = 10, d =
// 1: t = 0.25 gives out(0.5, 0, 5, 1) = 3.75, and t = 0.75 gives in(0.5, 5, 5, 1) = 6.25. At
// exactly d / 2 the In curve takes over from its own start.
float OutIn(Curve out, Curve in, float t, float b, float c, float d) {
    if (t < d * 0.5f)
        return out(t * 2.0f, b, c / 2.0f, d);
    return in(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Four parabolas of equal steepness that meet at height 1. Each later subtraction centres u on
// that arc's low point, and the added constant is the height there: u = 0.5 becomes -0.04545,
// giving 0.015625 + 0.75 = 0.765625.
float BounceShape(float u) {
    if (u < 0.36363637f)
        return 7.5625f * u * u;
    if (u < 0.72727275f) {
        u -= 0.54545456f;
        return 7.5625f * u * u + 0.75f;
    }
    if (u < 0.90909094f) {
        u -= 0.8181818f;
        return 7.5625f * u * u + 0.9375f;
    }
    u -= 0.95454544f;
    return 7.5625f * u * u + 0.984375f;
}

}  // namespace

float EasingUtil::Linear(float t, float b, float c, float d) {
    return t * c / d + b;
}

float EasingUtil::QuadIn(float t, float b, float c, float d) {
    float u = t / d;
    return c * u * u + b;
}
float EasingUtil::QuadOut(float t, float b, float c, float d) {
    float u = t / d;
    return -c * u * (u - 2.0f) + b;
}
float EasingUtil::QuadInOut(float t, float b, float c, float d) {
    float v = t / (d * 0.5f);
    if (v < 1.0f)
        return c / 2.0f * v * v + b;
    // Continues the first branch without a jump: v = 1 gives c / 2 and v = 2 gives c.
    return -c / 2.0f * ((v - 1.0f) * (v - 3.0f) - 1.0f) + b;
}
float EasingUtil::QuadOutIn(float t, float b, float c, float d) {
    return OutIn(&QuadOut, &QuadIn, t, b, c, d);
}

float EasingUtil::CubicIn(float t, float b, float c, float d) {
    float u = t / d;
    return c * u * u * u + b;
}
float EasingUtil::CubicOut(float t, float b, float c, float d) {
    // Shifting by one makes w run from -1 to 0, so the In power is reused backwards and flattens
    // out at the end.
    float w = t / d - 1.0f;
    return c * (w * w * w + 1.0f) + b;
}
float EasingUtil::CubicInOut(float t, float b, float c, float d) {
    float v = t / (d * 0.5f);
    if (v < 1.0f)
        return c / 2.0f * v * v * v + b;
    // w runs from -1 to 0 over the second half; adding 2 to the cube then lifts the result from c
    // / 2 to c.
    float w = v - 2.0f;
    return c / 2.0f * (w * w * w + 2.0f) + b;
}
float EasingUtil::CubicOutIn(float t, float b, float c, float d) {
    return OutIn(&CubicOut, &CubicIn, t, b, c, d);
}

float EasingUtil::QuartIn(float t, float b, float c, float d) {
    float u = t / d;
    return c * u * u * u * u + b;
}
float EasingUtil::QuartOut(float t, float b, float c, float d) {
    float w = t / d - 1.0f;
    // An even power loses the sign of w, so the factor is negated here, unlike in the cubic and
    // quintic forms.
    return -c * (w * w * w * w - 1.0f) + b;
}
float EasingUtil::QuartInOut(float t, float b, float c, float d) {
    float v = t / (d * 0.5f);
    if (v < 1.0f)
        return c / 2.0f * v * v * v * v + b;
    float w = v - 2.0f;
    return -c / 2.0f * (w * w * w * w - 2.0f) + b;
}
float EasingUtil::QuartOutIn(float t, float b, float c, float d) {
    return OutIn(&QuartOut, &QuartIn, t, b, c, d);
}

float EasingUtil::QuintIn(float t, float b, float c, float d) {
    float u = t / d;
    return c * u * u * u * u * u + b;
}
float EasingUtil::QuintOut(float t, float b, float c, float d) {
    float w = t / d - 1.0f;
    return c * (w * w * w * w * w + 1.0f) + b;
}
float EasingUtil::QuintInOut(float t, float b, float c, float d) {
    float v = t / (d * 0.5f);
    if (v < 1.0f)
        return c / 2.0f * v * v * v * v * v + b;
    float w = v - 2.0f;
    return c / 2.0f * (w * w * w * w * w + 2.0f) + b;
}
float EasingUtil::QuintOutIn(float t, float b, float c, float d) {
    return OutIn(&QuintOut, &QuintIn, t, b, c, d);
}

float EasingUtil::SineIn(float t, float b, float c, float d) {
    return c - c * SinLookup::CosWithRadian(t / d * PI_HALF) + b;
}
float EasingUtil::SineOut(float t, float b, float c, float d) {
    return c * SinLookup::SinWithRadian(t / d * PI_HALF) + b;
}
float EasingUtil::SineInOut(float t, float b, float c, float d) {
    return -c / 2.0f * (SinLookup::CosWithRadian(t * 3.1415927f / d) - 1.0f) + b;
}
float EasingUtil::SineOutIn(float t, float b, float c, float d) {
    return OutIn(&SineOut, &SineIn, t, b, c, d);
}

float EasingUtil::ExpoIn(float t, float b, float c, float d) {
    return c * Pow2(10.0f * (t / d - 1.0f)) + b;
}
// Ends at b + c * 1023 / 1024, not at b + c, so a caller needing the exact target must set it
// itself.
float EasingUtil::ExpoOut(float t, float b, float c, float d) {
    return c * (1.0f - Pow2(-10.0f * t / d)) + b;
}
float EasingUtil::ExpoInOut(float t, float b, float c, float d) {
    float v = t / (d * 0.5f);
    if (v < 1.0f)
        return c / 2.0f * Pow2(10.0f * (v - 1.0f)) + b;
    return c / 2.0f * (2.0f - Pow2(-10.0f * (v - 1.0f))) + b;
}
float EasingUtil::ExpoOutIn(float t, float b, float c, float d) {
    return OutIn(&ExpoOut, &ExpoIn, t, b, c, d);
}

// The root needs |t| <= d; beyond that its argument is negative and the result is NaN.
float EasingUtil::CircIn(float t, float b, float c, float d) {
    float u = t / d;
    return -c * (Root(1.0f - u * u) - 1.0f) + b;
}
float EasingUtil::CircOut(float t, float b, float c, float d) {
    float w = t / d - 1.0f;
    return c * Root(1.0f - w * w) + b;
}
float EasingUtil::CircInOut(float t, float b, float c, float d) {
    float v = t / (d * 0.5f);
    if (v < 1.0f)
        return -c / 2.0f * (Root(1.0f - v * v) - 1.0f) + b;
    float w = v - 2.0f;
    return c / 2.0f * (Root(1.0f - w * w) + 1.0f) + b;
}
float EasingUtil::CircOutIn(float t, float b, float c, float d) {
    return OutIn(&CircOut, &CircIn, t, b, c, d);
}

float EasingUtil::BackIn(float t, float b, float c, float d) {
    float u = t / d;
    return c * u * u * ((s + 1.0f) * u - s) + b;
}
float EasingUtil::BackOut(float t, float b, float c, float d) {
    float w = t / d - 1.0f;
    return c * (w * w * ((s + 1.0f) * w + s) + 1.0f) + b;
}
float EasingUtil::BackInOut(float t, float b, float c, float d) {
    float v = t / (d * 0.5f);
    if (v < 1.0f)
        return c / 2.0f * (v * v * ((S + 1.0f) * v - S)) + b;
    float w = v - 2.0f;
    return c / 2.0f * (w * w * ((S + 1.0f) * w + S) + 2.0f) + b;
}
float EasingUtil::BackOutIn(float t, float b, float c, float d) {
    return OutIn(&BackOut, &BackIn, t, b, c, d);
}

// Mirrors BounceOut in time and value. The inner call starts from 0 so that b is added just once.
float EasingUtil::BounceIn(float t, float b, float c, float d) {
    return c - BounceOut(d - t, 0.0f, c, d) + b;
}
float EasingUtil::BounceOut(float t, float b, float c, float d) {
    return c * BounceShape(t / d) + b;
}
float EasingUtil::BounceInOut(float t, float b, float c, float d) {
    // Both halves are computed from 0 and then halved; passing b inward would halve it too.
    if (t < d * 0.5f)
        return BounceIn(t * 2.0f, 0.0f, c, d) * 0.5f + b;
    return BounceOut(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}
float EasingUtil::BounceOutIn(float t, float b, float c, float d) {
    return OutIn(&BounceOut, &BounceIn, t, b, c, d);
}

float EasingUtil::ElasticIn(float t, float b, float c, float d) {
    float u = t / d;
    // The exact comparison catches t == d, where rounding in the sine could otherwise miss the
    // target slightly. At t = 0 the curve gives about b - c / 2048.
    if (u == 1.0f)
        return b + c;
    float w = u - 1.0f;
    float p = d * 0.3f;
    return b - c * Pow2(10.0f * w) * Sine((w * d - p / 4.0f) * 6.2831855f / p);
}
float EasingUtil::ElasticOut(float t, float b, float c, float d) {
    float u = t / d;
    // Without this the curve would end about c / 2048 beyond the target, as the decaying wave is
    // not yet zero there.
    if (u == 1.0f)
        return b + c;
    float p = d * 0.3f;
    return c * Pow2(-10.0f * u) * Sine((u * d - p / 4.0f) * 6.2831855f / p) + c + b;
}
float EasingUtil::ElasticInOut(float t, float b, float c, float d) {
    float v = t / (d * 0.5f);
    if (v == 2.0f)
        return b + c;
    float w = v - 1.0f;
    float p = d * 0.45000002f;
    // Shared by both halves: at v = 1 it is -1, so either formula yields b + c / 2.
    float a = Sine((w * d - p / 4.0f) * 6.2831855f / p);
    if (v < 1.0f)
        return b - 0.5f * c * Pow2(10.0f * w) * a;
    return 0.5f * c * Pow2(-10.0f * w) * a + c + b;
}
float EasingUtil::ElasticOutIn(float t, float b, float c, float d) {
    return OutIn(&ElasticOut, &ElasticIn, t, b, c, d);
}

// Here c is the swing's amplitude around 1, not a change from b: at u = 0.075 the result is about
// 1 + 0.59c. The end test drops the remaining wave.
float EasingUtil::Punch(float t, float /*b*/, float c, float d) {
    float u = t / d;
    if (u == 0.0f || u == 1.0f)
        return 1.0f;
    return 1.0f + c * Pow2(-10.0f * u) * SinLookup::SinWithRadian(u * 6.2831855f / 0.3f);
}

// The end points come before the control point in the arguments; the curve passes through p1 and
// p2 but is only pulled towards c1.
glm::vec3 EasingUtil::Bezier2(glm::vec3 p1, glm::vec3 p2, glm::vec3 c1, float t) {
    float r = 1.0f - t;
    return r * r * p1 + 2.0f * t * r * c1 + t * t * p2;
}

glm::vec3 EasingUtil::Bezier3(glm::vec3 p1, glm::vec3 p2, glm::vec3 c1, glm::vec3 c2, float t) {
    // Polynomial coefficients for the nested evaluation below; at t = 1 they sum with p1 to p2.
    glm::vec3 a = -p1 + 3.0f * (c1 - c2) + p2;
    glm::vec3 b = 3.0f * (p1 + c2) - 6.0f * c1;
    glm::vec3 c = 3.0f * (c1 - p1);
    return ((a * t + b) * t + c) * t + p1;
}

float EasingUtil::SpringLerp(float strength, float deltaTime) {
    // Whole milliseconds only: with default rounding, a frame of 0.5 ms or less gives no steps and
    // no movement. The loop's cost grows with deltaTime.
    auto steps = static_cast<long>(std::nearbyint(deltaTime * 1000.0f));
    float k = std::clamp(strength * 0.001f, 0.0f, 1.0f);
    float f = 0.0f;
    // Each step covers the share k of what remains. Strength 100 over 0.016 s means 16 steps of
    // 0.1, so f is about 1 - 0.9^16 = 0.815.
    for (long i = 0; i < steps; ++i)
        f += (1.0f - f) * k;
    return f;
}

float EasingUtil::SpringLerp(float from, float to, float strength, float deltaTime) {
    float f = std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f);
    return from + (to - from) * f;
}

glm::vec3 EasingUtil::SpringLerp(glm::vec3 from, glm::vec3 to, float strength, float deltaTime) {
    float f = std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f);
    return from + (to - from) * f;
}

glm::quat EasingUtil::SpringLerp(glm::quat from, glm::quat to, float strength, float deltaTime) {
    float f = std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f);
    // Slerp takes the shorter arc and expects unit quaternions.
    return glm::slerp(from, to, f);
}

}  // namespace Korvo

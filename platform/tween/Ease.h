#pragma once

namespace Engine {

/// The shapes a tween can follow from its start value to its end value.
///
/// The numbering is fixed: unset 0, linear 1, then the in, out and in-out variants of sine,
/// quad, cubic, quart, quint, expo, circ, elastic, back and bounce (2 to 31), then the flash
/// family and two internal values. Code outside the library converts eases to plain indexes
/// and back by these numbers, so new values may only be added at the end.
enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    /// Jumps to the end at once: every time gives 1.
    InternalZero = 36,
    /// Follows a custom curve (`EaseCurve`) set on the tween.
    InternalCustom = 37,
};

/// The ease formulas over normalised time: 0 at the start of a pass, 1 at its end.
class Easing {
public:
    /// The overshoot of the back eases and the amplitude of the elastic ones, unless a tween
    /// sets its own.
    static constexpr float defaultOvershoot = 1.70158f;

    /// The eased fraction at normalised time `t`. Every ease but the flash family gives 0 at
    /// t = 0 and 1 at t = 1; time outside 0..1 is not clamped.
    ///
    /// `overshootOrAmplitude`: back eases overshoot by it, elastic eases swing with it as
    /// their amplitude (below 1 counts as 1), flash eases make that many legs (rounded, at
    /// least 1): the value runs to the end and back leg by leg, so an odd count ends at the
    /// end value and an even count back at the start.
    /// `period`: the elastic period in normalised time (0 or less: 0.3, in-out 0.45); for the
    /// flash family the decay from -1 to 1: above 0 the swings close in on the end value as
    /// time goes on, below 0 on the start value, 0 keeps them whole.
    /// `Unset` is the library's default ease, out-quad; `InternalCustom` without its curve
    /// is linear.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = defaultOvershoot,
                          float period = 0.0f);
};

}  // namespace Engine

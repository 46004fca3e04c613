#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Korvo {

/// The easing curves: quadratic to quintic, sine, exponential, circular, back, bounce and
/// elastic, each In, Out, InOut and OutIn, with linear, punch, Bézier points and a spring
/// interpolation. Curves take (t elapsed, b start, c change, d duration) and are evaluated
/// in single precision without clamping t.
///
/// Departures from the usual equations that callers see: the sine curves and `Punch` use the
/// table sine; the exponential curves have no special case at the ends (ExpoIn at 0 gives
/// b + c ÷ 1024); the elastic curves test only their end. An OutIn curve runs the Out curve
/// to the midpoint value in the first half and the In curve from it in the second.
class EasingUtil {
public:
    static constexpr float PI_HALF = 1.5707964f;

    static float Linear(float t, float b, float c, float d);

    static float QuadIn(float t, float b, float c, float d);
    static float QuadOut(float t, float b, float c, float d);
    static float QuadInOut(float t, float b, float c, float d);
    static float QuadOutIn(float t, float b, float c, float d);
    static float CubicIn(float t, float b, float c, float d);
    static float CubicOut(float t, float b, float c, float d);
    static float CubicInOut(float t, float b, float c, float d);
    static float CubicOutIn(float t, float b, float c, float d);
    static float QuartIn(float t, float b, float c, float d);
    static float QuartOut(float t, float b, float c, float d);
    static float QuartInOut(float t, float b, float c, float d);
    static float QuartOutIn(float t, float b, float c, float d);
    static float QuintIn(float t, float b, float c, float d);
    static float QuintOut(float t, float b, float c, float d);
    static float QuintInOut(float t, float b, float c, float d);
    static float QuintOutIn(float t, float b, float c, float d);
    static float SineIn(float t, float b, float c, float d);
    static float SineOut(float t, float b, float c, float d);
    static float SineInOut(float t, float b, float c, float d);
    static float SineOutIn(float t, float b, float c, float d);
    static float ExpoIn(float t, float b, float c, float d);
    static float ExpoOut(float t, float b, float c, float d);
    static float ExpoInOut(float t, float b, float c, float d);
    static float ExpoOutIn(float t, float b, float c, float d);
    static float CircIn(float t, float b, float c, float d);
    static float CircOut(float t, float b, float c, float d);
    static float CircInOut(float t, float b, float c, float d);
    static float CircOutIn(float t, float b, float c, float d);
    static float BackIn(float t, float b, float c, float d);
    static float BackOut(float t, float b, float c, float d);
    static float BackInOut(float t, float b, float c, float d);
    static float BackOutIn(float t, float b, float c, float d);
    static float BounceIn(float t, float b, float c, float d);
    static float BounceOut(float t, float b, float c, float d);
    static float BounceInOut(float t, float b, float c, float d);
    static float BounceOutIn(float t, float b, float c, float d);
    static float ElasticIn(float t, float b, float c, float d);
    static float ElasticOut(float t, float b, float c, float d);
    static float ElasticInOut(float t, float b, float c, float d);
    static float ElasticOutIn(float t, float b, float c, float d);

    /// Swings around 1 and settles at 1; `b` is not used.
    static float Punch(float t, float b, float c, float d);
    static glm::vec3 Bezier2(glm::vec3 p1, glm::vec3 p2, glm::vec3 c1, float t);
    static glm::vec3 Bezier3(glm::vec3 p1, glm::vec3 p2, glm::vec3 c1, glm::vec3 c2, float t);

    /// The share of the way a spring covers in `deltaTime`, the same per millisecond whatever
    /// the frame time: 1 − (1 − strength ÷ 1000)^(ms).
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static glm::vec3 SpringLerp(glm::vec3 from, glm::vec3 to, float strength, float deltaTime);
    static glm::quat SpringLerp(glm::quat from, glm::quat to, float strength, float deltaTime);
};

}  // namespace Korvo

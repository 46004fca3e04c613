#pragma once

#include <vector>

#include "platform/animation/AnimationCurve.h"

namespace Engine {

/// A custom ease drawn as a curve of keys with tangents, the way a designer shapes one in
/// an editor. Between two keys the curve is a cubic Hermite segment; before the first key
/// it holds the first value and after the last key the last value. It is an animation curve
/// of smooth keys, read as an ease.
class EaseCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// Slope arriving at the key and leaving it (value per unit of time). An infinite
        /// tangent makes a step: the segment holds the value of its first key.
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    /// An empty curve, which evaluates as linear.
    EaseCurve() = default;
    /// Keys in any order; they are sorted by time (keys at the same time keep their order).
    explicit EaseCurve(std::vector<Key> keys);

    /// The curve's value at `time`; an empty curve gives `time` itself.
    float Evaluate(float time) const { return Empty() ? time : shape.Evaluate(time); }

    bool Empty() const { return shape.Keys().empty(); }

private:
    AnimationCurve shape;
};

}  // namespace Engine

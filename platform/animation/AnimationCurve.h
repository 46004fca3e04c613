#pragma once

#include <vector>

#include "platform/scene/Fields.h"

namespace Engine {

/// How a curve runs from a key to the next one.
enum class KeyInterpolation {
    Linear,    ///< a straight line to the next key; tangents are ignored
    Constant,  ///< holds this key's value until the next key
    Smooth,    ///< a cubic through both keys with this key's out- and the next key's in-tangent
};

template <>
struct EnumNames<KeyInterpolation> {
    static const std::vector<std::pair<std::string_view, KeyInterpolation>>* Table() {
        static const std::vector<std::pair<std::string_view, KeyInterpolation>> names = {
            {"Linear", KeyInterpolation::Linear},
            {"Constant", KeyInterpolation::Constant},
            {"Smooth", KeyInterpolation::Smooth}};
        return &names;
    }
};

/// One key of a curve: a value at a time, the slopes arriving and leaving (value per
/// second), and how the segment that leaves it is drawn.
///
/// In data a key is `[time, value]` (linear), `[time, value, inTangent, outTangent]`
/// (smooth), or an object with those names and `"interpolation"`; an object that gives
/// tangents and no interpolation is smooth.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
};

/// A float that changes over time, given by keys. Before the first key the curve holds the
/// first value, after the last key the last value; an empty curve is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time, keys at one time keeping their order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    /// The value of the last key at or before `time` (the first key's before it): how
    /// flags and whole numbers are animated, since they cannot take values in between.
    float EvaluateStep(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    /// The time of the last key; 0 for an empty curve.
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

private:
    std::vector<Keyframe> keys;
};

namespace detail {
class KeyframeCodec : public FieldCodec {
public:
    void Load(void* value, const JsonView& data, LoadContext& context) const override;
    void Copy(void* target, const void* source, const CopyContext& context) const override;
};
}  // namespace detail

template <>
struct FieldCodecFor<Keyframe> {
    using Type = detail::KeyframeCodec;
};

}  // namespace Engine

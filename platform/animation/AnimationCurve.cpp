/*
 * Turns a list of keys into a float at a given time, and loads and copies single keys for the
 * field system. The constructor sorts the keys once, and both evaluators rely on that order for
 * their binary searches. Evaluate blends the two keys around the time in the way the earlier key
 * asks for, while EvaluateStep returns the earlier key's value unblended.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/JsonView.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> sorted) : keys(std::move(sorted)) {
    // Stability matters for keys that share a time: the last one given stays last, and that is the
    // one the segment after them starts from.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The segment whose end lies after `time`: its start is at or before it.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    // A numeric time that got past both early returns lies strictly between the first and last
    // key, so the search finds neither begin nor end and both neighbours exist.
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    float s = (time - a.time) / span;
    switch (a.interpolation) {
        case KeyInterpolation::Constant:
            return a.value;
        case KeyInterpolation::Linear:
            // With keys (1, 10) and (3, 20) at time 1.5, span is 2, s is 0.25 and the result 12.5.
            return a.value + (b.value - a.value) * s;
        case KeyInterpolation::Smooth:
            break;
    }
    // Cubic Hermite with the tangents scaled to the segment's length.
    float s2 = s * s;
    float s3 = s2 * s;
    // At s = 0 only h00 is 1 and at s = 1 only h01 is, with the other weights 0, so the cubic
    // meets both keys. Tangents are slopes per second, hence their factor span.
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::EvaluateStep(float time) const {
    if (keys.empty())
        return 0.0f;
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    // At exactly a key's time that key already counts. The test for begin keeps a time before the
    // first key from stepping off the front.
    return after == keys.begin() ? keys.front().value : (after - 1)->value;
}

namespace detail {

void KeyframeCodec::Load(void* value, const JsonView& data, LoadContext& context) const {
    Keyframe& key = *static_cast<Keyframe*>(value);
    // Fields the data leaves out get their defaults instead of what the target held before.
    key = Keyframe();
    auto number = [](const JsonView& item) { return static_cast<float>(item.AsDouble()); };
    if (data.IsArray()) {
        if (data.Size() != 2 && data.Size() != 4)
            throw DataError("a key is [time, value] or [time, value, inTangent, outTangent], got " +
                            data.Dump());
        key.time = number(data.At(0));
        key.value = number(data.At(1));
        if (data.Size() == 4) {
            key.inTangent = number(data.At(2));
            key.outTangent = number(data.At(3));
            key.interpolation = KeyInterpolation::Smooth;
        }
        return;
    }
    if (!data.IsObject())
        throw DataError("expected a key, got " + data.Dump());
    bool tangents = false;
    data.ForEach([&](std::string_view name, JsonView item) {
        if (name == "time") {
            key.time = number(item);
        } else if (name == "value") {
            key.value = number(item);
        } else if (name == "inTangent") {
            key.inTangent = number(item);
            tangents = true;
        } else if (name == "outTangent") {
            key.outTangent = number(item);
            tangents = true;
        } else if (name != "interpolation") {
            throw DataError("a key has no field \"" + std::string(name) + "\"");
        }
    });
    // Giving a tangent makes the key smooth even when its value is 0. An explicit interpolation is
    // loaded last, so it wins wherever it stands in the object.
    key.interpolation = tangents ? KeyInterpolation::Smooth : KeyInterpolation::Linear;
    if (data.Has("interpolation"))
        CodecOf<KeyInterpolation>().Load(&key.interpolation, data.Get("interpolation"), context);
}

void KeyframeCodec::Copy(void* target, const void* source, const CopyContext&) const {
    *static_cast<Keyframe*>(target) = *static_cast<const Keyframe*>(source);
}

}  // namespace detail
}  // namespace Engine

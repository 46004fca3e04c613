#include "platform/tween/EaseCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

EaseCurve::EaseCurve(std::vector<Key> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    std::vector<Keyframe> frames;
    frames.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key& key = keys[i];
        // A segment with an infinite tangent at either end is a step that holds its first value.
        bool step = std::isinf(key.outTangent) || (i + 1 < keys.size() && std::isinf(keys[i + 1].inTangent));
        frames.push_back({key.time, key.value, key.inTangent, key.outTangent,
                          step ? KeyInterpolation::Constant : KeyInterpolation::Smooth});
    }
    shape = AnimationCurve(std::move(frames));
}

}  // namespace Engine

#pragma once

#include <cstdint>

#include "platform/scene/Fields.h"

namespace Korvo {

/// A range of whole numbers for editor-made data; each `Get` draws anew from the engine's
/// global generator, from `min` up to but not including `max` (`min` when they are equal).
struct IntRange {
    std::int32_t min = 0;
    std::int32_t max = 0;

    std::int32_t Get() const;
    explicit operator std::int32_t() const { return Get(); }

    static void Describe(Engine::Fields<IntRange>& fields) {
        fields.Add("min", &IntRange::min);
        fields.Add("max", &IntRange::max);
    }
};

/// A range of floats for editor-made data; each `Get` draws anew from the engine's global
/// generator, between `min` and `max` with both ends possible.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    float Get() const;
    explicit operator float() const { return Get(); }

    static void Describe(Engine::Fields<FloatRange>& fields) {
        fields.Add("min", &FloatRange::min);
        fields.Add("max", &FloatRange::max);
    }
};

/// An empty holder class, kept for users that refer to it.
class RxUtil {};

}  // namespace Korvo

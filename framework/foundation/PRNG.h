#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/foundation/MathUtil.h"

namespace Korvo {

/// Ranges, choices, texts and distributions drawn from any `IRandomNumberGenerator`. Each v
/// below is one fresh `Next()` of the generator.
template <class T>
class PRNG {
public:
    static constexpr std::string_view AVAILABLE_CHARS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789`~!@#$%^&*()-_=+|[]{};:',./<>?";
    static constexpr std::string_view AVAILABLE_ALPHA_CHARS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view AVAILABLE_ALPHANUM_CHARS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    explicit PRNG(T generator) : rnd(std::move(generator)) {}

    T& generator() { return rnd; }
    float value() { return rnd.Next(); }

    std::int32_t Range(std::int32_t max) { return Range(0, max); }
    /// From the smaller to the larger argument, both included; equal bounds give `min`
    /// without a draw. A draw of exactly 1 gives the larger bound.
    std::int32_t Range(std::int32_t min, std::int32_t max) {
        if (min == max)
            return min;
        std::int32_t lo = std::min(min, max), hi = std::max(min, max);
        float v = rnd.Next();
        auto r = static_cast<std::int32_t>(v * static_cast<float>(hi - lo + 1) + static_cast<float>(lo));
        return std::min(r, hi);
    }
    float Range(float max) { return Range(0.0f, max); }
    float Range(float min, float max) {
        if (min == max)
            return min;
        float lo = std::min(min, max), hi = std::max(min, max);
        return lo + (hi - lo) * rnd.Next();
    }
    /// `min1` … `max1`, then `min2` + 1 … `max2`.
    std::int32_t Range(std::int32_t min1, std::int32_t max1, std::int32_t min2, std::int32_t max2) {
        std::int32_t r = min1 + Range((max1 - min1) + (max2 - min2));
        if (r > max1)
            r += min2 - max1;
        return r;
    }
    float Range(float min1, float max1, float min2, float max2) {
        float r = Range(max1 - min1 + max2 - min2) + min1;
        return r > max1 ? min2 - max1 + r : r;
    }

    bool RandomBool() { return Range(0, 1) == 1; }
    bool RandomBool(float chance) { return chance > 0.0f && rnd.Next() <= chance; }
    std::int32_t RandomPN() { return Range(0, 1) == 1 ? 1 : -1; }
    std::int32_t RandomPN(float chance) { return chance > 0.0f && rnd.Next() <= chance ? 1 : -1; }

    /// The array must not be empty.
    std::int32_t Choice(std::span<const std::int32_t> nums) {
        return nums[static_cast<std::size_t>(Range(0, static_cast<std::int32_t>(nums.size()) - 1))];
    }
    /// `MathUtil::RandomChoice`'s weighted pick over a draw from this generator.
    std::int32_t Choice(std::span<const std::int32_t> weight, std::int32_t max) {
        return MathUtil::ChooseByWeight(weight, Range(max));
    }

    std::string RandomString(std::int32_t length) {
        std::string text;
        for (std::int32_t i = 0; i < length; ++i)
            text.push_back(AVAILABLE_CHARS[static_cast<std::size_t>(Range(0, 91))]);
        return text;
    }

    /// Inverse-transform sampling; the mode defaults to the middle. Equal bounds give `low`.
    float Triangular(float low = 0.0f, float high = 1.0f, std::optional<float> mode = std::nullopt) {
        float u = rnd.Next();
        if (high == low)
            return low;
        float c = mode ? (*mode - low) / (high - low) : 0.5f;
        if (u > c) {
            u = 1.0f - u;
            c = 1.0f - c;
            std::swap(low, high);
        }
        return low + (high - low) * std::sqrt(u * c);
    }

    /// Box–Muller; every second call uses the value kept by the one before and draws nothing.
    float Gauss(float mu, float sigma) {
        std::optional<float> z = gaussNext;
        gaussNext.reset();
        if (!z) {
            float a = rnd.Next() * 2.0f * 3.1415927f;
            float r = std::sqrt(-2.0f * std::log(1.0f - rnd.Next()));
            z = r * std::cos(a);
            gaussNext = r * std::sin(a);
        }
        return *z * sigma + mu;
    }

private:
    T rnd;
    std::optional<float> gaussNext;
};

}  // namespace Korvo

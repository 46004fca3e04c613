#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/BigInteger.h"

namespace Korvo {

/// Number helpers: above all the text of a whole number as the player sees it on prices and
/// counters, grouped below a million and shortened with a magnitude suffix from there on.
class NumericExtension {
public:
    static constexpr int doubleMaxScale = 308;

    /// All digits, grouped: "1,234,567".
    static std::string FormatNumber(std::int32_t n);
    /// Grouped digits below 1,000,000 (negative numbers included); from there on three decimals
    /// with "," as decimal mark and the suffix of the power of a thousand: "1,235M", "1,000B".
    /// Serves values below 10^249.
    static std::string FormatNumber(const BigInteger& n);

    /// `to` × (`n` ÷ `to`), truncating; 0 when `to` is 0.
    static std::int32_t RoundTo(std::int32_t n, std::int32_t to);
    /// The suffix of the decimal exponent `exp` (0 to 248): "", "K", "M", "B", "T", "aa" ... "cz".
    static const std::string& GetExponent(std::int32_t exp);
    /// `x` ÷ `y` as a double, also when either lies beyond the double range.
    static double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y);
    /// Whether the value lies within the finite double range.
    static bool SafeCastToDouble(const BigInteger& value);
    /// Bits of the minimal two's-complement form: 0 and 1 give 1, 255 gives 8, 256 gives 9.
    static std::int32_t BitCount(const BigInteger& value);
    /// The inverse of `value` modulo `mod` by the extended Euclidean algorithm (no coprimality
    /// test; 0 for a `value` of 0 or below).
    static BigInteger ModInverse(const BigInteger& value, const BigInteger& mod);

    static bool SafeEquals(float a, float b, float threshold = 0.001f);
    static bool Tolerance(float n, float other, float tolerance);
    static bool Between(std::int32_t n, std::int32_t min, std::int32_t max) { return min <= n && n <= max; }
    static bool Between(float n, float min, float max) { return min <= n && n <= max; }
    static float MapRange(float n, float min1, float max1, float min2, float max2);
    /// The float formula, rounded to the nearest integer with halves to even.
    static std::int32_t MapRange(std::int32_t n, std::int32_t min1, std::int32_t max1, std::int32_t min2,
                                 std::int32_t max2);
};

}  // namespace Korvo

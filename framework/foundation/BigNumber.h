#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/foundation/BigInteger.h"

namespace Korvo {

/// A signed decimal number of any size, mantissa × 10^exponent, with an "undefined" state
/// for results such as a division by zero. An undefined number is neither equal nor unequal
/// to anything, itself included. Values are kept simplified: no trailing zeros in the
/// mantissa, and zero as 0 × 10^0.
class BigNumber {
public:
    static constexpr int DIGITS_RESOLUTION = 20;

    BigNumber() = default;
    BigNumber(BigInteger numBase, BigInteger numExp, bool isUndefinded = false);
    /// "1.5e3", "-0.25", "1E5"; a lone "." or "-" is 0. Throws `std::invalid_argument`
    /// "Not Valid String for BigInteger Class" for an empty text, a blank, a second point, a
    /// "+" sign or a bad exponent.
    explicit BigNumber(std::string_view number);
    /// The exact value of the double's bits, or (with `useDoubleToString`) the value of its
    /// 15-digit text; infinities and NaN are undefined.
    BigNumber(double value, bool useDoubleToString);

    void Simplify();
    void CopyFrom(const BigNumber& value) { *this = value; }
    bool IsUndefined() const { return isUndefinded; }
    const BigInteger& Mantissa() const { return numBase; }
    const BigInteger& Exponent() const { return numExp; }

    /// Whether the double's exact value equals the value of its default text.
    static bool IsToStringCorrect(double value);

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    /// 20 or 21 significant digits, cut rather than rounded.
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);
    friend bool operator==(const BigNumber& a, const BigNumber& b);
    friend bool operator!=(const BigNumber& a, const BigNumber& b);
    friend bool operator>(const BigNumber& a, const BigNumber& b);
    friend bool operator>=(const BigNumber& a, const BigNumber& b);
    friend bool operator<(const BigNumber& a, const BigNumber& b);
    friend bool operator<=(const BigNumber& a, const BigNumber& b);

    std::size_t GetHashCode() const;
    /// "1500", "1.5", ".15", "-.5", "0", "undefined".
    std::string ToString() const;

private:
    BigInteger numBase;
    BigInteger numExp;
    bool isUndefinded = false;
};

}  // namespace Korvo

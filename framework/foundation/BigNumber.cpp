/*
 * Implements decimal arithmetic on a big integer mantissa and a power of ten. Text, doubles and
 * computed results all end in `Simplify`, which gives each value a single form that equality and
 * hashing rely on. Addition, subtraction and ordering first bring both operands to a common
 * exponent through `Align`, while multiplication and division work on mantissas and exponents
 * directly. The undefined state is tested before any arithmetic: it passes through the operators,
 * and it makes every comparison false.
 */
#include "framework/foundation/BigNumber.h"

#include <bit>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "framework/foundation/BigIntegerImpl.h"
#include "framework/foundation/NumberText.h"
#include "framework/foundation/TextForm.h"

namespace Korvo {
namespace {

using boost::multiprecision::cpp_int;

[[noreturn]] void Refuse() {
    throw std::invalid_argument("Not Valid String for BigInteger Class");
}

// The sign is left out, and 0 counts as one digit.
std::size_t DigitCount(const cpp_int& value) {
    std::string digits = (value < 0 ? cpp_int(-value) : value).str();
    return digits.size();
}

// The exponent must not be negative, since it is cast to unsigned; `Align` only passes the larger
// exponent minus the smaller.
cpp_int Pow10(const cpp_int& exponent) {
    return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(exponent));
}

BigNumber Undefined() {
    return BigNumber(BigInteger(), BigInteger(), true);
}

// The two mantissas brought to the smaller exponent.
struct Aligned {
    cpp_int a, b, exponent;
};

// Scales up the mantissa with the larger exponent, so nothing is lost: 1.5 and 2 (15 × 10^-1 and 2
// × 10^0) become 15 and 20 at exponent -1, and their sum 35 reads 3.5.
Aligned Align(const BigNumber& x, const BigNumber& y) {
    const cpp_int& ex = Raw(x.Exponent());
    const cpp_int& ey = Raw(y.Exponent());
    if (ex > ey)
        return {Raw(x.Mantissa()) * Pow10(ex - ey), Raw(y.Mantissa()), ey};
    return {Raw(x.Mantissa()), Raw(y.Mantissa()) * Pow10(ey - ex), ex};
}

}  // namespace

BigNumber::BigNumber(BigInteger numBase, BigInteger numExp, bool isUndefinded)
    : numBase(std::move(numBase)), numExp(std::move(numExp)), isUndefinded(isUndefinded) {
    Simplify();
}

BigNumber::BigNumber(std::string_view number) {
    if (number.empty())
        Refuse();
    std::string text(number);
    for (char& c : text) {
        if (NumberText::IsBlank(c))
            Refuse();
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    cpp_int mantissa = 0;
    cpp_int exponent = 0;
    bool point = false;
    bool negative = false;
    std::size_t i = 0;
    // The sign is only taken at the front; a '-' further on in the mantissa reaches `Refuse`.
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    for (; i < text.size(); ++i) {
        char c = text[i];
        // The written exponent is added to what the decimals already took off: "1.5e3" has
        // mantissa 15 and exponent -1 + 3 = 2, so 1500. The rest of the text belongs to the
        // exponent, hence the `break`.
        if (c == 'e') {
            auto rest = NumberText::TryParseInt32(std::string_view(text).substr(i + 1));
            if (i + 1 >= text.size() || !rest)
                Refuse();
            exponent += *rest;
            break;
        }
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + (c - '0');
            if (point)
                exponent -= 1;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            Refuse();
        }
    }
    numBase = FromRaw(negative ? cpp_int(-mantissa) : mantissa);
    numExp = FromRaw(exponent);
    Simplify();
}

BigNumber::BigNumber(double value, bool useDoubleToString) {
    if (std::isinf(value) || std::isnan(value)) {
        isUndefinded = true;
        return;
    }
    if (useDoubleToString) {
        *this = BigNumber(TextForm(value));
        return;
    }
    // Splits the double into sign, biased exponent `e` and 52 fraction bits `f`. Both zeros,
    // positive and negative, return early with the default 0 × 10^0.
    auto bits = std::bit_cast<std::uint64_t>(value);
    bool negative = (bits >> 63) != 0;
    auto e = static_cast<std::int64_t>((bits >> 52) & 0x7FF);
    std::uint64_t f = bits & ((std::uint64_t{1} << 52) - 1);
    if (e == 0 && f == 0)
        return;
    // Drops trailing zero bits, so that `g` counts the fraction bits still needed and the powers
    // below stay small.
    std::int64_t g = 52;
    while (f != 0 && (f & 1) == 0) {
        f >>= 1;
        --g;
    }
    if (f == 0)
        g = 0;
    // A normal number gets its implicit leading 1 back at bit `g`. A subnormal has none, and is
    // doubled because its real exponent is one higher than `e` - 1023.
    cpp_int m = e > 0 ? cpp_int(f) + (cpp_int(1) << g) : cpp_int(f) * 2;
    cpp_int mantissa, exponent = 0;
    if (g + 1023 < e) {
        mantissa = m << static_cast<unsigned>(e - g - 1023);
    } else {
        // Here the value is m / 2^k, rewritten exactly as m × 5^k × 10^-k. For 0.75, `e` is 1022,
        // `g` is 1 and m is 3, so k is 2 and the result is 75 × 10^-2.
        std::int64_t k = g + 1023 - e;
        mantissa = m * boost::multiprecision::pow(cpp_int(5), static_cast<unsigned>(k));
        exponent = -k;
    }
    numBase = FromRaw(negative ? cpp_int(-mantissa) : mantissa);
    numExp = FromRaw(exponent);
    Simplify();
}

void BigNumber::Simplify() {
    if (isUndefinded)
        return;
    cpp_int mantissa = Raw(numBase);
    cpp_int exponent = Raw(numExp);
    // Zero needs its own branch: 0 % 10 is 0, so the loop below would never end.
    if (mantissa == 0) {
        exponent = 0;
    } else {
        while (mantissa % 10 == 0) {
            mantissa /= 10;
            exponent += 1;
        }
    }
    numBase = FromRaw(mantissa);
    numExp = FromRaw(exponent);
}

// True for 0.5, which binary holds exactly, and false for 0.1, whose stored value has many more
// digits than its text. Infinities and NaN give false, as undefined numbers never compare equal.
bool BigNumber::IsToStringCorrect(double value) {
    return BigNumber(value, false) == BigNumber(value, true);
}

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return Undefined();
    Aligned x = Align(a, b);
    return BigNumber(FromRaw(x.a + x.b), FromRaw(x.exponent));
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return Undefined();
    Aligned x = Align(a, b);
    return BigNumber(FromRaw(x.a - x.b), FromRaw(x.exponent));
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return Undefined();
    return BigNumber(a.numBase * b.numBase, a.numExp + b.numExp);
}

BigNumber operator/(const BigNumber& lhs, const BigNumber& rhs) {
    if (lhs.isUndefinded || rhs.isUndefinded || rhs.numBase.Sign() == 0)
        return Undefined();
    cpp_int a = Raw(lhs.numBase);
    cpp_int e = Raw(lhs.numExp);
    const cpp_int& b = Raw(rhs.numBase);
    auto startDigits = static_cast<long>(DigitCount(a));
    auto divisorDigits = static_cast<long>(DigitCount(b));
    // Integer division would drop the decimals, so the dividend is first scaled up by tens, with
    // `e` lowered to match. For 1 / 3, `u` is 0: twenty rounds and one extra factor make `a`
    // 10^21, and the quotient is twenty-one 3s at exponent -21.
    long u = startDigits - divisorDigits;
    if (u < BigNumber::DIGITS_RESOLUTION) {
        for (long done = 0; done < BigNumber::DIGITS_RESOLUTION - u; ++done) {
            // Once the dividend has as many digits as the divisor but is still smaller, the
            // quotient would come out one digit short; one extra factor of ten makes up for it.
            if (startDigits + done == divisorDigits && abs(a) < abs(b)) {
                a *= 10;
                e -= 1;
            }
            a *= 10;
            e -= 1;
        }
    }
    return BigNumber(FromRaw(a / b), FromRaw(e - Raw(rhs.numExp)));
}

bool operator==(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return false;
    BigNumber x = a, y = b;
    x.Simplify();
    y.Simplify();
    return x.numExp == y.numExp && x.numBase == y.numBase;
}

// Needs its own undefined test: negating `==` alone would make an undefined number unequal to
// everything.
bool operator!=(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return false;
    return !(a == b);
}

bool operator>(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return false;
    Aligned x = Align(a, b);
    return x.a > x.b;
}

bool operator>=(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return false;
    return a > b || a == b;
}

// The guard matters here too, because `>=` is false for undefined operands and its negation would
// be true.
bool operator<(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return false;
    return !(a >= b);
}

bool operator<=(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return false;
    return !(a > b);
}

// Hashes the stored parts without simplifying, so equal numbers hash alike only because they are
// kept simplified.
std::size_t BigNumber::GetHashCode() const {
    std::hash<std::string> hash;
    return hash(numBase.ToString()) + hash(numExp.ToString()) + std::hash<bool>()(isUndefinded);
}

std::string BigNumber::ToString() const {
    BigNumber simple = *this;
    simple.Simplify();
    if (simple.isUndefinded)
        return "undefined";
    const cpp_int& mantissa = Raw(simple.numBase);
    std::string digits = (mantissa < 0 ? cpp_int(-mantissa) : mantissa).str();
    std::string prefix = mantissa < 0 ? "-" : "";
    const cpp_int& exponent = Raw(simple.numExp);
    // Three layouts, by exponent: 15 × 10^2 gets zeros appended ("1500"), 15 × 10^-1 gets a point
    // inside its digits ("1.5"), and 5 × 10^-3 gets zeros between point and digits (".005").
    if (exponent >= 0)
        return prefix + digits + std::string(static_cast<std::size_t>(exponent), '0');
    auto magnitude = static_cast<std::size_t>(cpp_int(-exponent));
    if (magnitude <= digits.size()) {
        digits.insert(digits.size() - magnitude, ".");
        return prefix + digits;
    }
    return prefix + "." + std::string(magnitude - digits.size(), '0') + digits;
}

}  // namespace Korvo

/*
 * Formats large integers with short magnitude suffixes and adds big-integer division, bit length
 * and modular inverse, plus float comparison and range mapping. FormatNumber ties most of it
 * together: it finds the decimal exponent, rounds it down to a multiple of three, divides by that
 * power of ten as a double and appends the suffix for the exponent. The tables and limits are
 * built once on first use and shared read-only afterwards.
 */
#include "framework/foundation/NumericExtension.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/foundation/BigIntegerImpl.h"
#include "framework/foundation/Formatter.h"

namespace Korvo {
namespace {

using boost::multiprecision::cpp_int;

// One suffix per three decimal digits. After the five fixed entries come letter pairs: index 5 is
// "aa", 30 is "az", 31 is "ba" and 82 is "cz", so the table serves exponents up to 248.
const std::array<std::string, 83>& Exponents() {
    static const std::array<std::string, 83> table = [] {
        std::array<std::string, 83> t{"", "K", "M", "B", "T"};
        for (int i = 5; i < 83; ++i)
            t[static_cast<std::size_t>(i)] =
                std::string{static_cast<char>('a' + (i - 5) / 26), static_cast<char>('a' + (i - 5) % 26)};
        return t;
    }();
    return table;
}

const cpp_int& DoubleMax() {
    static const cpp_int value(DBL_MAX);
    return value;
}

const cpp_int& DoublePrecision() {
    static const cpp_int value = boost::multiprecision::pow(cpp_int(10), NumericExtension::doubleMaxScale);
    return value;
}

bool SafeCast(const cpp_int& value) {
    return -DoubleMax() <= value && value <= DoubleMax();
}

// Goes through decimal text so that strtod does the rounding. Callers check SafeCast first, as a
// larger value would come back as infinity.
double ToDouble(const cpp_int& value) {
    return std::strtod(value.str().c_str(), nullptr);
}

// The decimal exponent of the value written with four significant digits, the fifth digit
// rounding up from 5.
int FourDigitExponent(const std::string& digits) {
    int exponent = static_cast<int>(digits.size()) - 1;
    // Without this step 999950000 would be scaled to millions and round up to a thousand of them.
    // Raising its exponent from 8 to 9 makes it 1,000B instead.
    if (digits.size() > 4 && digits.compare(0, 4, "9999") == 0 && digits[4] >= '5')
        ++exponent;
    return exponent;
}

}  // namespace

std::string NumericExtension::FormatNumber(std::int32_t n) {
    return Formatter::FormatInteger(n, "N0");
}

// 1234567 has exponent 6, is divided by 10^6 and becomes "1,235M", with a comma as the decimal
// mark. Values below a million, including all negative ones, are written in full, so the digit
// string examined later has no minus sign.
std::string NumericExtension::FormatNumber(const BigInteger& n) {
    if (Raw(n) < 1000000)
        return Formatter::FormatBig(n, "N0");
    int exp = FourDigitExponent(n.ToString());
    int k = RoundTo(exp, 3);
    double d = DivideAndReturnDouble(n, BigInteger::Pow10(static_cast<unsigned>(k)));
    std::string text = Formatter::FormatDouble(d, "N3");
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text + GetExponent(exp);
}

std::int32_t NumericExtension::RoundTo(std::int32_t n, std::int32_t to) {
    if (to == 0)
        return 0;
    // Integer division drops the remainder toward zero: 8 to a multiple of 3 gives 6, and −8 gives
    // −6.
    return to * (n / to);
}

const std::string& NumericExtension::GetExponent(std::int32_t exp) {
    if (exp < 0 || exp / 3 >= static_cast<std::int32_t>(Exponents().size()))
        throw std::out_of_range("exponent outside the suffix table");
    return Exponents()[static_cast<std::size_t>(exp / 3)];
}

bool NumericExtension::SafeCastToDouble(const BigInteger& value) {
    return SafeCast(Raw(value));
}

double NumericExtension::DivideAndReturnDouble(const BigInteger& x, const BigInteger& y) {
    const cpp_int& a = Raw(x);
    const cpp_int& b = Raw(y);
    // When both operands fit a double, plain floating-point division is used, and a zero divisor
    // follows its rules. The exact path below throws for a zero divisor instead.
    if (SafeCast(a) && SafeCast(b))
        return ToDouble(a) / ToDouble(b);
    bool negative = (a.sign() < 0) != (b.sign() < 0);
    if (b.sign() == 0)
        throw std::domain_error("division by zero");
    // Multiplying before the integer division keeps doubleMaxScale decimal places of the quotient,
    // which would otherwise be cut to a whole number.
    cpp_int scaled = a * DoublePrecision() / b;
    if (scaled == 0)
        return negative ? -0.0 : 0.0;
    // Cut the scaled quotient to the double range by dropping decimal digits, then scale it
    // back; each dropped digit spares one of the divisions that follow.
    bool taken = false;
    double c = 0.0;
    // Runs doubleMaxScale times, one power of ten per pass. A pass either drops a digit from the
    // big integer or divides the double, including the pass that takes it over, so the scaling is
    // undone exactly once. If the value still does not fit after the last pass, the result is an
    // infinity.
    for (int i = doubleMaxScale + 1; i >= 2; --i) {
        if (!taken) {
            if (SafeCast(scaled)) {
                c = ToDouble(scaled);
                taken = true;
            } else {
                scaled /= 10;
            }
        }
        c /= 10.0;
    }
    if (taken)
        return c;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// Counts whole lower bytes plus the used bits of the top byte. 5 gives 3; 255 needs a second byte
// for the sign, whose bits are all 0, and gives 8. Negative values count full bytes, so −1 gives 8
// and −129 gives 16, and zero counts as 1.
std::int32_t NumericExtension::BitCount(const BigInteger& value) {
    const cpp_int& v = Raw(value);
    // Bytes of the minimal two's-complement form: the top bit of the top byte is the sign.
    std::int32_t bytes = 1;
    if (v.sign() >= 0) {
        while (v >= (cpp_int(1) << (8 * bytes - 1)))
            ++bytes;
    } else {
        while (v < -(cpp_int(1) << (8 * bytes - 1)))
            ++bytes;
    }
    cpp_int top = v.sign() >= 0 ? cpp_int(v >> (8 * (bytes - 1))) : cpp_int(8 * bytes);
    int highest = 0;
    if (v.sign() < 0)
        highest = 8;
    else
        for (int bit = 7; bit >= 0; --bit)
            if (bit_test(top, static_cast<unsigned>(bit))) {
                highest = bit + 1;
                break;
            }
    std::int32_t total = 8 * (bytes - 1) + highest;
    return total == 0 ? 1 : total;
}

// Extended Euclid: value × s ≡ a and value × t ≡ b modulo `mod` hold after each round. For 3
// modulo 7, s ends at −2, which is lifted to 5, and 3 × 5 = 15 leaves 1. The result is an inverse
// only if both numbers are positive and share no factor.
BigInteger NumericExtension::ModInverse(const BigInteger& value, const BigInteger& mod) {
    cpp_int a = Raw(mod), b = Raw(value), s = 0, t = 1;
    while (b > 0) {
        cpp_int q = a / b;
        cpp_int r = a % b;
        cpp_int nextT = s - q * t;
        s = t;
        t = nextT;
        a = b;
        b = r;
    }
    cpp_int r = s % Raw(mod);
    // % keeps the sign of s, so a negative remainder is moved up into 0 to mod − 1.
    if (r < 0)
        return FromRaw((r + Raw(mod)) % Raw(mod));
    return FromRaw(r);
}

bool NumericExtension::SafeEquals(float a, float b, float threshold) {
    return std::fabs(a - b) <= threshold;
}

bool NumericExtension::Tolerance(float n, float other, float tolerance) {
    return std::fabs(n - other) <= tolerance;
}

float NumericExtension::MapRange(float n, float min1, float max1, float min2, float max2) {
    // Does not clamp: an n outside min1 to max1 lands proportionally outside the target range.
    // min1 and max1 must differ.
    return (n - min1) / (max1 - min1) * (max2 - min2) + min2;
}

std::int32_t NumericExtension::MapRange(std::int32_t n, std::int32_t min1, std::int32_t max1,
                                        std::int32_t min2, std::int32_t max2) {
    float value = static_cast<float>(n - min1) / (static_cast<float>(max1) - static_cast<float>(min1)) *
                      static_cast<float>(max2 - min2) +
                  static_cast<float>(min2);
    // Rounds to the nearest integer, halves to even by default: 5 from 0 to 10 onto 0 to 5 is 2.5
    // and gives 2.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace Korvo

/*
 * Implements big integers as a thin layer over Boost's `cpp_int`, held through an owning pointer
 * so that the library stays out of the public header. Operators read their operands with `Raw`,
 * let the library compute, and wrap the result in a new object with `FromRaw`. The members
 * dereference `value` without a test, so every constructor, assignment and move has to leave it
 * non-null on both sides.
 */
#include "framework/foundation/BigInteger.h"

#include <cstdlib>
#include <stdexcept>

#include "framework/foundation/BigIntegerImpl.h"

namespace Korvo {

using boost::multiprecision::cpp_int;

BigInteger::BigInteger() : value(std::make_unique<Impl>()) {}
BigInteger::BigInteger(std::int64_t number) : value(std::make_unique<Impl>(Impl{cpp_int(number)})) {}
BigInteger::BigInteger(std::unique_ptr<Impl> impl) : value(std::move(impl)) {}
BigInteger::~BigInteger() = default;
BigInteger::BigInteger(const BigInteger& other) : value(std::make_unique<Impl>(*other.value)) {}
// A moved-from value keeps a zero, so that it stays usable.
BigInteger::BigInteger(BigInteger&& other) noexcept : value(std::move(other.value)) {
    other.value = std::make_unique<Impl>();
}
BigInteger& BigInteger::operator=(const BigInteger& other) {
    if (this != &other)
        value->number = other.value->number;
    return *this;
}
// Swapping leaves the old number in `other`, so both objects still own one.
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    if (this != &other)
        std::swap(value, other.value);
    return *this;
}

BigInteger BigInteger::Parse(std::string_view text) {
    std::size_t start = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        start = 1;
    }
    // Catches the empty text as well as a lone sign, which the loop would otherwise accept as 0.
    if (start == text.size())
        throw std::invalid_argument("not an integer");
    cpp_int number = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9')
            throw std::invalid_argument("not an integer");
        number = number * 10 + (c - '0');
    }
    // Negating yields a library expression type, so the explicit `cpp_int` gives both branches the
    // same type.
    return FromRaw(negative ? cpp_int(-number) : number);
}

BigInteger BigInteger::Pow10(unsigned exponent) {
    return FromRaw(boost::multiprecision::pow(cpp_int(10), exponent));
}

std::string BigInteger::ToString() const {
    return value->number.str();
}

double BigInteger::ToDouble() const {
    // Through the decimal text, which the C library rounds correctly to the nearest double.
    return std::strtod(value->number.str().c_str(), nullptr);
}

int BigInteger::Sign() const {
    return value->number.sign();
}

bool BigInteger::FitsInt64() const {
    return value->number >= std::numeric_limits<std::int64_t>::min() &&
           value->number <= std::numeric_limits<std::int64_t>::max();
}

// The range is tested first because the library's conversion does not report a number that is too
// large.
std::int64_t BigInteger::ToInt64() const {
    if (!FitsInt64())
        throw std::overflow_error("big integer outside the 64-bit range");
    return value->number.convert_to<std::int64_t>();
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return FromRaw(Raw(a) + Raw(b));
}
BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return FromRaw(Raw(a) - Raw(b));
}
BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return FromRaw(Raw(a) * Raw(b));
}
// Testing the divisor here gives callers `std::domain_error` instead of the library's own
// exception. The quotient is cut toward zero: -7 / 2 is -3, and the matching remainder is -1.
BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    if (b.Sign() == 0)
        throw std::domain_error("division by zero");
    return FromRaw(Raw(a) / Raw(b));
}
BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    if (b.Sign() == 0)
        throw std::domain_error("division by zero");
    return FromRaw(Raw(a) % Raw(b));
}
BigInteger BigInteger::operator-() const {
    return FromRaw(-value->number);
}
bool operator==(const BigInteger& a, const BigInteger& b) {
    return Raw(a) == Raw(b);
}
// The library's `compare` promises only the sign of its result, so the sign is what gets mapped.
std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    int c = Raw(a).compare(Raw(b));
    return c < 0   ? std::strong_ordering::less
           : c > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

}  // namespace Korvo

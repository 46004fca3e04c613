#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Korvo {

/// A signed integer of any size, for scores and balances that outgrow 64 bits. The
/// arithmetic lives in the source file, so that including this header stays cheap.
class BigInteger {
public:
    BigInteger();
    BigInteger(std::int64_t value);  // NOLINT: implicit on purpose, like the built-in integers
    BigInteger(int value) : BigInteger(static_cast<std::int64_t>(value)) {}
    ~BigInteger();
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;

    /// Parses an optional "-" or "+" and decimal digits, nothing else (no blanks, no
    /// groups); throws `std::invalid_argument` otherwise.
    static BigInteger Parse(std::string_view text);
    /// 10 to the power `exponent` (0 or more).
    static BigInteger Pow10(unsigned exponent);

    /// Decimal digits, "-" in front of a negative value.
    std::string ToString() const;
    /// The nearest double (infinite beyond the double range).
    double ToDouble() const;
    /// -1, 0 or 1.
    int Sign() const;
    bool FitsInt64() const;
    /// The value as a 64-bit integer; throws `std::overflow_error` when it does not fit.
    std::int64_t ToInt64() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Truncating division; a zero divisor throws `std::domain_error`.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    /// Remainder with the sign of the dividend; a zero divisor throws `std::domain_error`.
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& b) { return *this = *this + b; }
    BigInteger& operator-=(const BigInteger& b) { return *this = *this - b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

    struct Impl;
    /// The library value behind it, for the framework's own number code.
    const Impl& impl() const { return *value; }
    explicit BigInteger(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> value;
};

}  // namespace Korvo

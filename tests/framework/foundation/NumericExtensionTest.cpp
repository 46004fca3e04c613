/*
 * Pins how numbers are shortened with suffixes, rounded and mapped between ranges, and how big
 * integers are measured, inverted and divided. The formatting cases sit on the boundaries where
 * the suffix or the rounding changes. The division cases use operands far beyond the range of a
 * double, where converting each side first would fail.
 */
#include "framework/foundation/NumericExtension.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Korvo {
namespace {

TEST(NumericExtensionTest, ShortFormTable) {
    // From a million upward the number before the suffix is in units a thousand times smaller than
    // the suffix: 1234567 / 1000 = 1234.567, shown as 1,235M. 999999999 would round to 1,000,000M,
    // so it moves up to 1,000B. The last two rows fix the point of that step: just under 999,950
    // units keeps ab, and exactly 999,950 becomes 1,000ac. Negative values are written in full.
    struct Case {
        const char* value;
        const char* text;
    } cases[] = {
        {"999999", "999,999"},
        {"1000000", "1,000M"},
        {"1234567", "1,235M"},
        {"12345678", "12,346M"},
        {"123456789", "123,457M"},
        {"9999499", "9,999M"},
        {"9999500", "10,000M"},
        {"999999999", "1,000B"},
        {"2147483647", "2,147B"},
        {"1000000000000", "1,000T"},
        {"1000000000000000", "1,000aa"},
        {"-5000000", "-5,000,000"},
        {"0", "0"},
        {"999949999999999999999", "999,950ab"},
        {"999950000000000000000", "1,000ac"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumericExtension::FormatNumber(BigInteger::Parse(c.value)), c.text) << c.value;
    EXPECT_EQ(NumericExtension::FormatNumber(BigInteger::Pow10(246)), "1,000cz");
    // The int overload groups the digits and adds no suffix, unlike the BigInteger one, which
    // shortens the same number.
    EXPECT_EQ(NumericExtension::FormatNumber(1234567), "1,234,567");
    EXPECT_EQ(NumericExtension::FormatNumber(0), "0");
    // The minimum is written as a subtraction because 2147483648 does not fit in an int.
    EXPECT_EQ(NumericExtension::FormatNumber(-2147483647 - 1), "-2,147,483,648");
}

TEST(NumericExtensionTest, ExponentSuffixesAndRounding) {
    EXPECT_EQ(NumericExtension::GetExponent(0), "");
    // Three exponents share a suffix, so 3 to 5 give K. Letter pairs start at 15: az is 15 + 25 ×
    // 3 = 90, and cz, the last one, covers 246 to 248.
    EXPECT_EQ(NumericExtension::GetExponent(5), "K");
    EXPECT_EQ(NumericExtension::GetExponent(15), "aa");
    EXPECT_EQ(NumericExtension::GetExponent(90), "az");
    EXPECT_EQ(NumericExtension::GetExponent(93), "ba");
    EXPECT_EQ(NumericExtension::GetExponent(248), "cz");
    EXPECT_THROW(NumericExtension::GetExponent(249), std::out_of_range);
    // Rounding goes toward zero to a multiple of the step, and a step of 0 gives 0 instead of a
    // division by zero.
    EXPECT_EQ(NumericExtension::RoundTo(8, 3), 6);
    EXPECT_EQ(NumericExtension::RoundTo(-7, 3), -6);
    EXPECT_EQ(NumericExtension::RoundTo(5, 0), 0);
    EXPECT_EQ(NumericExtension::MapRange(5.0f, 0.0f, 10.0f, 0.0f, 100.0f), 50.0f);
    EXPECT_EQ(NumericExtension::MapRange(5, 0, 10, 0, 100), 50);
    // 1 × 10 / 4 = 2.5 is a tie and goes to the even 2.
    EXPECT_EQ(NumericExtension::MapRange(1, 0, 4, 0, 10), 2);
    EXPECT_EQ(NumericExtension::MapRange(3, 0, 4, 0, 10), 8);  // 7.5 goes to the even 8
}

TEST(NumericExtensionTest, BigIntegerArithmeticHelpers) {
    EXPECT_EQ(NumericExtension::BitCount(0), 1);
    EXPECT_EQ(NumericExtension::BitCount(1), 1);
    EXPECT_EQ(NumericExtension::BitCount(255), 8);
    EXPECT_EQ(NumericExtension::BitCount(256), 9);
    // Negative values are counted in whole two's complement bytes: -1 fits in one, while -129 is
    // below -128 and needs two.
    EXPECT_EQ(NumericExtension::BitCount(-1), 8);
    EXPECT_EQ(NumericExtension::BitCount(-129), 16);
    // 3 × 4 = 12 leaves 1 modulo 11, and 10 × 12 = 120 leaves 1 modulo 17. Zero has no inverse and
    // gives 0.
    EXPECT_EQ(NumericExtension::ModInverse(3, 11), BigInteger(4));
    EXPECT_EQ(NumericExtension::ModInverse(10, 17), BigInteger(12));
    EXPECT_EQ(NumericExtension::ModInverse(0, 7), BigInteger(0));

    BigInteger huge = BigInteger::Pow10(400);
    // The largest double is about 1.8 × 10^308, so 10^308 still fits and 10^400 does not.
    EXPECT_TRUE(NumericExtension::SafeCastToDouble(BigInteger::Pow10(308)));
    EXPECT_FALSE(NumericExtension::SafeCastToDouble(huge));
    // Neither operand fits in a double, yet the quotient does and must come out right.
    EXPECT_NEAR(NumericExtension::DivideAndReturnDouble(huge, BigInteger::Pow10(399)), 10.0, 1e-12);
    EXPECT_NEAR(NumericExtension::DivideAndReturnDouble(-huge * 3, BigInteger::Pow10(401)), -0.3, 1e-12);
    EXPECT_EQ(NumericExtension::DivideAndReturnDouble(huge, 1), HUGE_VAL);
    // The quotient is too small for a double and becomes zero, but it keeps its sign. Comparing
    // with 0 could not show that, since -0.0 == 0.0.
    EXPECT_TRUE(std::signbit(NumericExtension::DivideAndReturnDouble(-1, huge)));
    EXPECT_EQ(NumericExtension::DivideAndReturnDouble(7, 2), 3.5);
}

}  // namespace
}  // namespace Korvo

/*
 * Checks decimal numbers held as an integer mantissa and a power of ten, the encoding of integers
 * in a chosen alphabet, and typed numeric and enum-indexed wrappers. Many expectations compare
 * text, so they fix the number of digits and the way a value is written as well as the value.
 */
#include "framework/foundation/BigNumber.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/foundation/Base27.h"
#include "framework/foundation/NumericType.h"
#include "framework/foundation/ObjectExtension.h"

namespace Korvo {
namespace {

// The written form has no exponent, no trailing zeros and no zero before the point. A lone point
// or minus sign reads as 0.
TEST(BigNumberTest, ParsingAndText) {
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {{"1.50", "1.5"},   {"0", "0"},       {"1.5e3", "1500"}, {"-0.25", "-.25"},
                 {"1E5", "100000"}, {".", "0"},       {"-", "0"},        {"0.005", ".005"},
                 {"-0.5", "-.5"},   {"12e-1", "1.2"}, {"7e+2", "700"}};
    for (const auto& c : cases)
        EXPECT_EQ(BigNumber(c.text).ToString(), c.written) << c.text;
    // Trailing zeros are dropped on parsing, so 1.50 is held as 15 × 10^-1. This is also why 1.5
    // and 1.50 can share a hash code.
    BigNumber stored("1.50");
    EXPECT_EQ(stored.Mantissa(), BigInteger(15));
    EXPECT_EQ(stored.Exponent(), BigInteger(-1));
    // A leading plus is refused, although the exponent may have one, as "7e+2" above shows.
    for (const char* bad : {"1.2.3", "+5", "1e", "", "1 2", "1ex", "12a"})
        EXPECT_THROW(BigNumber{std::string_view(bad)}, std::invalid_argument) << bad;
}

TEST(BigNumberTest, ArithmeticAndComparisons) {
    auto div = [](const char* a, const char* b) { return (BigNumber(a) / BigNumber(b)).ToString(); };
    EXPECT_EQ(div("1", "3"), "." + std::string(21, '3'));
    // The last digit is 6 and not 7: quotients are cut off, not rounded.
    EXPECT_EQ(div("2", "3"), "." + std::string(21, '6'));
    // 10 is held as 1 × 10^1, so its quotient gets the same 21 digits as 1 ÷ 3.
    EXPECT_EQ(div("10", "3"), "3." + std::string(20, '3'));
    // 25 keeps a mantissa of two digits, and its quotient has 20 digits in all: the 8 and 19
    // threes.
    EXPECT_EQ(div("25", "3"), "8." + std::string(19, '3'));
    EXPECT_EQ(div("1", "8"), ".125");
    BigNumber undefined = BigNumber("1") / BigNumber("0");
    EXPECT_EQ(undefined.ToString(), "undefined");
    // An undefined number is neither equal nor unequal to itself, so code has to ask IsUndefined
    // instead of comparing.
    EXPECT_FALSE(undefined == undefined);
    EXPECT_FALSE(undefined != undefined);
    EXPECT_TRUE((undefined + BigNumber("1")).IsUndefined());
    EXPECT_TRUE(BigNumber("10") > BigNumber("9.99"));
    EXPECT_TRUE(BigNumber("1e2") == BigNumber("100"));
    EXPECT_TRUE(BigNumber("-1") < BigNumber("0.5"));
    EXPECT_TRUE(BigNumber("2") <= BigNumber("2.0"));
    EXPECT_EQ((BigNumber("1.25") + BigNumber("10")).ToString(), "11.25");
    EXPECT_EQ((BigNumber("1.25") - BigNumber("10")).ToString(), "-8.75");
    EXPECT_EQ((BigNumber("1.5") * BigNumber("-2e3")).ToString(), "-3000");
    EXPECT_EQ(BigNumber("1.5").GetHashCode(), BigNumber("1.50").GetHashCode());
}

TEST(BigNumberTest, ExactDoubles) {
    EXPECT_EQ(BigNumber(0.5, false).ToString(), ".5");
    // 0.1 has no finite binary form. With false the number takes the exact value of the stored
    // double, with true the short decimal text.
    std::string tenth = BigNumber(0.1, false).ToString();
    EXPECT_EQ(tenth, ".1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(BigNumber(0.1, true).ToString(), ".1");
    EXPECT_EQ(BigNumber(-3.0e20, false).ToString(), "-300000000000000000000");
    EXPECT_EQ(BigNumber(1e300, true).ToString(), "1" + std::string(300, '0'));
    EXPECT_TRUE(BigNumber(HUGE_VAL, false).IsUndefined());
    // The smallest positive double, scaled up by 1e324, must come out near 4.94, which shows that
    // it was not lost to zero.
    EXPECT_EQ(BigNumber(4.9406564584124654e-324, false) * BigNumber("1e324") > BigNumber("4.9"), true);
    EXPECT_TRUE(BigNumber::IsToStringCorrect(0.5));
    EXPECT_FALSE(BigNumber::IsToStringCorrect(0.1));
}

TEST(Base27Test, EncodeAndDecode) {
    Base27 abc("abc");
    // Three letters make base 3: 5 is 1 × 3 + 2, written "bc".
    EXPECT_EQ(abc.Encode(5), "bc");
    EXPECT_EQ(abc.Encode(0), "a");
    EXPECT_EQ(abc.Decode("bc"), 5);
    // A letter outside the alphabet does not throw. The expected 2 equals 1 × 3 - 1, so the
    // unknown letter counts as -1.
    EXPECT_EQ(abc.Decode("bz"), 2);
    EXPECT_THROW(abc.Encode(-1), std::invalid_argument);
    Base27 digits("0123456789abcdefghijklmnopq");
    // 26 and 27 lie on either side of the step from one digit to two, and the last value is close
    // to the top of the 64-bit range.
    for (std::int64_t n : {1ll, 26ll, 27ll, 123456789ll, 9000000000000000000ll})
        EXPECT_EQ(digits.Decode(digits.Encode(n)), n);
}

TEST(NumericTypeTest, ComparisonsAndTypeChecks) {
    NumericType<int> a(3), b(3), c(4);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a < c);
    EXPECT_TRUE(c >= a);
    EXPECT_EQ(c.ToString(), "4");
    EXPECT_EQ(a.GetValueAsObject(), Variant(3));
    // The type is checked when the wrapper is constructed, so an unsuitable one compiles but
    // throws.
    EXPECT_THROW(NumericType<bool>(true), NumericTypeExpectedException);
    EXPECT_THROW(NumericType<std::string>("x"), NumericTypeExpectedException);
    EXPECT_TRUE(ObjectExtension::IsNumbericType(Variant(2.5)));
    EXPECT_TRUE(ObjectExtension::IsNumbericType(Variant(std::uint8_t{1})));
    // bool and char do not count as numbers here, although C++ treats both as arithmetic types; an
    // 8-bit unsigned integer does.
    EXPECT_FALSE(ObjectExtension::IsNumbericType(Variant(true)));
    EXPECT_FALSE(ObjectExtension::IsNumbericType(Variant('c')));

    enum class Slot { First, Second, Third };
    EnumWrapper<Slot, std::string, 3> names;
    names[Slot::Second] = "two";
    EXPECT_EQ(names[Slot::Second], "two");
    EXPECT_EQ(names[Slot::First], "");
    // The wrapper holds three entries, so a value of 7 cast to the enum is out of range and must
    // throw.
    EXPECT_THROW(names[static_cast<Slot>(7)], std::out_of_range);
}

}  // namespace
}  // namespace Korvo

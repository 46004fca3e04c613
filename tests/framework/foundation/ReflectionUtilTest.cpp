/*
 * Pins the rules for converting a Variant to bool, float, text and int. GetValue throws when a
 * conversion is refused, ConvertValue hands the input back, and TryConvertValue reports the
 * failure as false. Bool, float and text accept several source types, while int32 accepts its own.
 */
#include "framework/foundation/ReflectionUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Korvo {
namespace {

TEST(ReflectionUtilTest, ToFlag) {
    // Any number other than zero is true, and NaN counts as such because it does not equal zero.
    // Text is matched without regard to case or surrounding spaces, and an empty Variant is false.
    struct Case {
        Variant raw;
        bool expected;
    } cases[] = {{0, false},
                 {5, true},
                 {std::int64_t{0}, false},
                 {0.0f, false},
                 {0.0, false},
                 {"true", true},
                 {" False ", false},
                 {"TRUE", true},
                 {Variant(), false},
                 {std::numeric_limits<float>::quiet_NaN(), true}};
    for (const auto& c : cases)
        EXPECT_EQ(ReflectionUtil::GetValue<bool>(c.raw), c.expected) << c.raw.ToString();
    try {
        // Of the text values, just true and false are understood; other words throw instead of
        // becoming false.
        ReflectionUtil::GetValue<bool>("yes");
        FAIL();
    } catch (const InvalidCastError& e) {
        EXPECT_STREQ(e.what(), "Can't cast value 'yes' to type 'Boolean'");
    }
    // Big integers are refused even for 1, although the plain numeric types convert.
    EXPECT_THROW(ReflectionUtil::GetValue<bool>(BigInteger(1)), InvalidCastError);
}

TEST(ReflectionUtilTest, ToFloat) {
    EXPECT_EQ(ReflectionUtil::GetValue<float>(3), 3.0f);
    EXPECT_EQ(ReflectionUtil::GetValue<float>(true), 1.0f);
    EXPECT_EQ(ReflectionUtil::GetValue<float>("2.5"), 2.5f);
    // Surrounding spaces, a sign and thousands separators are accepted in text.
    EXPECT_EQ(ReflectionUtil::GetValue<float>(" -1,000.5 "), -1000.5f);
    // The double is narrowed, so it must equal the float literal 0.1f and not the double 0.1.
    EXPECT_EQ(ReflectionUtil::GetValue<float>(0.1), 0.1f);
    EXPECT_EQ(ReflectionUtil::GetValue<float>(Variant()), 0.0f);
    EXPECT_THROW(ReflectionUtil::GetValue<float>(BigInteger(3)), InvalidCastError);
    EXPECT_THROW(ReflectionUtil::GetValue<float>("abc"), InvalidCastError);
    // Here the unreadable text comes back unchanged, where GetValue throws for the same input.
    EXPECT_EQ(ReflectionUtil::ConvertValue<float>("abc"), Variant("abc"));
}

TEST(ReflectionUtilTest, ToText) {
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(12), "12");
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(-3), "-3");
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(true), "True");
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(0.25f), "0.25");
    // Big integers use the short number form, so 1234567 becomes 1,235M while 999 has no suffix.
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(BigInteger(1234567)), "1,235M");
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(BigInteger(999)), "999");
    // An empty Variant reads as an empty string through GetValue but stays empty through
    // ConvertValue.
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(Variant()), "");
    EXPECT_TRUE(ReflectionUtil::ConvertValue<std::string>(Variant()).IsEmpty());
}

TEST(ReflectionUtilTest, OtherTargetsConvertOnlyTheirOwnType) {
    EXPECT_EQ(ReflectionUtil::GetValue<std::int32_t>(7), 7);
    EXPECT_EQ(ReflectionUtil::GetValue<std::int32_t>(Variant()), 0);
    // Even a float with a whole value is refused, because no numeric conversion takes place for
    // this target.
    EXPECT_THROW(ReflectionUtil::GetValue<std::int32_t>(7.0f), InvalidCastError);
    Variant out;
    EXPECT_FALSE(ReflectionUtil::TryConvertValue<std::int32_t>("7", out));
    // A failed attempt leaves the output empty, so the rejected text does not leak into it.
    EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
}  // namespace Korvo

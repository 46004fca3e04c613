#include "framework/foundation/Utf8.h"

#include <gtest/gtest.h>

namespace Korvo {
namespace {

TEST(Utf8, WellFormedKeepsWholeCharactersAndReplacesEveryOtherByte) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::string bad = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"", ""},
        {"plain é ツ 😀", "plain é ツ 😀"},
        {"a\xF0\x9F\x98", "a" + bad + bad + bad},     // cut off at the end
        {"\x80x", bad + "x"},                         // a stray continuation byte
        {"\xC0\xAF", bad + bad},                      // an overlong "/"
        {"\xED\xA0\x80", bad + bad + bad},            // a surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // beyond U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},     // U+10FFFF itself
        {"\xE2\x82x", bad + bad + "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::WellFormed(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace Korvo

/*
 * Runs a table of inputs through WebForm::Escape and compares each result with its exact
 * percent-encoded text.
 */
#include "platform/net/WebForm.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

TEST(WebFormTest, EscapesEveryByteButTheUnreservedOnesInUpperCaseHex) {
    struct Case {
        // A std::string, so that the last case keeps its leading zero byte.
        std::string text;
        const char* escaped;
    };
    for (const Case& c :
         {Case{"", ""}, Case{"AZaz09-._~", "AZaz09-._~"}, Case{"a b", "a%20b"}, Case{"+&=/", "%2B%26%3D%2F"},
          Case{"\xC3\xA9\xE2\x82\xAC", "%C3%A9%E2%82%AC"}, Case{std::string("\0\x7F\xFF", 3), "%00%7F%FF"}}) {
        EXPECT_EQ(WebForm::Escape(c.text), c.escaped) << c.text;
    }
}

}  // namespace
}  // namespace Engine

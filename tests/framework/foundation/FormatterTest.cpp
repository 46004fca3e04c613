/*
 * Runs format strings through the formatter with typed arguments and compares the exact text, then
 * checks that malformed input throws. The table is the specification: a change in rounding, digit
 * count or exponent style shows up as a failing row.
 */
#include "framework/foundation/Formatter.h"

#include <gtest/gtest.h>

#include <limits>

namespace Korvo {
namespace {

struct Case {
    const char* format;
    Variant arg;
    const char* expected;
};

TEST(FormatterTest, FormatsNumbersInTheInvariantForm) {
    // Plain floats show at most seven significant digits: 1/3 gives 0.3333333, and 10000000
    // switches to 1E+07. Fixed decimals round halves away from zero, so 2.5 under N0 gives 3, and
    // a value that rounds to zero loses its minus sign. Zero under # prints nothing, while N0
    // prints 0.
    const Case cases[] = {
        {"{0}", 42, "42"},
        {"{0}", -7, "-7"},
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0}", "text", "text"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3.0f, "0.3333333"},
        {"{0}", 123456789.0f, "1.234568E+08"},
        {"{0}", 10000000.0f, "1E+07"},
        {"{0}", 1234567.0f, "1234567"},
        {"{0}", 0.00001f, "1E-05"},
        {"{0}", 0.0001f, "0.0001"},
        {"{0}", -2.5f, "-2.5"},
        {"{0}", 0.1, "0.1"},
        {"{0}", std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {"{0:00}", 5, "05"},
        {"{0:00}", 123, "123"},
        {"{0:00}", -1, "-01"},
        {"{0:00}", 0, "00"},
        {"{0:0.00}", 2.5f, "2.50"},
        {"{0:0.00}", 1.005, "1.01"},
        {"{0:0.00}", -0.001, "0.00"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0}", 12, "12"},
        {"{0:#}", 0, ""},
        {"{0:.00}", 1.5, "1.50"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N0}", 0, "0"},
        {"{0:N0}", -1234, "-1,234"},
        {"{0:N0}", 2.5, "3"},
        {"{0:N3}", 1234.5678, "1,234.568"},
        {"{0:N2}", 0.125f, "0.13"},
        {"{0:F2}", 3.14159, "3.14"},
        {"{0:D3}", 7, "007"},
        {"{0:D2}", -7, "-07"},
        {"{0:X4}", 255, "00FF"},
        {"{0:E2}", 12345.0, "1.23E+004"},
        {"{0:G3}", 12345, "1.23E+04"},
        {"{0:0;(0)}", -5, "(5)"},
        {"{0:0;(0);zero}", 0, "zero"},
        {"{0:'#'0}", 5, "#5"},
        {"{0,5}", 42, "   42"},
        {"{0,-5}|", 42, "42   |"},
        {"{{{0}}}", 1, "{1}"},
        {"{0:00}", BigInteger(3), "03"},
        {"{0:N0}", BigInteger::Parse("123456789012345678901234567890"),
         "123,456,789,012,345,678,901,234,567,890"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Formatter::Format(c.format, {c.arg}), c.expected) << c.format << " " << c.arg.ToString();
}

TEST(FormatterTest, RefusesMalformedFormatsAndMissingArguments) {
    // Only argument 0 is supplied, so placeholder 1 has nothing to show and the call throws
    // instead of leaving a gap.
    EXPECT_THROW(Formatter::Format("{0}-{1}", {1}), FormatError);
    EXPECT_THROW(Formatter::Format("{0", {1}), FormatError);
    EXPECT_THROW(Formatter::Format("a}b", {1}), FormatError);
    EXPECT_THROW(Formatter::Format("{x}", {1}), FormatError);
    // D is for whole numbers; a fractional argument is refused, not rounded.
    EXPECT_THROW(Formatter::Format("{0:D2}", {1.5}), FormatError);
    EXPECT_EQ(Formatter::Format("{1}{0}", {"a", "b"}), "ba");
}

}  // namespace
}  // namespace Korvo

/*
 * Turns numbers into text under standard and custom patterns, and fills {index,alignment:pattern}
 * items in a format string. A number first becomes a Decimal, whose digits are held as text, so
 * rounding and layout work on decimal digits rather than binary values. FormatDecimal then picks
 * the layout from the pattern: none, a letter with up to two digits, or custom sections. Hex
 * patterns are dealt with before that step because they need an integer's bits. Format cuts out
 * the items, and FormatValue picks the conversion by the type the Variant holds.
 */
#include "framework/foundation/Formatter.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Korvo {
namespace {

// A number as decimal digits: value = 0.digits × 10^point, so "12345" with point 3 is 123.45.
// `digits` has no leading zeros; zero is the empty digit string.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
    // Tells that the source was an integer type, not that the value is whole: a double of 3.0 has
    // it false. The D format and the default precision depend on it.
    bool integral = true;
    bool isNaN = false;
    bool isInfinite = false;

    // NaN and the infinities have no digits either, so this is true for them too; FormatDecimal
    // sorts them out before anything asks.
    bool IsZero() const { return digits.empty(); }
};

// Restores the rule on leading zeros and drops trailing ones. Only leading zeros move the point:
// "00120" with point 5 becomes "12" with point 3, which is still 120.
void Normalise(Decimal& d) {
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    std::size_t last = d.digits.find_last_not_of('0');
    d.digits.erase(last + 1);
}

// Takes the sign off as text, so the most negative 64-bit integer never has to be negated. "-1500"
// gives negative, digits "15" and point 4.
Decimal FromIntegerText(std::string text) {
    Decimal d;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        text.erase(0, 1);
    }
    d.point = static_cast<int>(text.size());
    d.digits = std::move(text);
    Normalise(d);
    return d;
}

// `significant` digits of a binary floating value, correctly rounded from its exact value.
Decimal FromFloating(double value, int significant) {
    Decimal d;
    d.integral = false;
    if (std::isnan(value)) {
        d.isNaN = true;
        return d;
    }
    d.negative = std::signbit(value);
    if (std::isinf(value)) {
        d.isInfinite = true;
        return d;
    }
    if (value == 0.0) {
        // Negative zero loses its sign here and prints like plain zero.
        d.negative = false;
        return d;
    }
    // One digit stands before the point in this form, so `significant` digits need one fewer after
    // it. 123.45 with 7 gives "1.234500e+02".
    std::string text = fmt::format("{:.{}e}", std::fabs(value), significant - 1);
    std::size_t e = text.find('e');
    int exponent = std::stoi(text.substr(e + 1));
    std::string mantissa = text.substr(0, e);
    d.digits.clear();
    for (char c : mantissa)
        if (c != '.')
            d.digits.push_back(c);
    // The text has one digit before its point and a Decimal has none, hence the extra one:
    // exponent 2 becomes point 3.
    d.point = exponent + 1;
    Normalise(d);
    return d;
}

// Rounds to `decimals` places after the point, halves away from zero.
void RoundToDecimals(Decimal& d, int decimals) {
    // The count of leading digits that survive. For 123.45 (digits "12345", point 3) and one
    // decimal it is 4; the fifth digit, 5, rounds "1234" up to "1235", which is 123.5.
    int keep = d.point + decimals;
    if (static_cast<int>(d.digits.size()) <= keep)
        return;
    // Below zero, even the first digit lies past the place that decides the rounding, so the value
    // rounds to zero: 0.004 to one decimal gives -1. At exactly zero the first digit still
    // decides, and 0.05 becomes 0.1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran through all the kept digits, so a new leading 1 is needed and the point
        // moves with it: 9.99 to one decimal goes from "99" to "100" with point 2, which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            d.digits[static_cast<std::size_t>(i)] += 1;
        }
    }
    // Trims zeros left by the carry, and resets the point when no digit was kept.
    Normalise(d);
}

// Rounds to `significant` digits, halves away from zero.
void RoundToSignificant(Decimal& d, int significant) {
    if (d.IsZero())
        return;
    // This makes the kept count in RoundToDecimals equal to `significant`. The argument may be
    // negative: 12345 to two digits passes -3 and becomes 12000.
    RoundToDecimals(d, significant - d.point);
}

// Puts back the trailing zeros that Normalise dropped: "12" with point 4 gives "1200". A value
// below one gives "0".
std::string IntegerDigits(const Decimal& d) {
    if (d.point <= 0)
        return "0";
    std::string digits =
        d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.point)));
    digits.append(static_cast<std::size_t>(d.point) - digits.size(), '0');
    return digits;
}

// Cuts without rounding, so callers round first. An index below zero is a zero between the point
// and the first digit: 0.05 has point -1 and yields '0', then '5'.
std::string FractionDigits(const Decimal& d, int decimals) {
    std::string out;
    for (int i = 0; i < decimals; ++i) {
        int index = d.point + i;
        out.push_back(index >= 0 && index < static_cast<int>(d.digits.size())
                          ? d.digits[static_cast<std::size_t>(index)]
                          : '0');
    }
    return out;
}

// Builds the text backwards so groups count from the units. The comma is written just before a
// further digit, so "123" gets none and "1234567" becomes "1,234,567".
std::string Group(const std::string& digits) {
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0)
            out.push_back(',');
        out.push_back(*it);
        ++count;
    }
    return std::string(out.rbegin(), out.rend());
}

std::string Special(const Decimal& d) {
    if (d.isNaN)
        return "NaN";
    return d.negative ? "-Infinity" : "Infinity";
}

std::string Fixed(Decimal d, int decimals, bool grouped) {
    RoundToDecimals(d, decimals);
    std::string text = IntegerDigits(d);
    if (grouped)
        text = Group(text);
    if (decimals > 0)
        text += "." + FractionDigits(d, decimals);
    // The sign is decided after rounding: -0.004 with two decimals has no digits left and prints
    // "0.00".
    if (d.negative && !d.IsZero())
        text.insert(text.begin(), '-');
    return text;
}

// Writes the sign even for positive exponents and pads without ever cutting: 5 with three digits
// gives "+005".
std::string Exponent(int exponent, int minDigits) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return (exponent < 0 ? "-" : "+") + digits;
}

std::string Scientific(Decimal d, int decimals, char letter, int minExponentDigits, bool trimZeros) {
    // Zero has no first digit to read below, so it is written out separately.
    if (d.IsZero()) {
        std::string text = "0";
        if (!trimZeros && decimals > 0)
            text += "." + std::string(static_cast<std::size_t>(decimals), '0');
        return text + letter + Exponent(0, minExponentDigits);
    }
    RoundToSignificant(d, decimals + 1);
    // Read after rounding, since a carry can raise it: 9.996 with two decimals becomes 10, so E2
    // prints "1.00E+001".
    int exponent = d.point - 1;
    std::string mantissa(1, d.digits[0]);
    std::string fraction;
    for (int i = 1; i <= decimals; ++i)
        fraction.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                                 : '0');
    // When the fraction is all zeros the search finds nothing, and npos + 1 wraps to 0, which
    // erases the whole fraction.
    if (trimZeros)
        fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty())
        mantissa += "." + fraction;
    return (d.negative ? "-" : "") + mantissa + letter + Exponent(exponent, minExponentDigits);
}

std::string General(Decimal d, int precision, char letter) {
    if (d.IsZero())
        return "0";
    RoundToSignificant(d, precision);
    int exponent = d.point - 1;
    // Also tested after rounding. 1234567 at three digits has exponent 6 and prints "1.23E+06";
    // 0.0001 has exponent -4 and stays plain, while 0.00001 becomes "1E-05".
    if (exponent >= precision || exponent < -4)
        return Scientific(d, precision - 1, letter, 2, true);
    std::string text = IntegerDigits(d);
    // As many decimals as there are digits past the point: 123.45 has 5 - 3 = 2. It is negative
    // for values such as 1200, which then show no point.
    int decimals = static_cast<int>(d.digits.size()) - d.point;
    if (decimals > 0)
        text += "." + FractionDigits(d, decimals);
    return (d.negative ? "-" : "") + text;
}

// An integer gets as many digits as it has, so General neither rounds it nor switches to an
// exponent: 1500 has precision 4 and exponent 3. Zero has point 0, hence the minimum of one.
int DefaultPrecision(const Decimal& d, int floatingDigits) {
    return d.integral ? std::max<int>(1, d.point) : floatingDigits;
}

// A custom format section: digit placeholders "0" and "#", one ".", "," for groups (between
// placeholders) or for scaling by 1000 (right before the point or the end), literals.
std::string Custom(Decimal d, std::string_view pattern, bool forceNoSign);

// Splits at semicolons outside quotes and not escaped by a backslash. There is at least one part,
// and the parts are views into `pattern`, so they must not outlive its text.
std::vector<std::string_view> Sections(std::string_view pattern) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            parts.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(pattern.substr(start));
    return parts;
}

// The first pass measures the pattern, because the digit count, grouping and scale must be known
// before the first digit is written. The number is then scaled, rounded and padded, and the second
// pass walks the same pattern to write it.
std::string Custom(Decimal d, std::string_view pattern, bool forceNoSign) {
    // First pass: the shape of the placeholders.
    int intPlaceholders = 0, firstZero = -1, decPlaceholders = 0, decZeros = 0, scale = 0;
    bool seenPoint = false, grouping = false;
    int pendingCommas = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t end = pattern.find(c, i + 1);
            // An unclosed quote only ends this pass; the second pass throws for it.
            i = end == std::string_view::npos ? pattern.size() : end;
            continue;
        }
        if (c == '0' || c == '#') {
            if (!seenPoint) {
                // A comma groups only with a placeholder on both sides. In "#,##0" the second #
                // confirms it; in "0,," nothing follows, so both commas stay pending and become
                // scale.
                if (pendingCommas > 0 && intPlaceholders > 0)
                    grouping = true;
                pendingCommas = 0;
                // From the first 0 to the point the places are forced, even those written as #:
                // "0#" prints 5 as "05".
                if (c == '0' && firstZero < 0)
                    firstZero = intPlaceholders;
                ++intPlaceholders;
            } else {
                ++decPlaceholders;
                // Ends as the position of the last 0 after the point; decimals up to there are
                // shown even when zero.
                if (c == '0')
                    decZeros = decPlaceholders;
            }
        } else if (c == ',') {
            if (!seenPoint)
                ++pendingCommas;
        } else if (c == '.') {
            if (!seenPoint) {
                scale += pendingCommas;
                pendingCommas = 0;
                seenPoint = true;
            }
        }
    }
    if (!seenPoint)
        scale += pendingCommas;
    // Dividing by 1000 only moves the point, so no digit is lost before rounding. With "0,.0",
    // 1500 goes from point 4 to point 1 and prints "1.5".
    d.point -= 3 * scale;
    RoundToDecimals(d, decPlaceholders);
    int minInt = firstZero < 0 ? 0 : intPlaceholders - firstZero;
    std::string intDigits = IntegerDigits(d);
    // Without a forced place a lone zero before the point is dropped: 0.5 under "#.0" prints ".5".
    if (intDigits == "0" && minInt == 0)
        intDigits.clear();
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');
    std::string fraction = FractionDigits(d, decPlaceholders);
    int shownDecimals = decPlaceholders;
    // Drops trailing zeros that only # asked for: 1.5 under "0.0##" has fraction "500" and shows
    // one decimal.
    while (shownDecimals > decZeros && fraction[static_cast<std::size_t>(shownDecimals - 1)] == '0')
        --shownDecimals;

    // Second pass: write the placeholders' digits and the literals.
    std::string out;
    int intIndex = 0;
    int decIndex = 0;
    // Digits beyond the placeholders; it is negative when there are fewer digits than
    // placeholders, and the loop using it then does nothing.
    int extra = static_cast<int>(intDigits.size()) - intPlaceholders;
    std::size_t digitCursor = 0;
    auto emitIntDigit = [&](std::size_t position) {
        // `position` counts the digits still to come after this one, for the groups.
        out.push_back(intDigits[digitCursor++]);
        if (grouping && position > 0 && position % 3 == 0)
            out.push_back(',');
    };
    seenPoint = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            if (i + 1 < pattern.size())
                out.push_back(pattern[++i]);
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos)
                throw FormatError("unterminated quote in a number format");
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if ((c == '0' || c == '#') && !seenPoint) {
            int slot = intPlaceholders - intIndex;  // placeholders from here to the point
            ++intIndex;
            // The first placeholder also writes the surplus digits, so a short pattern never cuts
            // a number: 1234 under "0" writes 123 here and the 4 below.
            if (intIndex == 1) {
                for (int k = 0; k < extra; ++k)
                    emitIntDigit(intDigits.size() - digitCursor - 1);
            }
            // A place writes only when enough digits are left to reach the point. 42 under "####"
            // skips two places, then writes 4 and 2. Forced places need no case here, as the
            // digits were padded above.
            if (static_cast<int>(intDigits.size() - digitCursor) >= slot && digitCursor < intDigits.size())
                emitIntDigit(intDigits.size() - digitCursor - 1);
            continue;
        }
        if ((c == '0' || c == '#') && seenPoint) {
            if (decIndex < shownDecimals)
                out.push_back(fraction[static_cast<std::size_t>(decIndex)]);
            ++decIndex;
            continue;
        }
        if (c == '.') {
            if (!seenPoint) {
                seenPoint = true;
                // With no placeholder before the point, this is the only place the integer part
                // can be written: 12.5 under ".00" gives "12.50".
                if (intPlaceholders == 0)
                    out += intDigits;
                // The point goes away with its decimals: 3 under "0.##" prints "3".
                if (shownDecimals > 0)
                    out.push_back('.');
            }
            continue;
        }
        if (c == ',')
            continue;
        out.push_back(c);
    }
    // The sign goes before the whole output, literals included: -5 under "$0" gives "-$5". A value
    // rounded to zero gets none.
    if (d.negative && !d.IsZero() && !forceNoSign)
        out.insert(out.begin(), '-');
    return out;
}

std::string FormatDecimal(const Decimal& d, std::string_view pattern, int floatingDigits) {
    if (d.isNaN || d.isInfinite)
        return Special(d);
    if (pattern.empty())
        return General(d, DefaultPrecision(d, floatingDigits), 'E');
    char letter = pattern[0];
    // One letter and at most two digits, such as "N" or "F2". Anything longer, like "N100", is
    // read as a custom pattern.
    bool standard = ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) &&
                    pattern.size() <= 3 &&
                    pattern.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
    if (standard) {
        int precision = pattern.size() > 1 ? std::stoi(std::string(pattern.substr(1))) : -1;
        switch (letter) {
            case 'N':
            case 'n':
                return Fixed(d, precision < 0 ? 2 : precision, true);
            case 'F':
            case 'f':
                return Fixed(d, precision < 0 ? 2 : precision, false);
            case 'D':
            case 'd': {
                if (!d.integral)
                    throw FormatError("Format specifier was invalid.");
                std::string digits = IntegerDigits(d);
                // The precision counts digits without the sign: -42 under "D5" gives "-00042".
                if (precision > static_cast<int>(digits.size()))
                    digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
                return (d.negative && !d.IsZero() ? "-" : "") + digits;
            }
            case 'G':
            case 'g':
                // A precision of zero means the default here, so "G0" acts like "G".
                return General(d, precision <= 0 ? DefaultPrecision(d, floatingDigits) : precision,
                               letter == 'G' ? 'E' : 'e');
            case 'E':
            case 'e':
                return Scientific(d, precision < 0 ? 6 : precision, letter, 3, false);
            default:
                break;
        }
        if (letter != 'X' && letter != 'x')
            throw FormatError("Format specifier was invalid.");
    }
    auto sections = Sections(pattern);
    if (sections.size() == 1)
        return Custom(d, sections[0], false);
    // The negative section supplies its own sign marks, so the automatic minus is held back: -5
    // under "0;(0)" gives "(5)".
    if (d.negative && sections.size() >= 2 && !sections[1].empty())
        return Custom(d, sections[1], true);
    if (d.IsZero() && sections.size() >= 3 && !sections[2].empty())
        return Custom(d, sections[2], false);
    return Custom(d, sections[0], d.negative);
}

// The letter's case sets the case of the digits, and the precision pads but never cuts: 255 under
// "X4" gives "00FF". Callers check the pattern with IsHexSpec first, as its first character is
// read here.
std::string Hex(std::uint64_t bits, std::string_view pattern) {
    int precision = pattern.size() > 1 ? std::stoi(std::string(pattern.substr(1))) : 0;
    std::string text = pattern[0] == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
    if (precision > static_cast<int>(text.size()))
        text.insert(0, static_cast<std::size_t>(precision) - text.size(), '0');
    return text;
}

bool IsHexSpec(std::string_view pattern) {
    return !pattern.empty() && (pattern[0] == 'X' || pattern[0] == 'x') && pattern.size() <= 3 &&
           pattern.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string TextForm(bool value) {
    return value ? "True" : "False";
}
std::string TextForm(char value) {
    return std::string(1, value);
}
// The 8-bit integer types print as numbers; only plain char prints as a character.
std::string TextForm(std::int8_t value) {
    return std::to_string(value);
}
std::string TextForm(std::uint8_t value) {
    return std::to_string(value);
}
std::string TextForm(std::int16_t value) {
    return std::to_string(value);
}
std::string TextForm(std::uint16_t value) {
    return std::to_string(value);
}
std::string TextForm(std::int32_t value) {
    return std::to_string(value);
}
std::string TextForm(std::uint32_t value) {
    return std::to_string(value);
}
std::string TextForm(long value) {
    return std::to_string(value);
}
std::string TextForm(unsigned long value) {
    return std::to_string(value);
}
std::string TextForm(long long value) {
    return std::to_string(value);
}
std::string TextForm(unsigned long long value) {
    return std::to_string(value);
}
// An empty pattern means the general form at 7 significant digits, so 0.1f prints "0.1" and not
// the longer value it holds.
std::string TextForm(float value) {
    return Formatter::FormatFloat(value, {});
}
std::string TextForm(double value) {
    return Formatter::FormatDouble(value, {});
}

std::string Formatter::FormatInteger(std::int64_t value, std::string_view pattern) {
    if (IsHexSpec(pattern))
        return Hex(static_cast<std::uint64_t>(value), pattern);
    return FormatDecimal(FromIntegerText(std::to_string(value)), pattern, 0);
}

std::string Formatter::FormatFloat(float value, std::string_view pattern) {
    if (IsHexSpec(pattern))
        throw FormatError("Format specifier was invalid.");
    // Digits past the seventh are gone before the pattern applies, so 0.1f under "F10" gives
    // "0.1000000000".
    return FormatDecimal(FromFloating(value, 7), pattern, 7);
}

std::string Formatter::FormatDouble(double value, std::string_view pattern) {
    if (IsHexSpec(pattern))
        throw FormatError("Format specifier was invalid.");
    // At 15 digits the usual binary residue disappears: 0.1 + 0.2 prints "0.3".
    return FormatDecimal(FromFloating(value, 15), pattern, 15);
}

std::string Formatter::FormatBig(const BigInteger& value, std::string_view pattern) {
    if (IsHexSpec(pattern))
        throw FormatError("Format specifier was invalid.");
    // The digits stay text throughout, so a value of any length keeps all of them.
    return FormatDecimal(FromIntegerText(value.ToString()), pattern, 0);
}

std::string Formatter::FormatValue(const Variant& value, std::string_view pattern) {
    if (pattern.empty())
        return value.ToString();
    if (const auto* v = value.TryGet<std::int32_t>())
        return FormatInteger(*v, pattern);
    if (const auto* v = value.TryGet<std::int64_t>())
        return FormatInteger(*v, pattern);
    // Where int64_t is long, long long is a separate type that the probe above does not match.
    if (const auto* v = value.TryGet<long long>())
        return FormatInteger(*v, pattern);
    if (const auto* v = value.TryGet<std::int16_t>())
        return FormatInteger(*v, pattern);
    if (const auto* v = value.TryGet<std::uint8_t>())
        return FormatInteger(*v, pattern);
    if (const auto* v = value.TryGet<std::uint32_t>())
        return FormatInteger(*v, pattern);
    if (const auto* v = value.TryGet<float>())
        return FormatFloat(*v, pattern);
    if (const auto* v = value.TryGet<double>())
        return FormatDouble(*v, pattern);
    if (const auto* v = value.TryGet<BigInteger>())
        return FormatBig(*v, pattern);
    // For a type not probed above, the pattern is ignored and the plain text form is used.
    return value.ToString();
}

std::string Formatter::Format(std::string_view format, std::span<const Variant> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A closing brace outside an item is valid only when doubled, as "}}", which writes one.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            throw FormatError("Input string was not in a correct format.");
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so a pattern cannot contain one.
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos)
            throw FormatError("Input string was not in a correct format.");
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view pattern;
        // The pattern is cut off before the comma is looked for, since it may hold commas itself:
        // in "{0:#,##0}" the comma belongs to the pattern and no alignment is set.
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            pattern = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            std::string width(item.substr(comma + 1));
            item = item.substr(0, comma);
            std::size_t used = 0;
            try {
                // A width that is not a number or does not fit an int makes stoi throw, which is
                // turned into the same FormatError as other malformed items.
                alignment = std::stoi(width, &used);
            } catch (const std::exception&) {
                throw FormatError("Input string was not in a correct format.");
            }
        }
        // Spaces after the index are allowed, as in "{0 ,5}"; spaces before it fail the digit
        // check below.
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        if (item.empty() || item.find_first_not_of("0123456789") != std::string_view::npos)
            throw FormatError("Input string was not in a correct format.");
        std::size_t index = std::stoul(std::string(item));
        if (index >= args.size())
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list.");
        std::string text = FormatValue(args[index], pattern);
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // The width is a minimum and longer text is kept whole. 42 under "{0,5}" gets three spaces
        // in front, and under "{0,-5}" three behind.
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
        // Stops on the closing brace; the loop's own step then moves past it, so it is not taken
        // for a stray one.
        i = close;
    }
    return out;
}

}  // namespace Korvo

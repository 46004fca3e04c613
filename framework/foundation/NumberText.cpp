/*
 * Turns number texts into integers and reals without consulting the locale. Each text is trimmed,
 * checked character by character against the accepted grammar, and then converted by
 * std::from_chars, which makes the grammar here, not that of the library, decide what is accepted.
 * The Parse functions report failure by throwing, and the Try variants wrap them and return an
 * empty optional instead.
 */
#include "framework/foundation/NumberText.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/foundation/Formatter.h"

namespace Korvo {
namespace {

[[noreturn]] void Refuse() {
    throw FormatError("Input string was not in a correct format.");
}

// Checks the whole grammar before converting, so that an overflow is reported for well-formed
// digits only; "99999999999x" is a format error, not an overflow.
template <class T>
T ParseInteger(std::string_view text) {
    std::string_view body = NumberText::Trim(text);
    // from_chars does not accept a leading plus, so it is removed here.
    if (!body.empty() && body[0] == '+')
        body.remove_prefix(1);
    if (body.empty())
        Refuse();
    std::size_t start = body[0] == '-' ? 1 : 0;
    if (start == body.size())
        Refuse();
    for (std::size_t i = start; i < body.size(); ++i)
        if (body[i] < '0' || body[i] > '9')
            Refuse();
    T value{};
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error == std::errc::result_out_of_range)
        throw std::overflow_error("Value was either too large or too small.");
    if (error != std::errc() || end != body.data() + body.size())
        Refuse();
    return value;
}

// Builds a cleaned copy in the form from_chars understands: no plus in front, no group commas, a
// lower-case exponent mark. "+1,234.5E3" becomes "1234.5e3".
template <class T>
T ParseReal(std::string_view text) {
    std::string_view body = NumberText::Trim(text);
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "NaN")
        return std::numeric_limits<T>::quiet_NaN();
    if (body == "Infinity")
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    std::string clean;
    if (negative)
        clean.push_back('-');
    std::size_t i = 0;
    int digits = 0;
    // A comma is skipped once a digit has been seen, and group sizes are not checked: "1,2,3"
    // reads as 123, while ",5" is refused.
    while (i < body.size() && ((body[i] >= '0' && body[i] <= '9') || (body[i] == ',' && digits > 0))) {
        if (body[i] != ',') {
            clean.push_back(body[i]);
            ++digits;
        }
        ++i;
    }
    if (i < body.size() && body[i] == '.') {
        clean.push_back('.');
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            clean.push_back(body[i]);
            ++digits;
            ++i;
        }
    }
    // Digits on either side of the point count together, so ".5" and "5." pass and "." does not.
    if (digits == 0)
        Refuse();
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        // The mark is written as a small "e" for either case; the search for "e-" further down
        // relies on it.
        clean.push_back('e');
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            clean.push_back(body[i++]);
        int exponentDigits = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            clean.push_back(body[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            Refuse();
    }
    if (i != body.size())
        Refuse();
    T value{};
    auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the range: infinity, or zero for a tiny value, as the invariant parse gives.
        bool tiny = clean.find("e-") != std::string::npos;
        // "1e-400" ends as 0 and "-1e-400" as −0, while "1e400" ends as infinity.
        if (tiny)
            return negative ? -T(0) : T(0);
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    if (error != std::errc() || end != clean.data() + clean.size())
        Refuse();
    return value;
}

}  // namespace

// Returns a view into the caller's characters, so it is valid only as long as they are. Text made
// up of blanks shrinks to an empty view.
std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::int32_t NumberText::ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::int64_t NumberText::ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
float NumberText::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
double NumberText::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

// An integer out of range ends as an empty optional too, since overflow_error is a std::exception.
std::optional<std::int32_t> NumberText::TryParseInt32(std::string_view text) {
    try {
        return ParseInt32(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
// A value beyond the range is not a failure here: ParseFloat returns infinity or zero for it, and
// that is passed on.
std::optional<float> NumberText::TryParseFloat(std::string_view text) {
    try {
        return ParseFloat(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
std::optional<double> NumberText::TryParseDouble(std::string_view text) {
    try {
        return ParseDouble(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Korvo

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvo {

/// Strict, locale-free parsing of number texts in the invariant form. Blanks around the
/// number and a leading "+" or "-" are allowed; integers take decimal digits only; reals take
/// digits with optional "," groups before an optional "." and decimals, an optional exponent
/// ("e" or "E", sign, digits), or "NaN", "Infinity" and "-Infinity". Anything else is refused
/// with `FormatError`, an integer out of range with `std::overflow_error`.
class NumberText {
public:
    static std::int32_t ParseInt32(std::string_view text);
    static std::int64_t ParseInt64(std::string_view text);
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);

    static std::optional<std::int32_t> TryParseInt32(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);
    static std::optional<double> TryParseDouble(std::string_view text);

    /// Whether `c` is white space as the framework's trimming and parsing count it.
    static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);
};

}  // namespace Korvo

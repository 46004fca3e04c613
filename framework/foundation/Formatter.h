#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Variant.h"

namespace Korvo {

/// Thrown for a composite format that is malformed or names an argument that is not there,
/// and for a number format that does not apply to the value.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one composite formatter of the system, in the invariant number format ("-" for
/// negatives, "." before decimals, "," between thousands).
///
/// A format holds items "{index[,alignment][:format]}" and the escapes "{{" and "}}". A
/// number's format part is either standard (a letter and an optional precision: "N0" grouped,
/// "F2" fixed, "D3" padded digits of an integer, "G7" general, "E3" scientific, "X4" hexadecimal)
/// or custom ("00", "0.00", "#,##0", literal text, "\\" escapes, quoted text, up to three
/// sections "positive;negative;zero"). Rounding to the shown decimals takes halves away from
/// zero, after a float is cut to 7 significant digits and a double to 15. Values that are not
/// numbers ignore the format part and show their text form (flags "True" and "False").
class Formatter {
public:
    static std::string Format(std::string_view format, std::span<const Variant> args);
    static std::string Format(std::string_view format, std::initializer_list<Variant> args) {
        return Format(format, std::span<const Variant>(args.begin(), args.size()));
    }

    /// One value with a format part ("N0", "00"); an empty part gives the text form.
    static std::string FormatValue(const Variant& value, std::string_view pattern);

    static std::string FormatInteger(std::int64_t value, std::string_view pattern);
    static std::string FormatFloat(float value, std::string_view pattern);
    static std::string FormatDouble(double value, std::string_view pattern);
    static std::string FormatBig(const BigInteger& value, std::string_view pattern);
};

}  // namespace Korvo

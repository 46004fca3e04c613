#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/Variant.h"

namespace Korvo {

/// Composite formatting, concatenation and joins of texts and values.
class StringUtil {
public:
    /// The composite format filled with the values (see `Formatter`); a placeholder beyond
    /// them throws `FormatError`.
    static std::string Format(std::string_view format, const Variant& a0) {
        return Formatter::Format(format, {a0});
    }
    static std::string Format(std::string_view format, const Variant& a0, const Variant& a1) {
        return Formatter::Format(format, {a0, a1});
    }
    static std::string Format(std::string_view format, const Variant& a0, const Variant& a1,
                              const Variant& a2) {
        return Formatter::Format(format, {a0, a1, a2});
    }
    /// The empty text for an empty format or no values.
    static std::string Format(std::string_view format, std::span<const Variant> args);

    /// The texts one after another; an absent text adds nothing.
    static std::string Concat(std::initializer_list<std::string_view> texts);
    static std::string Concat(std::span<const std::string> texts);
    /// Two to four values' text forms one after another; an empty value adds nothing.
    static std::string Concat(const Variant& a, const Variant& b) { return a.ToString() + b.ToString(); }
    static std::string Concat(const Variant& a, const Variant& b, const Variant& c) {
        return a.ToString() + b.ToString() + c.ToString();
    }
    static std::string Concat(const Variant& a, const Variant& b, const Variant& c, const Variant& d) {
        return a.ToString() + b.ToString() + c.ToString() + d.ToString();
    }
    /// Each element's text form one after another; an empty element is an `std::invalid_argument`.
    static std::string Concat(std::span<const Variant> args);

    /// The texts with `separator` between each two; "" for none.
    static std::string Join(std::string_view separator, std::span<const std::string> value);
    static std::string Join(std::string_view separator, std::span<const Variant> args);
    /// Joins with "/", dropping empty values before the first non-empty one: (a, "", b) gives
    /// "a//b", ("", a) gives "a".
    static std::string Combine(std::span<const std::string> values);
};

}  // namespace Korvo

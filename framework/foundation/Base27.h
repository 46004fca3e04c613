#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvo {

/// A positional integer codec over a caller-given list of digit characters; the base is the
/// list's length.
class Base27 {
public:
    explicit Base27(std::string chars)
        : chars(std::move(chars)), size(static_cast<std::int64_t>(this->chars.size())) {}

    /// The digits of `num`, most significant first; 0 gives the first character. A negative
    /// number throws `std::invalid_argument`.
    std::string Encode(std::int64_t num) const;
    /// A character missing from the list counts as −1; nothing is refused.
    std::int64_t Decode(std::string_view str) const;

private:
    std::string chars;
    std::int64_t size;
};

}  // namespace Korvo

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvo {

/// Character counting and cutting of UTF-8 texts by code point, so that no cut splits a
/// character.
class Utf8 {
public:
    static std::size_t CodePointCount(std::string_view text);
    /// The characters from `start` on, at most `count` of them (clamped to the text).
    static std::string_view Substring(std::string_view text, std::size_t start, std::size_t count);
    /// The text with every byte that does not belong to a well-formed character (a cut-off
    /// sequence, an overlong form, a surrogate, beyond U+10FFFF) replaced by U+FFFD.
    static std::string WellFormed(std::string_view text);

private:
    static std::size_t ByteOffset(std::string_view text, std::size_t codePoints);
};

}  // namespace Korvo

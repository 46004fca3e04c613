/*
 * Walks UTF-8 text by bytes, taking a byte that is not of the form 10xxxxxx as the start of a
 * character. Counting and cutting rely on that test alone, while `WellFormed` checks whole
 * sequences.
 */
#include "framework/foundation/Utf8.h"

namespace Korvo {
namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

}  // namespace

std::size_t Utf8::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!IsContinuation(c))
            ++count;
    return count;
}

// Gives the byte index just past the first `codePoints` characters, or the text size when there
// are fewer, so the `substr` calls in `Substring` stay in range.
std::size_t Utf8::ByteOffset(std::string_view text, std::size_t codePoints) {
    std::size_t i = 0;
    while (i < text.size() && codePoints > 0) {
        ++i;
        while (i < text.size() && IsContinuation(text[i]))
            ++i;
        --codePoints;
    }
    return i;
}

std::string_view Utf8::Substring(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t from = ByteOffset(text, start);
    std::string_view rest = text.substr(from);
    return rest.substr(0, ByteOffset(rest, count));
}

std::string Utf8::WellFormed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // C0 and C1 could only begin overlong forms and F5 upwards lies beyond U+10FFFF, so they
        // get length 0, as stray continuation bytes do.
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        bool good = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; good && k < length; ++k)
            good = IsContinuation(text[i + k]);
        if (good && length >= 3) {
            // The second byte's range rules out overlong forms, surrogates and code points
            // beyond U+10FFFF.
            auto second = static_cast<unsigned char>(text[i + 1]);
            good = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second > 0x9F) &&
                   !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second > 0x8F);
        }
        if (good) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Only one byte is skipped, so a good character after a cut-off one survives: E2 82 41
            // gives two U+FFFD and then "A".
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

}  // namespace Korvo

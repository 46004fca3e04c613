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

}  // namespace Korvo

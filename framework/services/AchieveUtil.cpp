/*
 * Computes item hashes from UTF-8 text. NextCodePoint decodes one code point at a time, StringHash
 * splits it into UTF-16 units and feeds these in turn to two running hashes, and
 * MakeAchieveItemHash joins the hashes of up to three texts by XOR.
 */
#include "framework/services/AchieveUtil.h"

namespace Korvo {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

// The next code point of `text` at `at`, which moves past it; malformed input gives the
// replacement character for its first byte.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // Stray continuation bytes and the leads C0, C1 and F5 to FF leave the length at 0; a sequence
    // cut off by the end of the text is treated alike.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    // The shift leaves the lead's payload bits: for C3 A9 the mask is 1F, so 3 is kept and (3 <<
    // 6) | 29 gives E9.
    std::uint32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Two-byte overlong forms need no test, because their leads were refused above.
    bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return point;
}

}  // namespace

std::int32_t AchieveUtil::StringHash(std::string_view text) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    bool first = true;
    auto take = [&](std::uint32_t unit) {
        std::uint32_t& h = first ? h1 : h2;
        h = ((h << 5) + h) ^ unit;
        first = !first;
    };
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t point = NextCodePoint(text, at);
        if (point == 0)
            break;
        if (point >= 0x10000) {
            // U+1F600 becomes F600 after the subtraction and yields the units D83D and DE00.
            point -= 0x10000;
            take(0xD800 + (point >> 10));
            take(0xDC00 + (point & 0x3FF));
        } else {
            take(point);
        }
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t AchieveUtil::MakeAchieveItemHash(std::string_view category, std::string_view action,
                                              std::string_view name) {
    std::int32_t hash = StringHash(category);
    // An empty text must be skipped, as its hash is not 0 and would change the result.
    if (!action.empty())
        hash ^= StringHash(action);
    if (!name.empty())
        hash ^= StringHash(name);
    return hash;
}

}  // namespace Korvo

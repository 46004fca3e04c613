/*
 * Turns non-negative integers into digit text by repeated division and text back by multiplying
 * up, with a character's place in `chars` as its digit value.
 */
#include "framework/foundation/Base27.h"

#include <stdexcept>

namespace Korvo {

std::string Base27::Encode(std::int64_t num) const {
    if (num < 0)
        throw std::invalid_argument("Base27 encodes numbers from 0 on");
    // With one character the division below would never bring `num` down to 0.
    if (size < 2 && num > 0)
        throw std::invalid_argument("Base27 needs at least two digit characters");
    if (num == 0)
        return std::string(1, chars.at(0));
    std::string text;
    // The lowest digit comes out first, so each goes in front: over "abc", 5 gives 'c' (5 % 3 =
    // 2), then 'b', so "bc".
    while (num > 0) {
        text.insert(text.begin(), chars[static_cast<std::size_t>(num % size)]);
        num /= size;
    }
    return text;
}

std::int64_t Base27::Decode(std::string_view str) const {
    std::uint64_t result = 0;
    for (char c : str) {
        std::size_t position = chars.find(c);
        std::int64_t digit = position == std::string::npos ? -1 : static_cast<std::int64_t>(position);
        // Wrap-around goes through unsigned arithmetic.
        result = result * static_cast<std::uint64_t>(size) + static_cast<std::uint64_t>(digit);
    }
    return static_cast<std::int64_t>(result);
}

}  // namespace Korvo

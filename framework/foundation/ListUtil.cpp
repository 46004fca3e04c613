/*
 * Builds integer lists, either one repeated value or an arithmetic sequence with optional
 * exclusions.
 */
#include "framework/foundation/ListUtil.h"

#include <algorithm>
#include <stdexcept>

namespace Korvo {

std::vector<std::int32_t> ListUtil::Populate(std::int32_t length, std::int32_t value) {
    // Checked before the cast, which would turn a negative length into a huge size.
    if (length < 0)
        throw std::length_error("length");
    return std::vector<std::int32_t>(static_cast<std::size_t>(length), value);
}

std::vector<std::int32_t> ListUtil::NumericArray(std::int32_t length, std::int32_t start, std::int32_t step,
                                                 const std::vector<std::int32_t>* except) {
    if (length < 0)
        throw std::length_error("length");
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i) {
        // Wrap-around of the running value goes through unsigned arithmetic.
        auto value =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(start) +
                                      static_cast<std::uint32_t>(i) * static_cast<std::uint32_t>(step));
        values.push_back(value);
    }
    // A non-null `except`, even an empty one, also drops repeats, so the result can be shorter
    // than `length`. Length 4, start 10, step −3 gives 10, 7, 4, 1; excluding 7 leaves 10, 4, 1.
    // With step 0 a single value remains.
    if (except == nullptr)
        return values;
    std::vector<std::int32_t> kept;
    for (std::int32_t v : values)
        if (std::find(except->begin(), except->end(), v) == except->end() &&
            std::find(kept.begin(), kept.end(), v) == kept.end())
            kept.push_back(v);
    return kept;
}

}  // namespace Korvo

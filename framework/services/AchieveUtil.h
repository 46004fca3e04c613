#pragma once

#include <cstdint>
#include <string_view>

namespace Korvo {

/// The hashes that name achievement progress items. They are stored with the items and in
/// the saved progress, so they must never change: both work on the text's UTF-16 units with
/// 32-bit wrap-around.
class AchieveUtil {
public:
    /// Two interleaved rolling hashes (h = ((h << 5) + h) ^ unit, from 5381; odd units into
    /// the first, even units into the second) joined as first + second * 1566083941. The
    /// text ends at its first zero unit. "" gives 371857150, "abc" 1099313834. Bytes that
    /// are not UTF-8 count as U+FFFD.
    static std::int32_t StringHash(std::string_view text);
    /// The category's hash, XOR the action's and the name's when they are not empty.
    static std::int32_t MakeAchieveItemHash(std::string_view category, std::string_view action = {},
                                            std::string_view name = {});
};

}  // namespace Korvo

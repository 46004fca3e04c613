/*
 * Turns an item kind into its analytics name through a table indexed by the enum's number.
 */
#include "game/core/data/ProductInfo.h"

#include <array>

namespace Tallyplunk {

std::string ProductItemTypeName(ProductItemType type) {
    // The order must follow the enum's numbers; a new kind needs its name at the matching place.
    static constexpr std::array<std::string_view, 10> names{
        "unit", "revive", "reward", "coin", "bomb", "levelUp", "levelUpTop", "stage", "chef", "theme"};
    auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(names.size()))
        return std::to_string(index);
    return std::string(names[static_cast<std::size_t>(index)]);
}

}  // namespace Tallyplunk

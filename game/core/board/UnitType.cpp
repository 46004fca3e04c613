/*
 * Maps unit kinds to and from their stored numbers and names; the two switches share no state, and
 * each lists the enumerators itself.
 */
#include "game/core/board/UnitType.h"

namespace Tallyplunk {

std::optional<UnitType> UnitTypeFromNumber(std::int32_t number) {
    switch (number) {
        case static_cast<std::int32_t>(UnitType::Block):
        case static_cast<std::int32_t>(UnitType::Coin):
        case static_cast<std::int32_t>(UnitType::Chest):
        case static_cast<std::int32_t>(UnitType::Bomb):
        case static_cast<std::int32_t>(UnitType::LevelUp):
        case static_cast<std::int32_t>(UnitType::LevelUpTop):
            // The cast runs only for a listed number: -11 gives Coin, while 1 or -1 falls to the
            // default and gives none.
            return static_cast<UnitType>(number);
        default:
            return std::nullopt;
    }
}

std::string_view UnitTypeName(UnitType type) {
    switch (type) {
        case UnitType::Block:
            return "Block";
        case UnitType::Coin:
            return "Coin";
        case UnitType::Chest:
            return "Chest";
        case UnitType::Bomb:
            return "Bomb";
        case UnitType::LevelUp:
            return "LevelUp";
        case UnitType::LevelUpTop:
            return "LevelUpTop";
    }
    // Reached only by a value outside the enumerators, which yields an empty name.
    return {};
}

}  // namespace Tallyplunk

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tallyplunk {

/// The kinds of unit on the board. The numbers are those of the board save record, so they
/// never change.
enum class UnitType : std::int32_t {
    Block = 0,
    Coin = -11,
    Chest = -12,
    Bomb = -13,
    LevelUp = -14,
    LevelUpTop = -15,
};

/// The kind with this number, or none for a number that names no kind.
std::optional<UnitType> UnitTypeFromNumber(std::int32_t number);
/// The kind's name as declared ("Block", "Coin" ...), used in entity names and log lines.
std::string_view UnitTypeName(UnitType type);

/// A unit as plain values, without its view: the entries of the next-unit queue, the units
/// carried into the next stage and the units read back from the board save record.
struct UnitData {
    UnitType type = UnitType::Block;
    std::int32_t level = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;

    UnitData() = default;
    explicit UnitData(UnitType type) : type(type) {}
    UnitData(UnitType type, std::int32_t level) : type(type), level(level) {}
    UnitData(UnitType type, std::int32_t level, std::int32_t x, std::int32_t y)
        : type(type), level(level), x(x), y(y) {}

    friend bool operator==(const UnitData&, const UnitData&) = default;
};

}  // namespace Tallyplunk

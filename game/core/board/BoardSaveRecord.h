#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/board/BoardUnit.h"
#include "game/core/board/UnitType.h"

namespace Tallyplunk {

class GameModel;

/// The contents of a board save record as values, in the order of its fields.
struct BoardRecord {
    std::int32_t stage = 1;
    std::int32_t goal = 0;
    /// Merges counted toward the next user level.
    std::int32_t mergeCount = 0;
    std::int32_t userLevel = 1;
    std::int32_t score = 0;
    /// The falling unit, or the unit set aside for an item.
    std::optional<UnitData> currentUnit;
    /// The other units on the board, in list order.
    std::vector<UnitData> units;
    /// The goal block when the stage has been cleared.
    std::optional<UnitData> goalUnit;
    /// The next-unit queue (type and level only).
    std::vector<UnitData> queue;
    std::int32_t guestId = 0;
    std::int32_t reviveCount = 0;
};

/// A board read back from its save record, ready for rebuilding.
struct SavedBoard {
    std::int32_t stage = 1;
    /// The goal the stage was played for, as stored.
    std::int32_t goal = 0;
    std::int32_t score = 0;
    /// The stored units, each fallen as far down its column as the others allow, bottom row
    /// first, each row left to right; a unit stored one row below the bottom is dropped.
    std::vector<UnitData> units;
    /// The stage had been cleared (the goal block was on the board).
    bool cleared = false;
    /// The next-unit queue, the saved current unit (type and level) at its head.
    std::vector<UnitData> queue;
    /// The stored guest, none for an older record without one (the caller keeps its own).
    std::optional<std::int32_t> guestId;
    std::int32_t reviveCount = 0;
};

/// The text record that keeps a running game across restarts, stored enciphered under
/// "_GAMEDATA":
///
///     style?|stage|goal|merges|user level|score|current|units|goal unit|queue|guest|revives
///
/// Numbers are decimal ("-" before negatives). A unit token is "type;level:x:y" with the
/// `UnitType` number; the units field joins tokens with ","; a queue entry is "type:level",
/// entries joined with ",". The guest and revive fields may be missing (older records).
///
/// A record is refused as a whole (the caller then starts stage 1) when it has fewer than ten
/// fields, a number field that is not an integer, a stage below 1, a token or queue entry that
/// does not parse or is empty, an unknown unit kind, or a stored unit outside the grid. "Outside"
/// means outside the gridCols columns and the gridRows + 1 rows of the model's grid: a unit one
/// row below the bottom is accepted and then dropped, as the first-run record on a board of
/// seven rows needs.
class BoardSaveRecord {
public:
    /// The record written when the first-run tutorial closes.
    static constexpr std::string_view FIRST_RUN_RECORD = "style?|1|6|0|1|1|0;2:2:0|0;2:2:7|||13|0";

    /// The record text of the values.
    static std::string Format(const BoardRecord& record);

    /// The record of a board: the goal unit is the first Block of level `goal`; the current
    /// unit is the set-aside unit in item mode, else the model's current unit; the other units
    /// are the model's list without those two and without `leaveOut` (a bomb's victims);
    /// `raisedUnit`, when given, is written one level higher (a level-up item's target). The
    /// other values of `values` are taken as they are.
    static BoardRecord FromModel(const GameModel& model, BoardRecord values,
                                 std::span<const UnitRef> leaveOut = {}, UnitRef raisedUnit = nullptr);

    /// The board of a record; none, with the reason logged (and given in `error`), when the
    /// record is refused.
    static std::optional<SavedBoard> Parse(std::string_view record, std::int32_t gridCols,
                                           std::int32_t gridRows, std::string* error = nullptr);

    /// The unit token "type;level:x:y"; `forceLevelUp` writes level + 1.
    static std::string UnitToken(const UnitData& unit, bool forceLevelUp = false);
    /// A token read back; none when it does not parse or names an unknown kind.
    static std::optional<UnitData> ParseUnitToken(std::string_view token);

    /// The stored units compacted downward in a grid of gridRows + 1 rows (see `SavedBoard`);
    /// two units on one cell keep the later one.
    static std::vector<UnitData> CompactUnits(std::vector<UnitData> units, std::int32_t gridCols,
                                              std::int32_t gridRows);
    /// The units field's tokens parsed and compacted; throws `std::invalid_argument` for a
    /// token that does not parse or a cell outside the grid.
    static std::vector<UnitData> ParseRemainUnits(std::span<const std::string> tokens, std::int32_t gridCols,
                                                  std::int32_t gridRows);
};

}  // namespace Tallyplunk

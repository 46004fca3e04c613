/*
 * Converts a board to one line of text and back. FromModel sorts the live units into current, goal
 * and remaining ones, and Format writes them with the counters as fields separated by '|'. Parse
 * goes the other way through ParseOrThrow, whose helpers throw on malformed text; the exception is
 * caught there and becomes an empty result. Stored units also pass through CompactUnits, so a
 * loaded board has no gaps beneath its units. The field order in Format and the indexes in
 * ParseOrThrow must change together.
 */
#include "game/core/board/BoardSaveRecord.h"

#include <algorithm>
#include <stdexcept>

#include "framework/foundation/NumberText.h"
#include "game/core/board/GameModel.h"
#include "platform/device/Log.h"

namespace Tallyplunk {
namespace {

using Korvo::NumberText;

constexpr std::string_view STYLE = "style?";
// Fields 0 to 9, up to the queue, are required; the guest id and revive count after them may be
// absent.
constexpr std::size_t MIN_FIELDS = 10;

// Returns at least one part, and keeps empty ones: "" gives one empty part and "a,,b" gives three.
// The parts are views into the given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::int32_t ParseField(std::string_view text, std::string_view what) {
    if (auto value = NumberText::TryParseInt32(text))
        return *value;
    throw std::invalid_argument(std::string(what) + " is not an integer: \"" + std::string(text) + "\"");
}

UnitType ParseKind(std::string_view text) {
    std::int32_t number = ParseField(text, "unit kind");
    if (auto type = UnitTypeFromNumber(number))
        return *type;
    throw std::invalid_argument("unknown unit kind " + std::to_string(number));
}

// Reads "1;3:2:5" as kind 1, level 3, column 2, row 5. The cell is not compared with the grid
// here; CheckCell does that for stored boards.
UnitData ParseToken(std::string_view token) {
    std::vector<std::string_view> halves = Split(token, ';');
    if (halves.size() != 2)
        throw std::invalid_argument("unit token \"" + std::string(token) + "\" is not type;level:x:y");
    std::vector<std::string_view> values = Split(halves[1], ':');
    if (values.size() != 3)
        throw std::invalid_argument("unit token \"" + std::string(token) + "\" is not type;level:x:y");
    return UnitData(ParseKind(halves[0]), ParseField(values[0], "unit level"),
                    ParseField(values[1], "unit column"), ParseField(values[2], "unit row"));
}

// Throws rather than dropping the unit, so a single stray cell rejects the whole record.
void CheckCell(const UnitData& unit, std::int32_t gridCols, std::int32_t gridRows) {
    if (unit.x < 0 || unit.x >= gridCols || unit.y < 0 || unit.y > gridRows)
        throw std::invalid_argument("stored unit at (" + std::to_string(unit.x) + ", " +
                                    std::to_string(unit.y) + ") is outside the grid");
}

// The current unit keeps only its kind and level; its stored cell is not used.
UnitData ParseCurrentUnit(std::string_view field) {
    std::vector<std::string_view> halves = Split(field, ';');
    if (halves.size() != 2)
        throw std::invalid_argument("current unit \"" + std::string(field) + "\" is not type;level:x:y");
    std::vector<std::string_view> values = Split(halves[1], ':');
    // Split never returns an empty list, so the first value exists even when the text after ';' is
    // blank; ParseField then judges it.
    return UnitData(ParseKind(halves[0]), ParseField(values[0], "current unit level"));
}

std::vector<UnitData> ParseQueue(std::string_view field) {
    std::vector<UnitData> queue;
    // Splitting an empty field would give one blank entry and fail as malformed, so an empty queue
    // is answered first.
    if (field.empty())
        return queue;
    for (std::string_view entry : Split(field, ',')) {
        std::vector<std::string_view> parts = Split(NumberText::Trim(entry), ':');
        if (parts.size() != 2)
            throw std::invalid_argument("queue entry \"" + std::string(entry) + "\" is not type:level");
        queue.emplace_back(ParseKind(parts[0]), ParseField(parts[1], "queue level"));
    }
    return queue;
}

std::string JoinTokens(const std::vector<UnitData>& units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i > 0)
            text += ',';
        text += BoardSaveRecord::UnitToken(units[i]);
    }
    return text;
}

SavedBoard ParseOrThrow(std::string_view record, std::int32_t gridCols, std::int32_t gridRows) {
    std::vector<std::string_view> fields = Split(record, '|');
    if (fields.size() < MIN_FIELDS)
        throw std::invalid_argument("the record has " + std::to_string(fields.size()) +
                                    " fields, fewer than " + std::to_string(MIN_FIELDS));
    SavedBoard board;
    board.stage = ParseField(fields[1], "stage");
    board.goal = ParseField(fields[2], "goal");
    // These two numbers are not kept, but text that is not an integer in either still rejects the
    // record.
    ParseField(fields[3], "merge count");
    ParseField(fields[4], "user level");
    board.score = ParseField(fields[5], "score");
    if (board.stage < 1)
        throw std::invalid_argument("stage " + std::to_string(board.stage) + " is below 1");

    std::optional<UnitData> current;
    if (std::string_view field = NumberText::Trim(fields[6]); !field.empty())
        current = ParseCurrentUnit(field);

    std::vector<std::string> tokens;
    for (std::string_view token : Split(NumberText::Trim(fields[7]), ','))
        if (std::string_view trimmed = NumberText::Trim(token); !trimmed.empty())
            tokens.emplace_back(trimmed);
    board.units = BoardSaveRecord::ParseRemainUnits(tokens, gridCols, gridRows);

    // A goal unit in field 8 marks the board as cleared; its content is not parsed.
    board.cleared = !NumberText::Trim(fields[8]).empty();
    board.queue = ParseQueue(NumberText::Trim(fields[9]));
    if (fields.size() > 10)
        board.guestId = ParseField(NumberText::Trim(fields[10]), "guest id");
    if (fields.size() >= 12)
        board.reviveCount = ParseField(NumberText::Trim(fields[11]), "revive count");
    if (current)
        board.queue.insert(board.queue.begin(), *current);
    return board;
}

}  // namespace

// With forceLevelUp only the written level rises: kind 1, level 3 at column 2, row 5 gives
// "1;4:2:5" instead of "1;3:2:5", and the unit itself is unchanged.
std::string BoardSaveRecord::UnitToken(const UnitData& unit, bool forceLevelUp) {
    return std::to_string(static_cast<std::int32_t>(unit.type)) + ";" +
           std::to_string(forceLevelUp ? unit.level + 1 : unit.level) + ":" + std::to_string(unit.x) + ":" +
           std::to_string(unit.y);
}

std::optional<UnitData> BoardSaveRecord::ParseUnitToken(std::string_view token) {
    try {
        return ParseToken(NumberText::Trim(token));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Writes twelve fields. A missing current or goal unit, like an empty unit list or queue, still
// writes its separator, so the later fields keep their positions.
std::string BoardSaveRecord::Format(const BoardRecord& record) {
    std::string text(STYLE);
    auto add = [&text](std::string_view field) {
        text += '|';
        text += field;
    };
    add(std::to_string(record.stage));
    add(std::to_string(record.goal));
    add(std::to_string(record.mergeCount));
    add(std::to_string(record.userLevel));
    add(std::to_string(record.score));
    add(record.currentUnit ? UnitToken(*record.currentUnit) : std::string());
    add(JoinTokens(record.units));
    add(record.goalUnit ? UnitToken(*record.goalUnit) : std::string());
    std::string queue;
    for (std::size_t i = 0; i < record.queue.size(); ++i) {
        if (i > 0)
            queue += ',';
        queue += std::to_string(static_cast<std::int32_t>(record.queue[i].type)) + ":" +
                 std::to_string(record.queue[i].level);
    }
    add(queue);
    add(std::to_string(record.guestId));
    add(std::to_string(record.reviveCount));
    return text;
}

// The caller supplies the counters, goal and queue in values; this replaces only the current unit,
// the remaining units and the goal unit.
BoardRecord BoardSaveRecord::FromModel(const GameModel& model, BoardRecord values,
                                       std::span<const UnitRef> leaveOut, UnitRef raisedUnit) {
    UnitRef goalUnit;
    // Only the first block at the goal level becomes the goal unit; a further one stays among the
    // ordinary units.
    for (const UnitRef& unit : model.units)
        if (unit && unit->GetType() == UnitType::Block && unit->GetLevel() == values.goal) {
            goalUnit = unit;
            break;
        }
    // In item mode the kept unit is recorded as the current one, in place of the unit held in
    // currUnit.
    UnitRef current = model.isItemMode && model.keepedUnit ? model.keepedUnit : model.currUnit;

    values.currentUnit.reset();
    if (current)
        values.currentUnit = current->ToUnitData();
    values.units.clear();
    for (const UnitRef& unit : model.units) {
        // The goal unit and the current unit have fields of their own, so storing them here would
        // bring them back twice.
        if (!unit || unit == goalUnit || unit == model.currUnit)
            continue;
        if (std::find(leaveOut.begin(), leaveOut.end(), unit) != leaveOut.end())
            continue;
        UnitData data = unit->ToUnitData();
        if (raisedUnit && unit == raisedUnit)
            data.level += 1;
        values.units.push_back(data);
    }
    values.goalUnit.reset();
    if (goalUnit)
        values.goalUnit = goalUnit->ToUnitData();
    return values;
}

std::optional<SavedBoard> BoardSaveRecord::Parse(std::string_view record, std::int32_t gridCols,
                                                 std::int32_t gridRows, std::string* error) {
    try {
        return ParseOrThrow(record, gridCols, gridRows);
    } catch (const std::exception& failure) {
        std::string reason = failure.what();
        // Logged before the reason is moved into the caller's string, which would leave it without
        // its text.
        Engine::Log::Error("[FAILED] MakeSavedStage():: " + reason);
        if (error != nullptr)
            *error = std::move(reason);
        return std::nullopt;
    }
}

std::vector<UnitData> BoardSaveRecord::ParseRemainUnits(std::span<const std::string> tokens,
                                                        std::int32_t gridCols, std::int32_t gridRows) {
    std::vector<UnitData> units;
    for (const std::string& token : tokens) {
        UnitData unit = ParseToken(NumberText::Trim(token));
        CheckCell(unit, gridCols, gridRows);
        units.push_back(unit);
    }
    return CompactUnits(std::move(units), gridCols, gridRows);
}

// Lets units fall into the empty cells below them and returns them from the bottom row up, left to
// right. Rows grow downwards, so falling means a larger y.
std::vector<UnitData> BoardSaveRecord::CompactUnits(std::vector<UnitData> units, std::int32_t gridCols,
                                                    std::int32_t gridRows) {
    // The stable sort keeps input order for units sharing a cell, and the later one then
    // overwrites the earlier in the grid.
    std::stable_sort(units.begin(), units.end(), [](const UnitData& a, const UnitData& b) {
        if (a.y != b.y)
            return a.y > b.y;
        return a.x < b.x;
    });
    // One row more than gridRows, because the range check below admits y equal to gridRows as an
    // index.
    auto rows = static_cast<std::size_t>(gridRows) + 1;
    auto cols = static_cast<std::size_t>(std::max(gridCols, 0));
    std::vector<std::vector<std::optional<UnitData>>> cells(rows, std::vector<std::optional<UnitData>>(cols));
    for (const UnitData& unit : units) {
        if (unit.x < 0 || unit.x >= gridCols || unit.y < 0 || unit.y > gridRows)
            continue;
        cells[static_cast<std::size_t>(unit.y)][static_cast<std::size_t>(unit.x)] = unit;
    }
    // Starts above the bottom row and works upwards, so whatever lies below has already settled.
    // With 7 rows and one column holding units at rows 2 and 4, the unit at 4 falls to 6 first,
    // then the unit at 2 falls to 5.
    for (std::int32_t y = gridRows - 2; y >= 0; --y) {
        for (std::int32_t x = 0; x < gridCols; ++x) {
            auto& cell = cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (!cell)
                continue;
            std::int32_t target = y;
            while (target + 1 <= gridRows - 1 &&
                   !cells[static_cast<std::size_t>(target) + 1][static_cast<std::size_t>(x)])
                ++target;
            if (target == y)
                continue;
            UnitData moved = *cell;
            moved.y = target;
            cell.reset();
            cells[static_cast<std::size_t>(target)][static_cast<std::size_t>(x)] = moved;
        }
    }
    std::vector<UnitData> result;
    for (std::int32_t y = gridRows - 1; y >= 0; --y)
        for (std::int32_t x = 0; x < gridCols; ++x)
            if (const auto& cell = cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                result.push_back(*cell);
    return result;
}

}  // namespace Tallyplunk

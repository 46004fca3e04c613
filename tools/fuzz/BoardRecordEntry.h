#pragma once

#include <string>
#include <string_view>

#include "framework/services/EncryptedPrefs.h"
#include "framework/services/SafeData.h"
#include "game/core/board/BoardSaveRecord.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/World.h"

namespace Fuzz {

/// One board record: read as stored text on the game's board sizes, and as the enciphered
/// text that sits under "_GAMEDATA". A record that is accepted must describe a board that can
/// be built (units on the grid, fallen, one per cell) and must read back the same after being
/// written again. Returns what went wrong, or nothing.
inline std::string BoardRecord(std::string_view input) {
    using namespace Tallyplunk;
    using Mode = Korvo::SafeData::SyncMode;
    Engine::Log::SetEchoLevel(Engine::Log::Level::Exception);
    Engine::World::Reset();
    Engine::Preferences::OpenInMemory();

    auto check = [](std::string_view record, std::int32_t cols, std::int32_t rows) -> std::string {
        std::optional<SavedBoard> board = BoardSaveRecord::Parse(record, cols, rows);
        if (!board)
            return {};
        if (board->stage < 1)
            return "a stage below 1 was accepted";
        for (std::size_t i = 0; i < board->units.size(); ++i) {
            const UnitData& unit = board->units[i];
            if (unit.x < 0 || unit.x >= cols || unit.y < 0 || unit.y >= rows)
                return "a unit outside the grid was kept";
            if (i > 0) {
                const UnitData& before = board->units[i - 1];
                if (before.y < unit.y || (before.y == unit.y && before.x >= unit.x))
                    return "units are not bottom row first, left to right, one per cell";
            }
            if (unit.y < rows - 1) {
                bool below = false;
                for (const UnitData& other : board->units)
                    below = below || (other.x == unit.x && other.y == unit.y + 1);
                if (!below)
                    return "a unit floats above an empty cell";
            }
        }
        // Written again and read back, the board must not change.
        Tallyplunk::BoardRecord values;
        values.stage = board->stage;
        values.score = board->score;
        values.units = board->units;
        values.queue = board->queue;
        if (board->cleared)
            values.goalUnit = UnitData(UnitType::Block, 1, 0, 0);
        values.guestId = board->guestId.value_or(0);
        values.reviveCount = board->reviveCount;
        std::optional<SavedBoard> again = BoardSaveRecord::Parse(BoardSaveRecord::Format(values), cols, rows);
        if (!again)
            return "a board read from a record cannot be written and read again";
        if (again->stage != board->stage || again->score != board->score || again->units != board->units ||
            again->cleared != board->cleared || again->queue != board->queue ||
            again->guestId.value_or(0) != board->guestId.value_or(0) ||
            again->reviveCount != board->reviveCount)
            return "a board written again reads back differently";
        return {};
    };

    // A single unit token that reads must read back the same once written.
    if (auto unit = BoardSaveRecord::ParseUnitToken(input))
        if (BoardSaveRecord::ParseUnitToken(BoardSaveRecord::UnitToken(*unit)) != unit)
            return "a unit token written again reads back differently";

    for (std::int32_t rows : {7, 8})
        if (std::string fault = check(input, 5, rows); !fault.empty())
            return fault;

    // The same bytes as the stored cipher text: whatever they decipher to is judged as above.
    Korvo::EncryptedPrefs::SetString("_GAMEDATA", input);
    std::string deciphered = Korvo::SafeData::Get("_GAMEDATA", std::string(), Mode::Encrypt);
    if (std::string fault = check(deciphered, 5, 7); !fault.empty())
        return "deciphered: " + fault;

    // Any text kept enciphered reads back as it was written (an empty one is no record).
    Korvo::SafeData::Set("_GAMEDATA", std::string(input), Mode::Encrypt);
    if (!input.empty() && Korvo::SafeData::Get("_GAMEDATA", std::string("-"), Mode::Encrypt) != input)
        return "an enciphered record reads back differently";
    return {};
}

}  // namespace Fuzz

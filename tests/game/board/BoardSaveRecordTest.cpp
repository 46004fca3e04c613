/*
 * Checks the text form of a saved board in both directions, and its storage in the preferences.
 * FromModel gathers a live model into a BoardRecord, Format writes that as fields split by '|',
 * and Parse turns the text into a SavedBoard or refuses it with an error. The two ends are not
 * mirror images: Parse lets units fall down their columns, sorts them by row from the bottom, and
 * moves the current unit to the head of the queue. The last test goes through GameData and looks
 * at the raw preference beneath it.
 */
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/services/EncryptedPrefs.h"
#include "game/core/board/BoardSaveRecord.h"
#include "game/core/data/GameData.h"
#include "game/support/GameTestSupport.h"
#include "platform/device/Preferences.h"

namespace Tallyplunk {
namespace {

using Testing::Board;
using Testing::FakeUnit;
using U = UnitType;

class BoardSaveRecordTest : public Testing::GameTest {};

// One row of the parse table. The same record can give different boards for different values of
// rows, as the two first-run cases show.
struct ParseCase {
    std::string name;
    std::string record;
    std::int32_t rows;
    // Expected board; none when the record must be refused.
    std::optional<SavedBoard> expected;
};

// Builds the board a case expects. A missing guest is nullopt, which differs from any guest
// number, 0 included.
SavedBoard Expect(std::int32_t stage, std::int32_t score, std::vector<UnitData> units, bool cleared,
                  std::vector<UnitData> queue, std::optional<std::int32_t> guest, std::int32_t revives) {
    SavedBoard board;
    board.stage = stage;
    board.score = score;
    board.units = std::move(units);
    board.cleared = cleared;
    board.queue = std::move(queue);
    board.guestId = guest;
    board.reviveCount = revives;
    return board;
}

TEST_F(BoardSaveRecordTest, RecordsParseToBoardsOrAreRefused) {
    // The fields, in order, are: style, stage, goal, merge count, user level, score, current unit,
    // units, goal unit, queue, guest and revives. A unit reads kind;level:column:row, so -11;1:0:2
    // is a level 1 coin in column 0, row 2. A queue entry is only kind:level. Ten fields are the
    // least accepted, and a thirteenth is ignored. In the falling case, the coin at row 2 comes to
    // rest at row 5, on the coin already at row 6. With 7 rows, a unit at row 7 is dropped, but
    // one at row 8 refuses the whole record.
    const std::vector<ParseCase> cases{
        {"first run, 8 rows", std::string(BoardSaveRecord::FIRST_RUN_RECORD), 8,
         Expect(1, 1, {{U::Block, 2, 2, 7}}, false, {{U::Block, 2}}, 13, 0)},
        {"first run, 7 rows: the block below the bottom is dropped",
         std::string(BoardSaveRecord::FIRST_RUN_RECORD), 7, Expect(1, 1, {}, false, {{U::Block, 2}}, 13, 0)},
        {"units fall down their columns; the current unit heads the queue",
         "style?|2|7|3|4|40|0;3:1:0|-11;1:0:2, 0;5:2:6 ,-11;2:0:6||0:2|5|1", 7,
         Expect(2, 40, {{U::Coin, 2, 0, 6}, {U::Block, 5, 2, 6}, {U::Coin, 1, 0, 5}}, false,
                {{U::Block, 3}, {U::Block, 2}}, 5, 1)},
        {"ten fields: guest unknown, no revives", "style?|3|8|0|1|0||0;4:4:6||0:1,-13:0", 7,
         Expect(3, 0, {{U::Block, 4, 4, 6}}, false, {{U::Block, 1}, {U::Bomb, 0}}, std::nullopt, 0)},
        {"goal unit present, empty board and queue", "style?|4|9|0|1|7|||0;9:2:6||2|0|extra", 7,
         Expect(4, 7, {}, true, {}, 2, 0)},
        {"two units on one cell keep the later", "style?|1|6|0|1|0||0;1:1:6,0;2:1:6|||1|0", 7,
         Expect(1, 0, {{U::Block, 2, 1, 6}}, false, {}, 1, 0)},
        {"malformed: not a number", "style?|x|6|0|1|0||||0:1|1|0", 7, std::nullopt},
        {"malformed: too few fields", "style?|1|6|0|1|0|||", 7, std::nullopt},
        {"malformed: not a record at all", "garbage", 7, std::nullopt},
        {"malformed: empty queue entry", "style?|1|6|0|1|0||||0:1,,0:2|1|0", 7, std::nullopt},
        {"malformed: broken unit token", "style?|1|6|0|1|0||0;1:2|||1|0", 7, std::nullopt},
        {"malformed: guest not a number", "style?|1|6|0|1|0||||0:1|g|0", 7, std::nullopt},
        {"unknown kind on the board", "style?|1|6|0|1|0||-7;1:2:6|||1|0", 7, std::nullopt},
        {"unknown kind in the queue", "style?|1|6|0|1|0||||3:1|1|0", 7, std::nullopt},
        {"unknown kind as the current unit", "style?|1|6|0|1|0|9;1:2:0||||1|0", 7, std::nullopt},
        {"off the grid: column", "style?|1|6|0|1|0||0;1:5:6|||1|0", 7, std::nullopt},
        {"off the grid: negative column", "style?|1|6|0|1|0||0;1:-1:6|||1|0", 7, std::nullopt},
        {"off the grid: two rows below the bottom", "style?|1|6|0|1|0||0;1:2:8|||1|0", 7, std::nullopt},
        {"stage 0", "style?|0|6|0|1|0||||0:1|1|0", 7, std::nullopt},
        {"negative stage", "style?|-3|6|0|1|0||||0:1|1|0", 7, std::nullopt},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<SavedBoard> parsed = BoardSaveRecord::Parse(c.record, 5, c.rows, &error);
        // Has to be an assertion that ends the test: when the two sides disagree, the code below
        // would read an empty optional.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << error;
        if (!parsed) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(parsed->stage, c.expected->stage);
        EXPECT_EQ(parsed->score, c.expected->score);
        EXPECT_EQ(parsed->units, c.expected->units);
        EXPECT_EQ(parsed->cleared, c.expected->cleared);
        EXPECT_EQ(parsed->queue, c.expected->queue);
        EXPECT_EQ(parsed->guestId, c.expected->guestId);
        EXPECT_EQ(parsed->reviveCount, c.expected->reviveCount);
    }
    // One logged error for each of the 14 refused cases in the table, and none for the six
    // accepted ones. Adding a refused case means raising this number.
    EXPECT_EQ(CountErrors("[FAILED] MakeSavedStage():: "), 14);
}

TEST_F(BoardSaveRecordTest, DamagedRecordsNeverEscapeTheParser) {
    // Records cut, spliced and with characters replaced from a fixed seed: each is either
    // refused or gives a board that the rebuild can place.
    const std::string base =
        "style?|3|8|2|4|120|0;3:1:0|-11;1:0:2,0;5:2:6,-12;0:4:5,0;7:1:6|0;8:3:6|0:2,-13:0|5|1";
    const std::string alphabet = "0123456789-;:|, x";
    // The fixed seed makes the same 3000 records on every run, so a record printed by a failure
    // can be produced again.
    std::mt19937 random(20250131);
    Engine::Log::SetEchoLevel(Engine::Log::Level::Exception);  // thousands of refusals
    for (int round = 0; round < 3000; ++round) {
        std::string record = base;
        int edits = 1 + static_cast<int>(random() % 4);
        // Each round makes one to four edits. The emptiness test guards the modulus below, which
        // would divide by zero on an empty record.
        for (int e = 0; e < edits && !record.empty(); ++e) {
            std::size_t at = random() % record.size();
            switch (random() % 3) {
                case 0:
                    record[at] = alphabet[random() % alphabet.size()];
                    break;
                case 1:
                    // The count may reach past the end of the text; erase then stops at the end,
                    // and at itself is always a valid index.
                    record.erase(at, 1 + random() % 3);
                    break;
                default:
                    record.insert(at, 1, alphabet[random() % alphabet.size()]);
                    break;
            }
        }
        std::optional<SavedBoard> board;
        ASSERT_NO_THROW(board = BoardSaveRecord::Parse(record, 5, 7)) << record;
        // Both outcomes are fine. An edit may change only a level or the score and still parse, so
        // the values cannot be compared with the base, only held to their ranges.
        if (!board)
            continue;
        EXPECT_GE(board->stage, 1) << record;
        for (const UnitData& unit : board->units)
            EXPECT_TRUE(unit.x >= 0 && unit.x < 5 && unit.y >= 0 && unit.y < 7) << record;
    }
    // The echo level outlives this test, so it is set again for the tests that follow.
    Engine::Log::SetEchoLevel(Engine::Log::Level::Info);
}

TEST_F(BoardSaveRecordTest, CompactingMovesUnitsToTheLowestFreeCell) {
    // A unit in the spawn row over an empty column reaches the bottom; a stack keeps its order.
    std::vector<UnitData> units{
        {U::Block, 1, 0, 0}, {U::Block, 2, 3, 2}, {U::Block, 3, 3, 4}, {U::Chest, 0, 4, 6}};
    // In column 3 the level 3 block was the lower one and lands on row 6, with the level 2 block
    // above it on row 5. The result is ordered by row from the bottom, then by column, not in the
    // input's order.
    EXPECT_EQ(BoardSaveRecord::CompactUnits(units, 5, 7),
              (std::vector<UnitData>{
                  {U::Block, 1, 0, 6}, {U::Block, 3, 3, 6}, {U::Chest, 0, 4, 6}, {U::Block, 2, 3, 5}}));
}

TEST_F(BoardSaveRecordTest, ABoardIsWrittenAndReadBack) {
    Board board;
    FakeUnit& falling = board.Put(U::Block, 3, 2, 1);
    board.Put(U::Coin, 1, 0, 3);
    board.Put(U::Coin, 2, 4, 6);
    board.Put(U::Block, 5, 1, 6);
    // Naming the falling unit as current takes it out of the list of units and gives it a field of
    // its own.
    board.model.currUnit = &falling;

    BoardRecord values;
    values.stage = 2;
    values.goal = 7;
    values.mergeCount = 3;
    values.userLevel = 4;
    values.score = 40;
    values.queue = {{U::Block, 2}};
    values.guestId = 9;
    values.reviveCount = -1;
    std::string text = BoardSaveRecord::Format(BoardSaveRecord::FromModel(board.model, values));
    // The units keep the order they were put on the board and the rows they were at; falling and
    // sorting happen only on reading. The empty field is the goal unit, as no block has reached
    // level 7, and the -1 revives are written as they are.
    EXPECT_EQ(text, "style?|2|7|3|4|40|0;3:2:1|-11;1:0:3,-11;2:4:6,0;5:1:6||0:2|9|-1");

    std::optional<SavedBoard> back = BoardSaveRecord::Parse(text, 5, 7);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stage, 2);
    EXPECT_EQ(back->score, 40);
    // The falling level 3 block comes back without its cell, ahead of the block that was already
    // queued.
    EXPECT_EQ(back->queue, (std::vector<UnitData>{{U::Block, 3}, {U::Block, 2}}));
    EXPECT_EQ(back->units,
              (std::vector<UnitData>{{U::Coin, 1, 0, 6}, {U::Block, 5, 1, 6}, {U::Coin, 2, 4, 6}}));
    EXPECT_FALSE(back->cleared);
}

TEST_F(BoardSaveRecordTest, ItemVariantsAndTheGoalBlock) {
    Board board;
    FakeUnit& goal = board.Put(U::Block, 7, 0, 6);
    FakeUnit& victim = board.Put(U::Block, 2, 1, 6);
    FakeUnit& target = board.Put(U::Block, 4, 2, 6);
    board.Put(U::Block, 7, 3, 6);
    FakeUnit& falling = board.Put(U::Block, 1, 2, 2);
    board.model.currUnit = &falling;
    // Setting the falling unit aside takes it off the board, yet the record below must still carry
    // it as the current unit.
    board.model.EnterItemMode(ProductItemType::bomb);
    board.model.SetKeepedUnit();

    BoardRecord values;
    values.goal = 7;
    std::vector<UnitRef> victims{&victim};
    BoardRecord bombed = BoardSaveRecord::FromModel(board.model, values, victims);
    EXPECT_EQ(bombed.currentUnit, (UnitData{U::Block, 1, 2, 2}));
    // Two blocks stand at the goal level 7. The first becomes the goal unit and the second stays
    // among the ordinary units.
    EXPECT_EQ(bombed.goalUnit, (UnitData{U::Block, 7, 0, 6}));
    EXPECT_EQ(bombed.units, (std::vector<UnitData>{{U::Block, 4, 2, 6}, {U::Block, 7, 3, 6}}));

    BoardRecord raised = BoardSaveRecord::FromModel(board.model, values, {}, &target);
    // No victims are passed this time, so the level 2 block is back at index 0 and the target is
    // at index 1. Its level is raised from 4 to 5 in the record only; the unit on the board keeps
    // 4.
    EXPECT_EQ(raised.units[1], (UnitData{U::Block, 5, 2, 6}));
    EXPECT_EQ(target.level, 4);
    EXPECT_EQ(BoardSaveRecord::UnitToken(goal.ToUnitData(), true), "0;8:0:6");
}

TEST_F(BoardSaveRecordTest, TheStoredRecordIsEncipheredAndUnreadableTextReadsEmpty) {
    GameData& data = GameData::instance();
    EXPECT_EQ(data.GetGameData(), "");
    data.SetGameData(BoardSaveRecord::FIRST_RUN_RECORD);
    EXPECT_EQ(data.GetGameData(), BoardSaveRecord::FIRST_RUN_RECORD);
    // Reads beneath GameData, to see the text that is really stored.
    std::string stored = Engine::Preferences::GetString("_GAMEDATA");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("style?"), std::string::npos);

    Korvo::EncryptedPrefs::SetString("_GAMEDATA", "not cipher text");  // tagged, but not enciphered
    EXPECT_EQ(data.GetGameData(), "");
    Engine::Preferences::SetString("_GAMEDATA", stored + "x");  // tag no longer matches
    EXPECT_EQ(data.GetGameData(), "");
    // The store does not check the record's form, so this short text is enough to give
    // ClearGameData something to remove.
    data.SetGameData("style?|1");
    data.ClearGameData();
    EXPECT_EQ(data.GetGameData(), "");
}

}  // namespace
}  // namespace Tallyplunk

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestFolder.h"
#include "tools/soak/SoakPlanner.h"
#include "tools/soak/SoakRun.h"

namespace {

/// A short slice of the soak run: a few seeds, a few minutes of game time each, over the real
/// game with restarts, careless input and both states of the cash-reward service.
class SoakSlice : public ::testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override {
        folder = Engine::Test::TestFolder("tallyplunk-soak-slice");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
};

TEST_P(SoakSlice, PlaysMinutesWithoutGettingStuckOrGoingWrong) {
    Tools::Soak::SoakOptions options;
    options.seed = GetParam();
    // Under a game minute each keeps the slice short under the sanitizers; short segments
    // still restart the game over its data a few times.
    options.gameHours = 0.75 / 60.0;
    options.segmentActions = 90;
    options.dataFolder = folder;
    const Tools::Soak::SoakSummary summary = Tools::Soak::SoakRun(options).Run();
    EXPECT_EQ(summary.failures, 0) << summary.failure;
    EXPECT_GE(summary.gameHours, options.gameHours);
    EXPECT_GT(summary.actions, 0u);
    EXPECT_GE(summary.maxStage, 1);
    RecordProperty("summary", summary.ToJson().dump());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSlice, ::testing::Values(1u, 2u, 3u));

/// A board for the greedy player's model: rows of levels from the top of the stack down to
/// the bottom row, one string of five digits a row ('.' empty, 'r' a raise-top).
Tools::Soak::PlannedBoard Board(int goal, const std::vector<std::string>& rowsToBottom) {
    using Tools::Soak::PlannedBoard;
    PlannedBoard board(goal);
    const int top = PlannedBoard::bottomRow - static_cast<int>(rowsToBottom.size()) + 1;
    for (std::size_t r = 0; r < rowsToBottom.size(); ++r)
        for (int x = 0; x < PlannedBoard::columns; ++x) {
            const char c = rowsToBottom[r][static_cast<std::size_t>(x)];
            if (c != '.')
                board.Put(x, top + static_cast<int>(r), c == 'r' ? PlannedBoard::raiseTop : c - '0');
        }
    return board;
}

// The model must settle a drop as the board does, or the greedy player plans on a board
// that is not there.
TEST(SoakPlanner, SettlesADropAsTheBoardDoes) {
    struct Case {
        const char* what;
        int goal;
        std::vector<std::string> rows;
        int column, level;
        int highest, empty;
    };
    const std::vector<Case> cases{
        {"one equal below: one level up", 9, {"2....", "5...."}, 0, 2, 5, 33},
        {"a merge that makes a new pair goes on", 9, {"2....", "34..."}, 0, 2, 5, 34},
        {"equal blocks left and right: two levels up", 9, {"3.3.."}, 1, 3, 5, 34},
        {"left, right and below: three levels up", 9, {"3.3..", "131.."}, 1, 3, 6, 32},
        {"never above the goal", 6, {"5.5..", "5.5.."}, 1, 5, 6, 32},
        {"a raise-top lifts the block landing on it", 9, {"r...."}, 0, 3, 4, 34},
        {"no merge: the block just lands", 9, {"2...."}, 0, 3, 3, 33},
    };
    for (const Case& c : cases) {
        Tools::Soak::PlannedBoard board = Board(c.goal, c.rows);
        ASSERT_TRUE(board.Drop(c.column, c.level)) << c.what;
        EXPECT_EQ(board.Highest(), c.highest) << c.what;
        EXPECT_EQ(board.Empty(), c.empty) << c.what;
    }
    Tools::Soak::PlannedBoard full =
        Board(9, {"1....", "2....", "3....", "4....", "5....", "6....", "7...."});
    EXPECT_FALSE(full.Drop(0, 2)) << "a full column takes no drop";
}

TEST(SoakPlanner, ChoosesTheColumnThatServesTheGoal) {
    struct Case {
        const char* what;
        int goal;
        std::vector<std::string> rows;
        int current;
        std::optional<int> next;
        std::vector<int> reachable;
        // The column it must choose, or else (-1) the one it must not.
        int expected, avoided;
    };
    const std::vector<Case> cases{
        {"the drop that makes the goal", 6, {"1.254"}, 5, std::nullopt, {0, 1, 2, 3, 4}, 3, -1},
        {"only where the block can be slid to", 9, {"2.3.1"}, 3, std::nullopt, {0, 1}, 1, -1},
        {"keeps the gap the next block closes on both sides", 9, {"3.3.."}, 1, 3, {0, 1, 2, 3, 4}, -1, 1},
    };
    for (const Case& c : cases) {
        const std::optional<int> chosen =
            Tools::Soak::BestColumn(Board(c.goal, c.rows), c.current, c.next, c.reachable);
        ASSERT_TRUE(chosen.has_value()) << c.what;
        if (c.expected >= 0)
            EXPECT_EQ(*chosen, c.expected) << c.what;
        else
            EXPECT_NE(*chosen, c.avoided) << c.what;
    }
}

}  // namespace

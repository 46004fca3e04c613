/*
 * Plays whole games from saved boards and checks where the units, stage, score, coins and shuffles
 * end up. Each case stores its record, enters the game, hands its steps one by one to `Step`, and
 * compares a last `state` answer with the case's values. `Step` passes a step to the driver as it
 * stands, unless it is one of three words it handles itself by calling the game panel or
 * restarting the run. Every step settles before the next, so steps and checks meet a board at
 * rest.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/ProductInfo.h"
#include "game/core/startup/Game.h"
#include "game/core/units/UnitBase.h"
#include "platform/scene/Scene.h"
#include "tests/play/PlaySession.h"

namespace Tallyplunk::Play {
namespace {

// A board full but for the top three cells of its last column, in a pattern of levels 1 and 2
// in which no two neighbours are equal; blocks of levels 3, 4 and 3 fill the gap unmerged.
constexpr const char* kFullBoard =
    "style?|1|6|0|1|50|0;3:4:0|0;2:0:1,0;1:1:1,0;2:2:1,0;1:3:1,0;1:0:2,0;2:1:2,0;1:2:2,0;2:3:2,0;2:0:3,0;"
    "1:1:3,0;2:2:3,0;1:3:3,0;1:0:4,0;2:1:4,0;1:2:4,0;2:3:4,0;1:4:4,0;2:0:5,0;1:1:5,0;2:2:5,0;1:3:5,0;2:4:"
    "5,0;1:0:6,0;2:1:6,0;1:2:6,0;2:3:6,0;1:4:6,0;2:0:7,0;1:1:7,0;2:2:7,0;1:3:7,0;2:4:7||0:4,0:3|3|0";

/// Whole games on the driver's machinery: a saved board, the player's moves, and where the
/// board, the score and the counters end up.
class WholeGamePlay : public PlaySession {
protected:
    // Looks the panel up afresh on each call: a restart replaces the session, so a reference must
    // not be kept across steps. The game must have been entered first.
    static PanelGame& Board() {
        auto* game = Engine::SceneManager::FindObjectOfType<PanelGame>();
        EXPECT_NE(game, nullptr);
        return *game;
    }
    /// The board's units as "type:level@x,y", sorted, the falling unit left out.
    static std::vector<std::string> Units(const Json& state) {
        std::vector<std::string> out;
        for (const Json& unit : state["board"]["units"])
            out.push_back(std::to_string(unit[0].get<int>()) + ":" + std::to_string(unit[1].get<int>()) +
                          "@" + std::to_string(unit[2].get<int>()) + "," +
                          std::to_string(unit[3].get<int>()));
        // The order is that of the text, so level counts before column: "0:2@1,7" comes before
        // "0:3@0,7". Expected lists must be written in this order, since the vectors are compared
        // element by element.
        std::sort(out.begin(), out.end());
        return out;
    }
    /// What the item screen does for a confirmed shuffle: the falling unit is set aside and
    /// the board is told which unit was picked.
    static void Shuffle() {
        PanelGame& game = Board();
        game.model->EnterItemMode(ProductItemType::levelUp);
        game.model->SetKeepedUnit();
        // Takes the first unit as the picked one, so a shuffle case needs a record with at least
        // one unit.
        game.OnClose_PanelItemUse(UnitBase::From(game.model->units.front()));
    }
    void Step(const std::string& step) {
        if (step == "shuffle") {
            Shuffle();
        } else if (step == "revive") {
            // The game-over screen's answer after a paid revive.
            Board().OnClose_PanelGameOver(true);
        } else if (step == "restart") {
            // Read before the restart, while the old session still exists. `Restart` keeps the
            // data folder, so the second reading can come only from what the game stored.
            const Json before = Run("state");
            Restart();
            const Json after = EnterGame();
            EXPECT_EQ(Units(after), Units(before)) << "the restarted game continues the same board";
            EXPECT_EQ(after["board"]["score"], before["board"]["score"]);
            EXPECT_EQ(after["board"]["current"][1], before["board"]["current"][1]);
        } else {
            // Any other word must be a driver command; `Run` records a failure if the driver does
            // not accept it.
            Run(step);
        }
        Run("settle");
    }
};

TEST_F(WholeGamePlay, SavedBoardsPlayedToTheirEnd) {
    const struct Case {
        const char* name;
        const char* record;
        std::vector<std::string> steps;
        // Expected result of `Units`, in its text order and without the falling block.
        std::vector<std::string> board;
        int stage;
        int score;
        // Coins and shuffles are changes over the steps, while stage and score are final values.
        int coins;
        int shuffles;
    } cases[] = {
        {"equal blocks merge where the block lands",
         "style?|1|6|0|1|0|0;1:0:0|0;1:0:7||0:2,0:2|3|0",
         {"column 0", "column 0", "column 1"},
         {"0:2@1,7", "0:3@0,7"},
         1,
         3,
         0,
         0},
        {"a coin under the dropped block is credited",
         "style?|1|6|0|1|5|0;1:1:0|-11;1:1:7||0:2,0:2|3|0",
         {"column 1"},
         {"0:1@1,7"},
         1,
         5,
         3,
         0},
        {"a shuffle of two blocks swaps them and spends one shuffle",
         "style?|1|6|0|1|7|0;1:2:0|0;2:0:7,0;4:4:7||0:3|3|0",
         {"shuffle"},
         {"0:2@4,7", "0:4@0,7"},
         1,
         7,
         0,
         -1},
        {"a full board ends the game; the revive refused, a new one starts from stage 1",
         kFullBoard,
         {"column 4", "column 4", "column 4", "back"},
         {},
         1,
         0,
         0,
         0},
        {"a revive deals the stage again without its lowest block, and equal blocks meet",
         "style?|1|6|0|1|9|0;3:2:0|0;3:0:7,0;1:1:7,0;3:2:7,0;3:4:7||0:2|3|0",
         {"revive"},
         {"0:3@0,7", "0:3@4,7", "0:4@2,7"},
         1,
         12,
         0,
         0},
        {"a reached goal pays its tip and opens the next stage with the other blocks",
         "style?|1|6|0|1|20|0;5:0:0|0;5:0:7,0;2:3:7||0:1|3|0",
         {"column 0", "press btnClose"},
         {"0:2@3,7"},
         2,
         25,
         10,
         0},
        {"a restart continues the same board",
         "style?|1|6|0|1|4|0;1:3:0|0;2:0:7||0:3,0:4|3|0",
         {"column 3", "restart", "column 1"},
         {"0:1@3,7", "0:2@0,7", "0:3@1,7"},
         1,
         4,
         0,
         0},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            // `SetUp` has already opened a run for the first case. Later ones need a fresh folder,
            // or the stored board and coins of the case before would carry over.
            Close();
            Open();
        }
        first = false;
        // The record has to be stored before Play is pressed, for the board to start from it.
        Saved(c.record);
        Json start = EnterGame();
        ASSERT_TRUE(start["board"].is_object());
        for (const std::string& step : c.steps)
            Step(step);
        Json end = Run("state");
        ASSERT_TRUE(end["board"].is_object());
        // In the full-board case the expected list is empty: the new game has no landed blocks.
        EXPECT_EQ(Units(end), c.board) << end["board"].dump();
        EXPECT_EQ(end["board"]["stage"], c.stage);
        EXPECT_EQ(end["board"]["score"], c.score);
        // Measured against the reading taken before the first step, so the starting balance does
        // not matter: the coin case must gain 3 whatever the run began with.
        EXPECT_EQ(end["coins"].get<int>() - start["coins"].get<int>(), c.coins);
        EXPECT_EQ(end["shuffles"].get<int>() - start["shuffles"].get<int>(), c.shuffles);
        EXPECT_TRUE(end["board"]["consistent"].get<bool>());
        EXPECT_TRUE(end["board"]["canAct"].get<bool>());
        EXPECT_TRUE(Game::isStarted);
        EXPECT_EQ(end["errors"], Json::array());
        // The warnings are not cleared between cases, so one logged in an early case fails this
        // check in every later one too.
        EXPECT_EQ(Logged("parent is null"), 0) << "score and combo pop-ups stand over the board";
    }
}

}  // namespace
}  // namespace Tallyplunk::Play

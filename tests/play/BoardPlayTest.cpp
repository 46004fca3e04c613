/*
 * Plays the game through text commands and compares the JSON state reported afterwards. A test may
 * store a record with Saved before it enters the game, then sends input with Run; "settle" lets
 * the game come to rest so that the next "state" shows the outcome and not a move in progress. The
 * last test also goes past the commands to the live board object and compares the sort keys of its
 * renderers.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/startup/G.h"
#include "game/core/startup/Game.h"
#include "platform/render/DrawList.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "tests/play/PlaySession.h"

namespace Tallyplunk::Play {
namespace {

class BoardPlay : public PlaySession {};

// The first tap after the board has become playable reaches it: the loading panel that
// covered the scene's start has gone by then.
TEST_F(BoardPlay, ColumnTapsDropTheFallingUnitInThatColumn) {
    Saved("style?|1|6|0|1|0|0;1:2:0|||0:1,0:2,0:3|3|0");
    EnterGame();
    // Three different, empty columns, so each unit falls to row 7, the bottom; a column used twice
    // would not give that result.
    for (int column : {0, 4, 1}) {
        SCOPED_TRACE(column);
        Json before = Run("state");
        ASSERT_TRUE(before["board"]["current"].is_array());
        // Read before the tap, since another unit is current once this one has landed.
        const int level = before["board"]["current"][1];
        Run("column " + std::to_string(column));
        Run("settle");
        Json after = Run("state");
        // Searched by value, as the place of the new unit in the list does not matter.
        EXPECT_NE(std::find(after["board"]["units"].begin(), after["board"]["units"].end(),
                            Json::array({0, level, column, 7})),
                  after["board"]["units"].end())
            << after["board"].dump();
        EXPECT_TRUE(after["board"]["consistent"].get<bool>());
    }
}

TEST_F(BoardPlay, ThePauseButtonTheBackKeyAndTheResumeNoticeReachTheBoardOfAStartedGame) {
    Saved("");
    Json game = EnterGame();
    EXPECT_TRUE(Game::isStarted);
    EXPECT_TRUE(G::usePausePanel);
    EXPECT_EQ(game["buttons"], Json::array({"btnPause", "btnUse", "btnUse#2", "btnShop"}));
    // The panel list runs from bottom to top, so its last entry is the one in front.
    auto top = [&] { return Run("state")["panels"].back().get<std::string>(); };
    // Each input, then what is on top once the game waits again; the back key closes the
    // popups and, on the bare board, asks for the pause menu.
    const struct {
        const char* input;
        const char* top;
    } steps[] = {
        {"press btnShop", "shop"}, {"back", "STATIC"}, {"press btnPause", "pause"},
        {"back", "STATIC"},        {"back", "pause"},  {"back", "STATIC"},
    };
    for (const auto& step : steps) {
        Run(step.input);
        Run("settle");
        EXPECT_EQ(top(), step.top) << step.input;
    }
    Korvo::UINavigationController::instance()->ToggleBlockerPanel(true);
    Run("back");
    Run("step 5");
    EXPECT_EQ(top(), "STATIC") << "no pause menu while the input blocker is on";
    Korvo::UINavigationController::instance()->ToggleBlockerPanel(false);
    Run("suspend");
    Run("step 5");
    Run("resume");
    Run("settle");
    EXPECT_EQ(top(), "resume") << "the resume notice brings the board's prompt";
    Run("press btnClose");
    Run("settle");
    EXPECT_EQ(top(), "STATIC");
    EXPECT_EQ(Run("state")["errors"], Json::array());
}

TEST_F(BoardPlay, ASavedBoardThatCannotBeRebuiltIsReportedAndStageOneStarts) {
    const char* records[] = {
        "style?|1|6|zero",                            // does not parse
        "style?|1|6|0|1|0|0;1:2:0|7;1:2:7||0:1|3|0",  // a kind the game lacks
        "style?|1|6|0|1|0|0;1:2:0|0;1:9:7||0:1|3|0",  // a cell off the grid
        "style?|0|6|0|1|0|0;1:2:0|||0:1|3|0",         // a stage below 1
    };
    // The first record runs in the session already open; each later one gets a new session, so the
    // single error counted below belongs to that record alone.
    bool first = true;
    for (const char* record : records) {
        SCOPED_TRACE(record);
        if (!first) {
            Close();
            Open();
        }
        first = false;
        Saved(record);
        Json game = EnterGame();
        ASSERT_TRUE(game["board"].is_object());
        // Three of the records name stage 1 themselves, so this value alone would not show the
        // fallback; the error naming MakeSavedStage does so for all four.
        EXPECT_EQ(game["board"]["stage"], 1);
        EXPECT_EQ(game["board"]["units"], Json::array());
        EXPECT_TRUE(game["board"]["canAct"].get<bool>());
        ASSERT_EQ(game["errors"].size(), 1u);
        EXPECT_NE(game["errors"][0].get<std::string>().find("MakeSavedStage"), std::string::npos);
    }
}

TEST_F(BoardPlay, AFirstGameQuitAndStartedAgainGoesOnWithItsBoard) {
    EnterGame();
    ReadTutorial();
    Json first = Run("state");
    EXPECT_EQ(first["board"]["units"], Json::parse("[[0, 2, 2, 7]]")) << "the first-run board";
    Run("column 0");
    Run("settle");
    const Json before = Run("state");
    ASSERT_EQ(before["board"]["units"].size(), 2u);

    // No record is handed in after this restart, so the board has to come from what the game
    // stored itself.
    Restart();
    const Json after = EnterGame();
    // The rebuilt board may list its units in another order, so both lists are sorted first; the
    // parameter is a copy and leaves the states untouched.
    auto sorted = [](Json units) {
        std::sort(units.begin(), units.end());
        return units;
    };
    EXPECT_EQ(sorted(after["board"]["units"]), sorted(before["board"]["units"]));
    EXPECT_EQ(after["board"]["score"], before["board"]["score"]);
    EXPECT_EQ(after["board"]["current"][1], before["board"]["current"][1]);
    EXPECT_EQ(after["errors"], Json::array());
}

// A board started again after a restart is built in the object slots the first one freed,
// in another order. Its chef, guest and counters must still draw over the backdrop.
TEST_F(BoardPlay, ABoardStartedAgainDrawsItsFiguresAndCountersOverTheBackdrop) {
    Saved("");
    EnterGame();
    for (const char* button : {"btnPause", "btnRestart", "btnYes"}) {
        Run(std::string("press ") + button);
        Run("settle");
    }
    ASSERT_EQ(Run("state")["scene"], "Title");
    EnterGame();

    // Looked up only after the second EnterGame, so that it is the rebuilt board and not the one
    // from before the restart.
    auto* board = Engine::SceneManager::FindObjectOfType<GameEnvironment>();
    ASSERT_NE(board, nullptr);
    Engine::DrawList list;
    const Engine::OrthoCamera camera;
    const Engine::RenderPass pass{list, camera, Engine::Affine2D{}};
    // Gathers the sort keys of the renderers under one named child, lowest first. A missing child
    // gives an empty list, which the assertions below catch before back() or front() is called on
    // it.
    auto keys = [&](const char* group) {
        std::vector<Engine::SortKey> found;
        if (Engine::Entity* at = board->entity().Find(group))
            for (Engine::Renderer* renderer : at->GetComponentsInChildren<Engine::Renderer>())
                found.push_back(renderer->KeyFor(pass));
        std::sort(found.begin(), found.end());
        return found;
    };
    const std::vector<Engine::SortKey> backdrop = keys("Backdrop");
    ASSERT_FALSE(backdrop.empty());
    for (const char* group : {"Chef", "Guest", "Hud"}) {
        const std::vector<Engine::SortKey> front = keys(group);
        ASSERT_FALSE(front.empty()) << group;
        // One comparison covers the whole group: when the highest backdrop key is below the
        // group's lowest, each renderer of the group sorts after the backdrop.
        EXPECT_TRUE(backdrop.back() < front.front()) << group << " is drawn under the backdrop";
    }
}

}  // namespace
}  // namespace Tallyplunk::Play

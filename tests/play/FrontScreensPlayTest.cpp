#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/startup/G.h"
#include "game/core/startup/Game.h"
#include "platform/host/Screen.h"
#include "tests/play/PlaySession.h"

namespace {

using Json = nlohmann::ordered_json;

/// One run of the whole game on the headless host, in a data folder of its own, with the
/// cash-reward service open.
class FrontScreensPlay : public Tallyplunk::Play::PlaySession {
protected:
    FrontScreensPlay() { publisher = "open"; }
};

TEST_F(FrontScreensPlay, SplashMovesOnToTitleAndPlayStartsTheGame) {
    // A player who has seen the walk-through goes straight to the board.
    Run("pref _TUTORIAL__tutorial_show int 1");
    Json splash = Run("state");
    EXPECT_EQ(splash["scene"], "Splash");
    EXPECT_EQ(splash["panels"], Json::array({"STATIC"}));
    EXPECT_TRUE(Has(splash["texts"], "Tallyplunk"));

    Run("settle");
    Json title = Run("state");
    EXPECT_EQ(title["scene"], "Title");
    EXPECT_FALSE(title["blocker"].get<bool>());
    for (const char* button : {"btnPlay", "btnOption", "btnChef", "btnBook"})
        EXPECT_TRUE(Has(title["buttons"], button)) << button;
    // The splash waits its two seconds (120 frames) before the title is loaded.
    EXPECT_GE(title["frame"].get<int>(), 120);

    Run("press btnPlay");
    Run("settle");
    Json game = Run("state");
    EXPECT_EQ(game["scene"], "Game");
    EXPECT_EQ(game["panels"], Json::array({"STATIC"}));
    ASSERT_TRUE(game["board"].is_object());
    EXPECT_EQ(game["board"]["stage"], 1);
    EXPECT_TRUE(game["board"]["canAct"].get<bool>());
    EXPECT_TRUE(game["board"]["consistent"].get<bool>());
    EXPECT_EQ(game["events"].front(), Json::parse(R"(["TITLE_ACTION", {"button": "start"}])"));
    EXPECT_EQ(game["errors"], Json::array());
}

TEST_F(FrontScreensPlay, PlayChoosesBetweenSavedBoardStageSelectionAndNewGame) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        const char* scene;
        bool reportsStart;
    };
    // Each case needs a fresh run; the first is this fixture's own.
    const std::vector<Case> cases = {
        {"saved board wins over stage selection",
         {"record style?|1|6|0", "pref _LAST_CLEARED_GOAL int 10"},
         "Game",
         true},
        {"first skip goal cleared opens stage selection", {"pref _LAST_CLEARED_GOAL int 10"}, "Title", false},
        {"nothing cleared starts a new game", {"pref _LAST_CLEARED_GOAL int 9"}, "Game", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (const std::string& line : c.before)
            Run(line);
        Run("settle");
        Run("state");
        Run("press btnPlay");
        Run("step 30");
        Json after = Run("state");
        EXPECT_EQ(after["scene"], c.scene);
        EXPECT_EQ(!after["events"].empty(), c.reportsStart);
    }
}

TEST_F(FrontScreensPlay, BackKeyOnSplashAndTitleLeavesTheSceneAlone) {
    Run("back");
    EXPECT_EQ(Run("state")["scene"], "Splash");
    EXPECT_FALSE(Engine::Screen::QuitRequested());
    Run("settle");
    Korvo::UINavigationController::instance()->ToggleBlockerPanel(true);
    Run("back");
    EXPECT_FALSE(Engine::Screen::QuitRequested()) << "the back key waits while the input blocker is on";
    Korvo::UINavigationController::instance()->ToggleBlockerPanel(false);
    Run("back");
    Json title = Run("state");
    // The title's row does not allow going back: the application is asked to quit, the scene stays.
    EXPECT_EQ(title["scene"], "Title");
    EXPECT_TRUE(Engine::Screen::QuitRequested());
}

TEST_F(FrontScreensPlay, BackKeyCannotCloseTheLoginWaitingPanel) {
    Run("settle");
    ASSERT_NE(Korvo::UINavigationController::instance()->PushPanel("social_login"), nullptr);
    Run("step 30");
    Run("back");
    Run("step 30");
    Json state = Run("state");
    EXPECT_EQ(state["panels"], Json::array({"STATIC", "social_login"}));
    EXPECT_FALSE(Engine::Screen::QuitRequested());
}

TEST_F(FrontScreensPlay, BoardSceneKeepsItsSceneOnBackAndIgnoresResumeUnderAnAd) {
    Run("settle");
    Run("press btnPlay");
    Run("settle");
    // Whether or not a game is under way, the board's scene neither changes scene nor quits.
    for (bool started : {false, true}) {
        Tallyplunk::Game::isStarted = started;
        Run("back");
        Run("step 30");
        Json after = Run("state");
        EXPECT_EQ(after["scene"], "Game");
        EXPECT_FALSE(Engine::Screen::QuitRequested());
        EXPECT_EQ(after["errors"], Json::array());
    }

    Run("suspend");
    EXPECT_TRUE(Tallyplunk::G::isPaused);
    Tallyplunk::G::isOpenedAds = true;
    Run("resume");
    EXPECT_FALSE(Tallyplunk::G::isPaused);
    Tallyplunk::G::isOpenedAds = false;
}

}  // namespace

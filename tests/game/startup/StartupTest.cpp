/*
 * Checks the engine and game set-up: screen size, frame rate, saved data, the log hook, and the
 * flags that say whether a game is being played. Much of the state is static, in G, Game and
 * Screen, so tests set the flags they need and reset what an earlier case left behind. Error
 * reports are read from the analytics client's recent events, which are emptied by reading; a test
 * therefore reads them once to discard old ones before the step it wants to count.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/layout/UISpan.h"
#include "game/core/data/GameData.h"
#include "game/core/links/ServiceLinks.h"
#include "game/core/social/SocialHelper.h"
#include "game/core/startup/G.h"
#include "game/core/startup/Game.h"
#include "game/core/startup/SceneTitle.h"
#include "platform/host/Screen.h"
#include "platform/publisher/AnalyticsClient.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

class StartupTest : public Testing::GameTest {
protected:
    // Counts the error events and uses them up, so each call covers just what came since the last
    // one.
    static int CustomExceptions() {
        int count = 0;
        for (const auto& record : Engine::AnalyticsClient::TakeRecentEvents())
            if (record.kind == Engine::AnalyticsClient::Kind::Error)
                ++count;
        return count;
    }
};

TEST_F(StartupTest, ScreenWidthIsCutToTheNearestSupportedOne) {
    struct Case {
        int width, height, wantWidth, wantHeight;
    };
    // The width drops to the next supported value strictly below it, and the height follows in
    // proportion. So 1440 by 3200 becomes 1080 by 2400, and 1080 itself goes to 720. For 1081,
    // 2340 * 1080 / 1081 is 2337.8, cut to 2337. At 720 there is nothing lower, so no size is
    // requested.
    const Case cases[] = {{1440, 3200, 1080, 2400},
                          {1000, 2000, 720, 1440},
                          {1080, 2340, 720, 1560},
                          {1081, 2340, 1080, 2337},
                          {720, 1280, 0, 0}};
    for (const Case& c : cases) {
        // Clears the size requested by the previous case, so that the zeros of the last one mean
        // that nothing was requested.
        Engine::Screen::Reset();
        Engine::Screen::SetOutputSize(c.width, c.height);
        G::InitEngineSetting_Mobile_Android();
        EXPECT_EQ(Engine::Screen::requestedWidth(), c.wantWidth) << c.width;
        EXPECT_EQ(Engine::Screen::requestedHeight(), c.wantHeight) << c.width;
    }
}

TEST_F(StartupTest, SetUpRunsOnceAndLoadsTheSavedData) {
    G::InitEngineSetting();
    EXPECT_TRUE(G::isInited);
    EXPECT_EQ(Engine::Screen::targetFrameRate(), 60);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), -2);
    Game::isStarted = true;
    GameData::instance().ResetInGameData();
    EXPECT_FALSE(Game::isStarted) << "the in-game reset clears the running game's flags";
    G::InitEngineSetting();
    EXPECT_TRUE(G::isInited);
    EXPECT_EQ(ServiceLinks::Get().leaderScoreId, SocialAchieveKeys::LEADER_SCORE);
    EXPECT_TRUE(Korvo::UISpan::hasBanner());
    GameData::instance().SetPurchasedNoAds();
    EXPECT_FALSE(Korvo::UISpan::hasBanner()) << "no banner once the no-ads product is owned";
}

TEST_F(StartupTest, LogHookReportsOnlyStaleTouchErrorsOncePerText) {
    G::InitEngineSetting();
    // Discards whatever the set-up itself may have reported.
    CustomExceptions();
    // Each of these two calls meets one condition only: the right text at the wrong level, then
    // the right level with another text.
    G::OnLogMessageReceived("Stale touch 1", "", G::LogType::Warning);
    G::OnLogMessageReceived("Something else", "", G::LogType::Error);
    EXPECT_EQ(CustomExceptions(), 0);
    EXPECT_TRUE(G::logs().empty());

    // The hook is called from another thread here. Joining before the checks makes both calls
    // complete and their effects visible to this thread.
    std::thread worker([] {
        G::OnLogMessageReceived("Stale touch 1", "at x", G::LogType::Error);
        G::OnLogMessageReceived("Stale touch 1", "at x", G::LogType::Error);
    });
    worker.join();
    EXPECT_EQ(CustomExceptions(), 1);
    ASSERT_EQ(G::logs().size(), 1u);
    EXPECT_EQ(G::logs()[0], "Error: Stale touch 1\nat x");

    // Ten new texts after the first make eleven, one more than are kept, so "Stale touch 1" drops
    // out. They also show that exceptions are taken as well as errors.
    for (int i = 2; i <= 11; ++i)
        G::OnLogMessageReceived("Stale touch " + std::to_string(i), "", G::LogType::Exception);
    EXPECT_EQ(G::logs().size(), 10u);
    // Uses up the reports of those ten, so that the next count covers the repeated text alone.
    CustomExceptions();
    G::OnLogMessageReceived("Stale touch 1", "at x", G::LogType::Error);
    EXPECT_EQ(CustomExceptions(), 1) << "the oldest text was forgotten and is reported again";
}

TEST_F(StartupTest, EngineErrorsReachTheHookThroughTheLog) {
    G::InitEngineSetting();
    CustomExceptions();
    // Nothing calls the hook directly here: the set-up has connected it to the engine's log, and
    // one logged error must give exactly one report.
    Engine::Log::Error("Stale touch from the log");
    EXPECT_EQ(CustomExceptions(), 1);
}

TEST_F(StartupTest, SetModeClearsTheSavedBoardOnlyWhenAsked) {
    G::InitEngineSetting();
    GameData::instance().SetGameData("style?|1");
    // The last argument decides about the saved board: false keeps it, true empties it. The stage
    // id is taken over in both cases, -1 included.
    Game::SetMode(GameMode::Default, 2, false);
    EXPECT_EQ(Game::skipStageId, 2);
    EXPECT_EQ(GameData::instance().GetGameData(), "style?|1");
    Game::SetMode(GameMode::Default, -1, true);
    EXPECT_EQ(Game::skipStageId, -1);
    EXPECT_EQ(GameData::instance().GetGameData(), "");
}

TEST_F(StartupTest, PlayingNeedsAStartedGameWithoutPauseOrAdScreen) {
    Game::isStarted = true;
    EXPECT_TRUE(Game::isPlaying());
    G::isOpenedAds = true;
    EXPECT_FALSE(Game::isPlaying());
    // Cleared again before the pause is set, so that each flag is shown to stop play on its own.
    G::isOpenedAds = false;
    G::isPaused = true;
    EXPECT_FALSE(Game::isPlaying());
}

TEST_F(StartupTest, SceneWithoutNavigationControllerStopsItsWake) {
    Engine::Entity& entity = Engine::SceneManager::Active().CreateEntity("Scene");
    // The entity is active, so the component wakes while it is being added. Without a navigation
    // controller it logs the error and stops before the engine set-up, which is why isInited stays
    // false.
    entity.AddComponent<SceneTitle>();
    EXPECT_EQ(CountErrors("No UINavigationController found."), 1);
    EXPECT_FALSE(G::isInited);
}

TEST_F(StartupTest, FirstUnpairedResumeIsSwallowedAndPausesPair) {
    // An inactive entity keeps the component from waking, so only the notices run.
    Engine::Entity& entity = Engine::SceneManager::Active().CreateEntity("Scene");
    entity.SetActive(false);
    SceneTitle& scene = entity.AddComponent<SceneTitle>();
    // A resume with no pause before it, which must not change the paused state. The pause and
    // resume that follow are then taken as a pair.
    scene.OnApplicationPause(false);
    EXPECT_FALSE(G::isFirstLoaded);
    EXPECT_FALSE(G::isPaused);
    scene.OnApplicationPause(true);
    EXPECT_TRUE(G::isPaused);
    scene.OnApplicationPause(false);
    EXPECT_FALSE(G::isPaused);
}

}  // namespace
}  // namespace Tallyplunk

/*
 * Checks when the splash panel moves on: at the end of its wait, or at a tap once a minimum time
 * has passed. Most tests keep the panel inactive and call Tick themselves, so time is counted in
 * ticks of about a tenth of a second; the last one activates it to check the tap subscription.
 * Once the panel has moved on, Tick returns true without adding to elapsed, and the tests use this
 * to tell a tap from an expired wait.
 */
#include <gtest/gtest.h>

#include "framework/ui/fallthrough/FallThroughCatcher.h"
#include "game/screens/front/PanelSplash.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

class PanelSplashTest : public Testing::GameTest {
protected:
    // An inactive entity keeps the panel from starting its own wait: the test ticks it.
    PanelSplash& MakeSplash(float waitDuration, float waitDurationMin) {
        Engine::Entity& entity = Engine::SceneManager::Active().CreateEntity("PanelSplash");
        // Must come before the component is added, so that the component is never on an active
        // entity.
        entity.SetActive(false);
        PanelSplash& splash = entity.AddComponent<PanelSplash>();
        splash.waitDuration = waitDuration;
        splash.waitDurationMin = waitDurationMin;
        return splash;
    }
    // Gives the number of the tick that moved on, counted from 1, or -1 if the limit is reached,
    // so a panel that never moves fails the test instead of hanging it.
    static int TicksUntilMoved(PanelSplash& splash, int limit = 100) {
        for (int tick = 1; tick <= limit; ++tick)
            if (splash.Tick())
                return tick;
        return -1;
    }
};

TEST_F(PanelSplashTest, WithTheDefaultsATapNeverShortensTheWait) {
    PanelSplash& splash = MakeSplash(2.0f, 2.0f);
    for (int tick = 0; tick < 19; ++tick)
        ASSERT_FALSE(splash.Tick());
    // After 19 ticks about 1.9 seconds have passed, still under the minimum of 2, so the tap is
    // ignored.
    splash.OnClick_Screen();
    // Had the tap moved on, the 20th tick would not count any more.
    EXPECT_TRUE(splash.Tick());
    EXPECT_GT(splash.elapsed, 2.0f);
}

TEST_F(PanelSplashTest, TapFromTheMinimumMovesOnOnceAndTheWaitEnds) {
    PanelSplash& splash = MakeSplash(2.0f, 1.0f);
    for (int tick = 0; tick < 5; ++tick)
        splash.Tick();
    splash.OnClick_Screen();
    // Five ticks came before the tap and 15 follow, which makes the full 20 of a 2 second wait.
    EXPECT_EQ(TicksUntilMoved(splash), 15) << "a tap before the minimum is ignored";

    PanelSplash& early = MakeSplash(2.0f, 1.0f);
    // Ten ticks bring the time to the minimum of 1 second, so this tap counts.
    for (int tick = 0; tick < 10; ++tick)
        early.Tick();
    early.OnClick_Screen();
    const float elapsed = early.elapsed;
    EXPECT_TRUE(early.Tick()) << "moved on at the tap";
    EXPECT_EQ(early.elapsed, elapsed) << "and the wait does not count on";
}

TEST_F(PanelSplashTest, TheSplashHearsTapsThroughTheFallThroughCatcherUntilItMovesOn) {
    // A wait of 100 seconds cannot run out during the test, which leaves the tap as the only way
    // on.
    PanelSplash& splash = MakeSplash(100.0f, 0.5f);
    splash.entity().SetActive(true);
    // One frame lets the now active panel start and subscribe to the catcher.
    Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    Korvo::FallThroughCatcher& catcher = Korvo::FallThroughCatcher::instance();
    ASSERT_EQ(catcher.onClick.Count(), 1u);
    catcher.onClick.Raise();
    EXPECT_FALSE(splash.Tick()) << "a tap before the minimum is ignored";
    // Together with the tick just checked, this is about 0.6 seconds, past the minimum of 0.5.
    for (int tick = 0; tick < 5; ++tick)
        splash.Tick();
    catcher.onClick.Raise();
    const float elapsed = splash.elapsed;
    EXPECT_TRUE(splash.Tick()) << "the tap moved on";
    EXPECT_EQ(splash.elapsed, elapsed);
    EXPECT_EQ(catcher.onClick.Count(), 0u) << "moving on ends the subscription";
}

}  // namespace
}  // namespace Tallyplunk

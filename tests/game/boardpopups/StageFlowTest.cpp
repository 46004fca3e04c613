/*
 * Follows the popups at both ends of a stage: the clear panel with its free or tripled reward, and
 * the start banner that is held back during scene loading. The clear panel moves through phases,
 * so the tests wait for the reward choice before they press a button or report a video. Coins are
 * compared with the CLEAR_REWARDS table, and the panel on top of the navigation controller shows
 * which popup has taken over.
 */
#include <gtest/gtest.h>

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/core/startup/Game.h"
#include "game/core/units/UnitLabels.h"
#include "game/screens/board/PanelStageClear.h"
#include "game/screens/board/PanelStageStart.h"
#include "game/screens/commerce/VPanelCompleteBuy.h"
#include "tests/game/boardpopups/BoardPopupTest.h"

namespace Tallyplunk::Testing {
namespace {

class StageFlowTest : public BoardPopupTest {
protected:
    void TearDown() override {
        // The loading flag is static; if a test stopped while it was set, the next stage-start
        // banner would be held back too.
        Game::waitSceneLoaging = false;
        BoardPopupTest::TearDown();
    }
    // Returns null when the push does not yield a clear panel, so callers assert on the pointer
    // before using it.
    PanelStageClear* OpenClear(std::int32_t goal) {
        auto* panel = Open<PanelStageClear>("stage_clear");
        if (panel != nullptr)
            panel->Init(goal, nullptr, nullptr);
        return panel;
    }
    /// Frames until the reward choice shows.
    bool UntilChoice(PanelStageClear& panel) {
        // The choice counts as shown once the phase 2 entity is active, which takes frames to
        // reach after the panel opens.
        return FramesUntil([&] { return Shown(panel.widPhase2); });
    }
};

TEST_F(StageFlowTest, TheClearRewardFollowsTheGoalUpToItsCap) {
    for (const std::int32_t goal : {1, 6, 17, 18, 40}) {
        SCOPED_TRACE(goal);
        TearDown();
        SetUp();
        // Entry 17 is the last one used: goals 18 and 40 both read it, while 1, 6 and 17 read
        // their own.
        const std::int32_t amount = Constants::CLEAR_REWARDS.at(std::min(goal, 17)).amount;
        PanelStageClear* panel = OpenClear(goal);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->reward.amount, amount);
        EXPECT_EQ(panel->lblFreeRewardAmount->text(), std::to_string(amount));
        // The label promises three times the amount, but the button's product keeps the single
        // amount; the tripling is applied when the video completes.
        EXPECT_EQ(panel->lblAdRewardAmount->text(), std::to_string(amount * 3));
        EXPECT_EQ(panel->btnAd->product().amount, amount);
        for (const auto& label : panel->lblLevel)
            EXPECT_EQ(label->text(), UnitLabels::ConvertLevelToLabel(goal));
    }
}

TEST_F(StageFlowTest, ContinuingForFreeCreditsTheRewardShownOnce) {
    GameData& data = GameData::instance();
    const std::int32_t before = data.GetCoin();
    const std::int32_t amount = Constants::CLEAR_REWARDS.at(6).amount;
    PanelStageClear* panel = OpenClear(6);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilChoice(*panel));
    Back();
    Frames(2);
    EXPECT_FALSE(Closed()) << "the back key cannot skip the clear";
    EXPECT_TRUE(Shown(panel->widPhase2));

    panel->OnClick_Close();
    // The second press must not pay again: the balance below has to grow by one reward, not two.
    panel->OnClick_Close();
    EXPECT_TRUE(Shown(panel->widPhase3));
    ASSERT_TRUE(FramesUntil([&] { return Closed(); }));
    EXPECT_EQ(data.GetCoin(), before + amount);
    EXPECT_TRUE(Has("HALVOREN openReward"));
}

TEST_F(StageFlowTest, AWatchedVideoTriplesTheRewardThroughTheCoinRewardPanel) {
    PanelStageClear* panel = OpenClear(6);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilChoice(*panel));
    panel->OnCompleteBuy(false);
    EXPECT_EQ(navigation->topPanelType(), "stage_clear") << "a video not watched changes nothing";

    // Reports the video as watched without playing one; the coin reward panel is already on top
    // when this call returns.
    panel->OnCompleteBuy(true);
    auto* coins = dynamic_cast<VPanelCompleteBuy*>(navigation->topPanel());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(navigation->topPanelType(), "reward_coin");
    EXPECT_EQ(coins->product.type, ProductItemType::coin);
    EXPECT_EQ(coins->product.amount, Constants::CLEAR_REWARDS.at(6).amount * 3);
    EXPECT_TRUE(Shown(panel->widPhase2)) << "the fly-out waits for the reward panel";
    // After the video path this press must not lead to phase 3, or the player could collect the
    // free reward on top of the tripled one.
    panel->OnClick_Close();
    EXPECT_FALSE(Shown(panel->widPhase3)) << "the free reward is no longer on offer";
    EXPECT_FALSE(Has("HALVOREN openReward")) << "the video path makes no cash-reward offer";
}

TEST_F(StageFlowTest, TheBannerWaitsForTheLoadingAndPlaysOnce) {
    // Set before the panel is pushed, so that the banner meets the loading state from its first
    // frame.
    Game::waitSceneLoaging = true;
    auto* panel = Open<PanelStageStart>("stage_start");
    ASSERT_NE(panel, nullptr);
    panel->Init(9);
    // Level 9 is written as 2^9 = 512.
    EXPECT_EQ(panel->lblLevel->text(), "512");
    // Half a second of frames, during which the banner must stay unready; the back key pressed
    // next may not close it either.
    Frames(30);
    EXPECT_FALSE(panel->isReady);
    Back();
    Frames(2);
    EXPECT_FALSE(Closed());

    Game::waitSceneLoaging = false;
    // A single frame after the flag drops is enough for the panel to become ready and start its
    // clip.
    Frames(1);
    EXPECT_TRUE(panel->isReady);
    EXPECT_TRUE(panel->anim->isPlaying());
    ASSERT_TRUE(FramesUntil([&] { return Closed(); }));
    EXPECT_EQ(closedCount, 1);
}

}  // namespace
}  // namespace Tallyplunk::Testing

/*
 * Plays the two level-up popups, the even one whose reward is claimed for free and the odd one
 * whose reward hangs on a video. The tests open a panel, call Init with the level and reward, and
 * let frames run until it has started. They then move it from the level page to the reward page
 * and leave by claiming or declining, with the fixture's result, the events and GameData showing
 * what was granted.
 */
#include <gtest/gtest.h>

#include "game/core/data/GameData.h"
#include "game/screens/board/PanelLevelUp.h"
#include "tests/game/boardpopups/BoardPopupTest.h"

namespace Tallyplunk::Testing {
namespace {

using LevelUpTest = BoardPopupTest;

TEST_F(LevelUpTest, TheBackKeyOnlyTurnsToTheRewardAndTheEvenRewardIsAlwaysClaimed) {
    auto* panel = Open<PanelLevelUpEven>("level_up_even");
    ASSERT_NE(panel, nullptr);
    // Init follows Open because it needs the pushed panel, and precedes the wait so that the texts
    // are set by the time the start step has run.
    panel->Init(4, 7);
    ASSERT_TRUE(UntilOpened());
    EXPECT_TRUE(Shown(panel->widLevel));
    EXPECT_FALSE(Shown(panel->widReward));
    EXPECT_EQ(panel->lblLevel->text(), "4");
    // The reward is a level number shown as a power of two: 7 gives 2^7 = 128. The product id and
    // the close result keep the plain 7.
    EXPECT_EQ(panel->lblRewardLevel->text(), "128");
    EXPECT_EQ(panel->btnAd->product().id, 7);

    // The first press turns from the level to the reward; the second proves that a further press
    // neither closes the popup nor turns it back.
    for (int press = 0; press < 2; ++press) {
        Back();
        Frames(2);
        EXPECT_FALSE(Closed());
        EXPECT_FALSE(Shown(panel->widLevel));
        EXPECT_TRUE(Shown(panel->widReward));
    }
    EXPECT_TRUE(Shown(panel->btnClaimFree));
    EXPECT_FALSE(Shown(panel->btnAd));
    EXPECT_FALSE(Shown(panel->btnNo));
    panel->OnClick_ClaimFree();
    ASSERT_TRUE(FramesUntil([&] { return Closed(); }));
    EXPECT_EQ(result, "7");
    EXPECT_TRUE(Has("LEVELUP_EVEN claim_free"));
}

TEST_F(LevelUpTest, TheOddRewardShowsItsItemAndDecliningOnlyAppliesTheQueue) {
    const struct {
        ChestProduct reward;
        const char* amount;
        const char* sprite;
    } cases[] = {
        {{ProductItemType::coin, 200}, "+200", "SkillCoin"},
        {{ProductItemType::bomb, 1}, "+1", "SkillBomb"},
        {{ProductItemType::levelUp, 2}, "+2", "SkillLevelup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        TearDown();
        SetUp();
        GameData& data = GameData::instance();
        const std::int32_t coins = data.GetCoin();
        const std::int32_t bombs = GameData::instance().HasItem(ProductItemType::bomb);
        // These 30 coins go to the queue, and the popup is expected to apply them on its way out.
        // The balance was read before, so they show up in the final comparison.
        data.IncrCoin(30, true);
        auto* panel = Open<PanelLevelUpOdd>("level_up_odd");
        ASSERT_NE(panel, nullptr);
        panel->Init(5, c.reward);
        ASSERT_TRUE(UntilOpened());
        EXPECT_EQ(panel->lblAmount->text(), c.amount);
        EXPECT_EQ(panel->sprReward->spriteName, c.sprite);
        EXPECT_EQ(panel->btnAd->product().type, c.reward.type);
        EXPECT_EQ(panel->btnAd->product().amount, c.reward.amount);
        EXPECT_EQ(panel->btnAd->completeFeedbackPanelType, "reward_levelup_chest");

        // The first close only brings up the choice between the video and declining;
        // OnClick_Close2 below is the one that declines.
        panel->OnClick_Close();
        EXPECT_TRUE(Shown(panel->btnAd));
        EXPECT_TRUE(Shown(panel->btnNo));
        panel->OnCompleteBuy(false);
        Frames(2);
        EXPECT_FALSE(Closed()) << "a video not watched leaves the reward on offer";
        panel->OnClick_Close2();
        ASSERT_TRUE(FramesUntil([&] { return Closed(); }));
        // In the coin row a reward paid by mistake would give coins + 230 instead of coins + 30.
        EXPECT_EQ(data.GetCoin(), coins + 30) << "only what the queue held";
        EXPECT_EQ(GameData::instance().HasItem(ProductItemType::bomb), bombs);
        EXPECT_TRUE(Has("LEVELUP_ODD close"));
    }
}

}  // namespace
}  // namespace Tallyplunk::Testing

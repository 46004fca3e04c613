/*
 * Checks which buttons the game-over popup offers, what a revive costs and what the popup reports
 * on closing. The tests put coins, used revives and the network state in place first, open the
 * panel through the fixture, wait until its start step has run, and then read or press its
 * buttons. Outcomes come back by two routes: the fixture's result and closed count for the popup
 * itself, GameData and the recorded events for its side effects.
 */
#include <gtest/gtest.h>

#include "game/core/data/GameData.h"
#include "game/screens/board/PanelGameOver.h"
#include "platform/device/Reachability.h"
#include "tests/game/boardpopups/BoardPopupTest.h"

namespace Tallyplunk::Testing {
namespace {

class GameOverTest : public BoardPopupTest {
protected:
    // The offline switch is static and outlives the fixture object, so it is cleared here; the
    // offline row would otherwise still apply to whatever runs next.
    void TearDown() override {
        Engine::Reachability::SetOffline(false);
        BoardPopupTest::TearDown();
    }
};

TEST_F(GameOverTest, RevivesOnOfferFollowTheRevivesUsedAndTheNetwork) {
    const struct {
        const char* name;
        std::int32_t used;
        bool online;
        bool ad, coin, coinOnly, exit;
        std::int32_t price;
    } cases[] = {
        {"first revive online", 0, true, true, true, false, false, 100},
        {"third revive online", 2, true, true, true, false, false, 500},
        {"the last revive is paid in coins", 3, true, false, false, true, false, 1000},
        {"offline: coins only", 0, false, false, false, true, false, 100},
        {"none left", 4, true, false, false, false, true, 1000},
        {"past the cap the last price is read", 6, true, false, false, false, true, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A hand-made TearDown and SetUp give the row a fresh world. The pairs stay balanced,
        // because gtest's own SetUp ran before the first row and its TearDown follows the last.
        TearDown();
        SetUp();
        GameData::instance().ResetReviveCount(c.used);
        Engine::Reachability::SetOffline(!c.online);
        auto* panel = Open<PanelGameOver>("game_over");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(UntilOpened());
        EXPECT_EQ(Shown(panel->btnAd), c.ad);
        EXPECT_EQ(Shown(panel->btnCoin), c.coin);
        EXPECT_EQ(Shown(panel->btnCoinOnly), c.coinOnly);
        EXPECT_EQ(Shown(panel->btnExit), c.exit);
        EXPECT_TRUE(Shown(panel->btnClose));
        // The price is read from the coin-only button even in rows where that button is hidden, so
        // the product has to be filled in whichever button shows.
        EXPECT_EQ(panel->btnCoinOnly->product().price, (Money{MoneyType::coin, c.price}));
        EXPECT_EQ(panel->btnAd->product().price, Money::DEFAULT_PRICE_AD);
    }
}

TEST_F(GameOverTest, APaidReviveReportsTrueAndTheBackKeyFalse) {
    GameData& data = GameData::instance();
    // Adding the difference makes the balance exactly 150 whatever it was; the first price of 100
    // then leaves 50.
    data.IncrCoin(150 - data.GetCoin());
    auto* panel = Open<PanelGameOver>("game_over");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilOpened());
    panel->btnCoin->Click();
    ASSERT_TRUE(FramesUntil([&] { return Closed(); }));
    EXPECT_EQ(result, "True");
    EXPECT_EQ(data.GetCoin(), 50);
    EXPECT_EQ(data.GetReviveCount(), 1);
    EXPECT_TRUE(Has("STAGE_RESULT_FAIL_ACTION revive"));
    EXPECT_TRUE(Has("STAGE_CONTINUE coin"));

    // The second game over of the game asks the second price; the back key gives up.
    closedCount = 0;
    // Open resets only the opened flag. A closed count or result left from the first popup would
    // end the wait below at once.
    result.reset();
    panel = Open<PanelGameOver>("game_over");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilOpened());
    EXPECT_EQ(panel->btnCoin->product().price.amount, 200);
    Back();
    ASSERT_TRUE(FramesUntil([&] { return Closed(); }));
    EXPECT_EQ(result, "False");
    // Still the one revive paid for above; giving up uses none.
    EXPECT_EQ(data.GetReviveCount(), 1);
}

TEST_F(GameOverTest, TooFewCoinsKeepThePanelOpenBehindTheNotEnoughPanel) {
    GameData& data = GameData::instance();
    // One coin short of the first price of 100.
    data.IncrCoin(99 - data.GetCoin());
    auto* panel = Open<PanelGameOver>("game_over");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilOpened());
    panel->btnCoin->Click();
    Frames(3);
    EXPECT_EQ(navigation->topPanelType(), "need_coin");
    EXPECT_FALSE(Closed());
    EXPECT_FALSE(panel->canRevive);
    EXPECT_EQ(data.GetCoin(), 99);
    EXPECT_EQ(data.GetReviveCount(), 0);
}

}  // namespace
}  // namespace Tallyplunk::Testing

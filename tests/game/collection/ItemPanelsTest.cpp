/*
 * Checks the item screen, the item shop and the attendance calendar one panel at a time, without a
 * real board. The item screen gets a fake board in item mode and reports its result through its
 * close delegates, which the fixture collects, so the tests compare the answer with the unit they
 * placed. The shop and the calendar work on the shared GameData, where a grant may happen only
 * once although several paths can complete it. Stocks are emptied before they are measured,
 * because using an item until it fails is also how the tests count it.
 */
#include <gtest/gtest.h>

#include "framework/services/EncryptedPrefs.h"
#include "game/core/data/GameData.h"
#include "game/core/hud/VWidgetUseItem.h"
#include "game/core/startup/Game.h"
#include "game/screens/collection/PanelAttend.h"
#include "game/screens/collection/PanelItemBuy.h"
#include "game/screens/collection/PanelItemUse.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/input/Gestures.h"
#include "tests/game/collection/CollectionTestWorld.h"

namespace Tallyplunk::Testing {
namespace {

/// The item screen over a board of fake units, with what its close delegates received.
class ItemPanelsTest : public CollectionTestWorld {
protected:
    // The order matters: the falling unit must exist before item mode is entered, since that is
    // when it is set aside, and the delegate is added before Init, so an answer given at any time
    // after that is recorded.
    PanelItemUse& OpenItemUse(ProductItemType type) {
        board.model.currUnit = &board.Put(UnitType::Block, 2, 2, 0);
        board.model.EnterItemMode(type);
        PanelItemUse& panel = Open<PanelItemUse>("item_use");
        panel.onClose.Add(
            Engine::EventDelegate::WithParameters(
                Engine::Delegate<void(const std::vector<Engine::EventDelegate::Parameter>&)>::Lambda(
                    [this](const std::vector<Engine::EventDelegate::Parameter>& parameters) {
                        // The first parameter is the picked unit; a cancel passes null, which
                        // would be recorded as an answer too.
                        answers.push_back(parameters.at(0).object.Get());
                    }),
                1, true),
            true);
        panel.Init(board.model);
        return panel;
    }
    /// A tap whose picked object carries the name.
    void TapOn(const std::string& name) {
        // The screen reads the target cell from the name of the picked object, so an entity called
        // "3_5" stands for column 3, row 5.
        Engine::Entity& picked = Engine::Entity::Create(name);
        Engine::Gesture tap;
        tap.kind = Engine::GestureKind::Tap;
        tap.selection = Engine::Ref<Engine::Object>(&picked);
        Engine::Gestures::OnTap().Raise(tap);
        Frames(1);
    }

    Board board;
    // Plain pointers to the board's units, kept for comparison only; one entry is added for each
    // close the delegate hears.
    std::vector<Engine::Object*> answers;
};

TEST_F(ItemPanelsTest, ACellNameIsExactlyTwoDecimalsJoinedByAnUnderscore) {
    // Two numbers of any length are accepted, as in "12_0". A missing part, a third part, letters
    // or trailing characters give no cell rather than a partly read one.
    const struct {
        const char* name;
        std::optional<std::pair<int, int>> cell;
    } cases[] = {{"3_5", std::pair{3, 5}}, {"12_0", std::pair{12, 0}}, {"3_5_1", std::nullopt},
                 {"abc", std::nullopt},    {"a_b", std::nullopt},      {"3_", std::nullopt},
                 {"_5", std::nullopt},     {"3_5x", std::nullopt},     {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(PanelItemUse::ParseCellName(c.name), c.cell) << c.name;
}

TEST_F(ItemPanelsTest, TheBombAnswersTheFirstValidTargetOnceAndIgnoresEverythingElse) {
    // One coin, one chest, one block and one level-up unit, each in its own cell, so that each tap
    // below meets a different case.
    board.Put(UnitType::Coin, 1, 1, 7);
    board.Put(UnitType::Chest, 1, 0, 7);
    FakeUnit& target = board.Put(UnitType::Block, 3, 3, 5);
    board.Put(UnitType::LevelUpTop, 1, 4, 7);
    PanelItemUse& panel = OpenItemUse(ProductItemType::bomb);
    EXPECT_TRUE(board.model.keepedUnit) << "the falling unit is set aside";
    EXPECT_TRUE(panel.btnItemBomb->entity().activeSelf());
    EXPECT_FALSE(panel.btnItemLevelUp->entity().activeSelf());
    EXPECT_TRUE(panel.widItemLevelUpDisabled->entity().activeSelf());
    EXPECT_TRUE(panel.widMessageBomb->entity().activeSelf());
    EXPECT_FALSE(panel.widMessageLevelUp->entity().activeSelf());

    // In order: an empty cell, the coin, the chest, the falling unit's place in row 0, and two
    // names that are not cells. None of them may answer or close the panel.
    for (const char* ignored : {"2_6", "1_7", "0_7", "2_0", "3_5_1", "abc"})
        TapOn(ignored);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Stack(), std::vector<std::string>{"item_use"});

    TapOn("3_5");
    // This cell holds a unit as well, but the screen has already answered, so the tap must not add
    // a second answer.
    TapOn("4_7");
    Frames(5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], &target);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(ItemPanelsTest, AShuffleIsConfirmedByAnyCellAndTheBackKeyCancelsWithItsEvent) {
    FakeUnit& first = board.Put(UnitType::Block, 1, 0, 7);
    board.Put(UnitType::Block, 2, 1, 7);
    PanelItemUse& shuffle = OpenItemUse(ProductItemType::levelUp);
    EXPECT_TRUE(shuffle.widMessageLevelUp->entity().activeSelf());
    // Nothing stands in this cell. A shuffle has no single target, so the tap serves only as a
    // yes.
    TapOn("4_1");
    Frames(5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], &first) << "the list's first unit stands for the confirmation";

    // The first screen has closed, but the model is still in item mode; it has to leave that mode
    // before it can enter it for the bomb.
    board.model.ExitItemMode(true, true);
    board.model.EnterItemMode(ProductItemType::bomb);
    // Opened without the fixture's helper, so that this panel has its own delegate and the answers
    // of the first one stay at one entry.
    PanelItemUse& bomb = Open<PanelItemUse>("item_use");
    bool cancelled = false;
    bomb.onClose.Add(Engine::EventDelegate::WithParameters(
                         Engine::Delegate<void(const std::vector<Engine::EventDelegate::Parameter>&)>::Lambda(
                             [&](const std::vector<Engine::EventDelegate::Parameter>& parameters) {
                                 cancelled = parameters.at(0).object.Get() == nullptr;
                             }),
                         1, true),
                     true);
    bomb.Init(board.model);
    bomb.GoBack();
    Frames(30);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(Sent("INGAME_ACTION cancel_bomb"));
    EXPECT_TRUE(Stack().empty());
    TapOn("0_7");
    EXPECT_EQ(answers.size(), 1u) << "no tap reaches a closed panel";
}

TEST_F(ItemPanelsTest, AnItemBoughtByVideoIsCreditedOnceAtOnceAndAFailedVideoCostsNothing) {
    GameData& data = GameData::instance();
    while (data.UseItem(ProductItemType::bomb)) {
    }
    // Cleared first, so that finding it set at the end shows that the purchase did it.
    Game::passInterstitial = false;
    // The button type knows the panel only through the static openItemBuy hook, which has to be
    // installed before it is called.
    PanelItemBuy::InstallOpener();
    int closed = 0;
    WidgetUseItemN::openItemBuy(ProductInfo(ProductItemType::bomb, 0, 1, Money{}), [&] { ++closed; });
    ASSERT_EQ(Stack(), std::vector<std::string>{"item_buy"});
    Frames(30);
    auto& panel = dynamic_cast<PanelItemBuy&>(*navigation->topPanel());
    EXPECT_EQ(panel.sprReward->spriteName, "SkillBomb");
    EXPECT_EQ(panel.btnAd->product().price, Money::DEFAULT_PRICE_AD);

    // A video that is not watched to its end costs nothing and leaves the panel open.
    panel.btnAd->Click();
    Frames(3);
    // Closing the panels above the shop ends the video early, which counts as not watched.
    CloseAbove(&panel);
    EXPECT_TRUE(Sent("INGAME_ACTION buy_bomb"));
    EXPECT_FALSE(data.HasItem(ProductItemType::bomb));
    EXPECT_EQ(Stack(), std::vector<std::string>{"item_buy"});

    // The second call stands for a completion reported twice; it must neither credit another bomb
    // nor run the close callback again.
    panel.OnCompleteBuy(true);
    panel.OnCompleteBuy(true);
    Frames(5);
    // The first use succeeds and empties the stock, which together with the next check proves a
    // count of one.
    EXPECT_TRUE(data.UseItem(ProductItemType::bomb));
    EXPECT_FALSE(data.HasItem(ProductItemType::bomb)) << "exactly one bomb";
    EXPECT_TRUE(Game::passInterstitial);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemPanelsTest, TheCalendarQueuesTheDayAndGrantsItOnceFreeOrTwiceAfterAVideo) {
    GameData& data = GameData::instance();
    const struct {
        std::int32_t day;
        bool video;
        std::int32_t coins, bombs, shuffles;
    } cases[] = {{3, false, 300, 0, 0}, {7, true, 0, 6, 6}, {1, true, 400, 0, 0}};
    // A day without a video pays its reward once, a day with one pays it twice: day 7 holds 3
    // bombs and 3 shuffles, so its video case expects 6 of each, and day 1 reaches 400 coins as
    // twice 200.
    for (const auto& c : cases) {
        const std::int32_t coins = data.GetCoin();
        while (data.UseItem(ProductItemType::bomb)) {
        }
        while (data.UseItem(ProductItemType::levelUp)) {
        }
        auto& attend = Open<PanelAttend>("attend");
        attend.Init(c.day, "20250131");
        // The visit date is stored as soon as the calendar is set up, before the reward has been
        // claimed.
        EXPECT_EQ(Korvo::EncryptedPrefs::GetString("_VISIT"), "20250131");
        EXPECT_EQ(data.GetCoin(), coins) << "queued, not yet credited";
        for (std::int32_t day = 1; day <= 7; ++day) {
            const AttendItemCol& column = *attend.items[static_cast<std::size_t>(day - 1)];
            // Days before today show as claimed, today as opened and later days as locked, so just
            // one of the three parts is active in each column. For day 3 that is 2 claimed, 1
            // opened and 4 locked.
            EXPECT_EQ(column.widClaimed->entity().activeSelf(), day < c.day);
            EXPECT_EQ(column.widOpened->entity().activeSelf(), day == c.day);
            EXPECT_EQ(column.widLocked->entity().activeSelf(), day > c.day);
            EXPECT_EQ(column.lblDay.front()->text(), "DAY " + std::to_string(day));
        }
        // Whichever comes first claims the day; the other then does nothing.
        if (c.video) {
            attend.OnCompleteBuy(true);
            attend.OnClick_Close();
        } else {
            attend.OnClick_Close();
            attend.OnCompleteBuy(true);
        }
        Frames(3);
        // The reward panels stand above the calendar and have to go before the stack can become
        // empty.
        CloseAbove(&attend);
        Frames(30);
        EXPECT_TRUE(Stack().empty()) << c.day;
        // Items are counted by using them up, which also leaves both stocks empty; coins are
        // compared with the balance read at the start of the case, because they add up over the
        // loop.
        std::int32_t gotBombs = 0, gotShuffles = 0;
        while (data.UseItem(ProductItemType::bomb))
            ++gotBombs;
        while (data.UseItem(ProductItemType::levelUp))
            ++gotShuffles;
        EXPECT_EQ(data.GetCoin() - coins, c.coins) << c.day;
        EXPECT_EQ(gotBombs, c.bombs) << c.day;
        EXPECT_EQ(gotShuffles, c.shuffles) << c.day;
    }
    auto& attend = Open<PanelAttend>("attend");
    attend.Init(7, "20250201");
    // The last column carries two rewards, so it fills a second amount and a second sprite besides
    // the first pair.
    const AttendItemCol* last = attend.items.back().Get();
    EXPECT_EQ(last->lblAmount.front()->text(), "X3");
    EXPECT_EQ(last->sprReward.front()->spriteName, "SkillLevelup");
    EXPECT_EQ(last->lblAmount2.front()->text(), "X3");
    EXPECT_EQ(last->sprReward2.front()->spriteName, "SkillBomb");
    EXPECT_TRUE(Sent("ATTEND_ACTION close"));
}

}  // namespace
}  // namespace Tallyplunk::Testing

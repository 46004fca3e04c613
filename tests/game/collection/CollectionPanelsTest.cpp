/*
 * Checks the shop and the book against the shared GameData, first through the data lists they
 * build and then through the cells that show them. The tests change the data, open the panel by
 * id, wait until its scroll view has started and read the visible cells back by chef id or level.
 * The wait matters, because the cells are looked up among the list's visible items. Purchases are
 * also followed through the coin balance and the analytics lines that the test world records.
 */
#include <gtest/gtest.h>

#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/screens/collection/BookItem.h"
#include "game/screens/collection/PanelBook.h"
#include "game/screens/collection/PanelShop.h"
#include "game/screens/collection/ShopChefItem.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/widgets/text/UILabel.h"
#include "tests/game/collection/CollectionTestWorld.h"

namespace Tallyplunk::Testing {
namespace {

using CollectionPanelsTest = CollectionTestWorld;

// The shop's list with its column count set from code, as a template sets it.
class ShapedChefList : public ShopChefList {
public:
    // The column count is a member of the list, so a small subclass is enough to try several
    // shapes on one instance.
    void SetColumns(int count) { columns = count; }
};

/// The cells the shop's list shows now, by chef id.
std::map<std::int32_t, ShopChefItemCol*> Cells(ShopChefList& list) {
    std::map<std::int32_t, ShopChefItemCol*> cells;
    for (const auto& item : list.GetVisibleItems())
        if (auto* row = dynamic_cast<ShopChefItem*>(item.Get()))
            for (const auto& cell : row->columns)
                if (cell && cell->entity().activeSelf())
                    cells[cell->unitId] = cell.Get();
    return cells;
}

/// "locked", "normal" or "selected", with "+new" while the new mark shows.
std::string StateOf(const ShopChefItemCol& cell) {
    // The states are tested in this order, so a cell showing both its locked and its selected part
    // would read as locked. A question mark means that none of the three is active.
    std::string state = cell.widLocked->entity().activeSelf()     ? "locked"
                        : cell.widSelected->entity().activeSelf() ? "selected"
                        : cell.widNormal->entity().activeSelf()   ? "normal"
                                                                  : "?";
    if (cell.widNewMark.front()->entity().activeSelf())
        state += "+new";
    return state;
}

TEST_F(CollectionPanelsTest, ChefRowsFillLeftToRightAndTheFocusLandsOneRowOn) {
    Engine::Entity& holder = Engine::Entity::Create("List");
    holder.SetActive(false);
    auto& list = holder.AddComponent<ShapedChefList>();
    // The 15 chefs are cut into rows from the left, and the last row takes the remainder: with 4
    // columns that is 4 + 4 + 4 + 3, so 4 rows with 3 cells in the last. With 16 columns, more
    // than there are chefs, one row of 15 is left and no empty cells are added to its data.
    const struct {
        int columns;
        std::size_t rows;
        std::size_t lastRowCells;
    } shapes[] = {{3, 5, 3}, {4, 4, 3}, {15, 1, 15}, {16, 1, 15}};
    ASSERT_EQ(Constants::CHEF_IDS_WITH_DEFAULT.size(), 15u);
    for (const auto& shape : shapes) {
        list.SetColumns(shape.columns);
        const auto rows = list.GetUnitDataList();
        ASSERT_EQ(rows.size(), shape.rows) << shape.columns;
        const auto& last = dynamic_cast<const ShopChefItem::Data&>(*rows.back());
        EXPECT_EQ(last.columns.size(), shape.lastRowCells);
        EXPECT_EQ(last.columns.back(), 14);
        EXPECT_EQ(last.dataId, static_cast<int>(shape.rows) - 1);
    }
    list.SetColumns(3);
    // With 3 columns the result is the chef's row plus one: 0 is in row 0 and gives 1, 5 is in row
    // 1 and gives 2, and 6 opens row 2 and gives 3.
    EXPECT_EQ(list.FocusIndexOf(0), 1);
    EXPECT_EQ(list.FocusIndexOf(5), 2);
    EXPECT_EQ(list.FocusIndexOf(6), 3);
}

TEST_F(CollectionPanelsTest, PickingAnOwnedChefMovesTheSelectionAndNewMarksLastUntilTheShopCloses) {
    GameData& data = GameData::instance();
    // Adding a chef makes it owned and new but does not select it; the default chef 0 stays
    // selected.
    data.AddChef(3);
    ASSERT_EQ(data.GetSelectedChef(), 0);
    auto& shop = Open<PanelShop>("shop");
    ASSERT_TRUE(FramesUntil([&] { return shop.scrollView->started(); }, 10));
    auto cells = Cells(*shop.scrollView);
    ASSERT_TRUE(cells.count(0) && cells.count(1) && cells.count(3));
    EXPECT_EQ(StateOf(*cells[0]), "selected");
    EXPECT_FALSE(cells[0]->btnAction->isEnabled());
    EXPECT_EQ(StateOf(*cells[3]), "normal+new");
    EXPECT_EQ(StateOf(*cells[1]), "locked");
    EXPECT_EQ(cells[3]->texUnit.front()->spriteName, "Player_003");

    // Calls the handler directly, so the refusal is shown to come from the handler itself and not
    // just from a disabled button.
    cells[1]->OnClick_Action();
    EXPECT_EQ(data.GetSelectedChef(), 0) << "a chef not owned cannot be picked";
    cells[3]->btnAction->onClick.Execute();
    EXPECT_EQ(data.GetSelectedChef(), 3);
    // The cells are looked up again after the pick, so the checks do not rely on pointers taken
    // before the list was refreshed.
    cells = Cells(*shop.scrollView);
    // Selecting a chef does not clear its new mark; that happens when the shop closes, as the
    // second opening below shows.
    EXPECT_EQ(StateOf(*cells[3]), "selected+new");
    EXPECT_FALSE(cells[3]->btnAction->isEnabled());
    EXPECT_EQ(StateOf(*cells[0]), "normal");
    EXPECT_TRUE(cells[0]->btnAction->isEnabled());

    shop.GoBack();
    // Gives the closing panel time to leave the stack before the stack and the list of new chefs
    // are read.
    Frames(30);
    ASSERT_TRUE(Stack().empty());
    EXPECT_TRUE(data.GetNewChefs().empty());
    auto& again = Open<PanelShop>("shop");
    ASSERT_TRUE(FramesUntil([&] { return again.scrollView->started(); }, 10));
    EXPECT_EQ(StateOf(*Cells(*again.scrollView)[3]), "selected");
}

TEST_F(CollectionPanelsTest, ACoinPurchasePaysTheFirstPriceOnceAndTheButtonTakesTheNextPrice) {
    GameData& data = GameData::instance();
    data.IncrCoin(1000);
    // The balance is read after the credit, so the check below measures only what the purchase
    // takes.
    const std::int32_t before = data.GetCoin();
    auto& shop = Open<PanelShop>("shop");
    WidgetProductBuy& coin = *shop.btnCoin;
    EXPECT_EQ(coin.product().type, ProductItemType::chef);
    EXPECT_EQ(coin.product().price, (Money{MoneyType::coin, Constants::CHEF_PRICES.front()}));
    EXPECT_EQ(shop.btnAd->product().amount, 150);
    EXPECT_EQ(shop.btnAd->product().price.type, MoneyType::ad);

    coin.Click();
    Frames(3);
    EXPECT_EQ(data.GetCoin(), before - Constants::CHEF_PRICES.front());
    EXPECT_TRUE(Sent("SHOP_ACTION gatcha"));
    EXPECT_TRUE(Sent("use coin 200"));
    EXPECT_TRUE(Sent("buy chef 1 shop"));
    // Once the completion panel is over, the button offers the next chef at today's price.
    CloseAbove(&shop);
    ASSERT_FALSE(coin.isWaitingBuy());
    EXPECT_EQ(coin.product().price.amount, data.GetChefUnlockPrice());

    // With all chefs owned, completing a draw has to refresh the button to disabled, since no next
    // product can be offered.
    for (std::int32_t id : Constants::CHEF_IDS)
        data.AddChef(id);
    shop.OnCompleteGatcha(true);
    EXPECT_FALSE(coin.isEnabled()) << "no chef is left to buy";
}

TEST_F(CollectionPanelsTest, TheBookCountsEveryLevelMadeAndLocksTheNext) {
    GameData& data = GameData::instance();
    // Level 1 is made three times, level 3 once and level 5 twice, while levels 2 and 4 are
    // skipped. They still get unlocked entries with a count of 0, because 5 is the highest level
    // made.
    for (std::int32_t level : {1, 1, 1, 3, 5, 5})
        data.AddEarnedUnit(level);
    const auto entries = BookList::GetBookDataList();
    // Five entries for levels 1 to 5 and one locked entry for level 6.
    ASSERT_EQ(entries.size(), 6u);
    const std::int32_t counts[] = {3, 0, 1, 0, 2};
    for (std::int32_t level = 1; level <= 5; ++level) {
        const auto& entry =
            dynamic_cast<const BookItem::Data&>(*entries[static_cast<std::size_t>(level - 1)]);
        EXPECT_EQ(entry.dataId, level - 1);
        EXPECT_EQ(entry.level, level);
        EXPECT_EQ(entry.count, counts[level - 1]) << level;
        EXPECT_FALSE(entry.locked);
    }
    const auto& next = dynamic_cast<const BookItem::Data&>(*entries.back());
    EXPECT_EQ(next.dataId, 5);
    EXPECT_EQ(next.level, 6);
    EXPECT_TRUE(next.locked);

    auto& book = Open<PanelBook>("book");
    ASSERT_TRUE(FramesUntil([&] { return book.scrollView->started(); }, 10));
    std::map<int, BookItem*> rows;
    // An item without data has no level to be filed under, so it is passed over.
    for (const auto& item : book.scrollView->GetVisibleItems())
        if (auto* row = dynamic_cast<BookItem*>(item.Get()); row != nullptr && row->realData != nullptr)
            rows[row->realData->level] = row;
    ASSERT_TRUE(rows.count(1) && rows.count(6));
    EXPECT_TRUE(rows[1]->widNormal->entity().activeSelf());
    // The label shows two to the power of the level, not the level: level 1 reads 2 and level 5
    // reads 32. The sprite name, in contrast, uses the level itself.
    EXPECT_EQ(rows[1]->lblLevel->text(), "2");
    EXPECT_EQ(rows[1]->lblCount->text(), "3");
    EXPECT_EQ(rows[5]->lblLevel->text(), "32");
    EXPECT_EQ(rows[5]->texUnit->spriteName, "Crate_005");
    EXPECT_TRUE(rows[6]->widLocked->entity().activeSelf());
    EXPECT_FALSE(rows[6]->widNormal->entity().activeSelf());
}

}  // namespace
}  // namespace Tallyplunk::Testing

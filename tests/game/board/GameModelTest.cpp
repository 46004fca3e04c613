/*
 * Exercises the board model on small boards built with Board::Put, which places fake units and
 * registers them with the model. Rows count from 0, the spawn row, at the top down to 6 at the
 * bottom. A cell holds the hash of its unit, 0 when it is empty, and lookups resolve that hash to
 * a unit. Units are held through handles, so the tests also cover units that were released to
 * their pool or destroyed while the model still lists them. Many calls take a flag that lets a
 * block pass through coins and chests.
 */
#include <algorithm>

#include "game/core/board/GameModel.h"
#include "game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

using Testing::Board;
using Testing::FakeUnit;

class GameModelTest : public Testing::GameTest {};

TEST_F(GameModelTest, CellsFromPositionsRoundTheRemainderFirst) {
    BoardGeometry geometry;  // 5 × 7, cell size 1
    struct Case {
        float x;
        std::int32_t column;
    };
    // The remainder within the cell is rounded to a whole number, then compared with half a cell.
    // For 2.5 the remainder 0.5 rounds to 0 and the column stays 2; for 2.6 it rounds to 1 and the
    // column becomes 3.
    for (Case c : {Case{2.4f, 2}, Case{2.5f, 2}, Case{2.6f, 3}, Case{0.0f, 0}, Case{4.0f, 4}})
        EXPECT_EQ(geometry.GetGridX(c.x), c.column) << c.x;
    EXPECT_EQ(geometry.GetGridY(6.0f, false), 0);
    EXPECT_EQ(geometry.GetGridY(0.0f, false), 6);
    // Height 2.2 lies between row 4 (height 2) and row 3 (height 3). Without the flag the nearer
    // row 4 is given; with it, the row above.
    EXPECT_EQ(geometry.GetGridY(2.2f, false), 4);
    EXPECT_EQ(geometry.GetGridY(2.2f, true), 3);
    EXPECT_FLOAT_EQ(geometry.GetRealY(0), 6.0f);

    BoardGeometry wide{5, 7, 2.0f};
    EXPECT_EQ(wide.GetGridX(4.4f), 2);  // remainder 0.4 rounds to 0, below half a cell
    // Dividing first would give 4.9 / 2 = 2.45 and so column 2. Rounding the remainder on its own
    // is what makes it 3.
    EXPECT_EQ(wide.GetGridX(4.9f), 3);  // remainder 0.9 rounds to 1: not below half a cell
    EXPECT_EQ(wide.GetGridX(5.6f), 3);  // remainder 1.6 rounds to 2
}

TEST_F(GameModelTest, FirstSpawnColumnIsTheCentreAndLookupsOutsideGiveNothing) {
    Board board;
    EXPECT_EQ(board.model.centerCol, 2);
    EXPECT_EQ(board.model.lastCol, 2);
    EXPECT_EQ(board.model.GetCell(-1, 3), -1);
    EXPECT_EQ(board.model.GetCell(5, 3), -1);
    EXPECT_EQ(board.model.GetCell(0, 7), -1);
    EXPECT_FALSE(board.model.GetUnit(9, 9));
    // Reading outside the grid gives -1, but writing there throws.
    EXPECT_THROW(board.model.SetCell(0, 8, 1), std::out_of_range);
    FakeUnit& block = board.Put(UnitType::Block, 3, 1, 6);
    EXPECT_EQ(board.model.GetUnit(1, 6).Get(), &block);
    // 0 marks an empty cell, so it must not resolve to a unit.
    EXPECT_FALSE(board.model.GetUnitByHash(0));
}

TEST_F(GameModelTest, DragLimitsLetBlocksPassCoinsAndChests) {
    Board board;
    board.Put(UnitType::Coin, 1, 1, 1);
    board.Put(UnitType::Block, 2, 3, 1);
    FakeUnit& falling = board.Put(UnitType::Block, 1, 2, 0);  // in the spawn row: judged by row 1

    // The coin in column 1 blocks the way left until passing is allowed; then both columns 1 and 0
    // are open. The block in column 3 stops the unit either way.
    EXPECT_EQ(board.model.GetLeftSpace(2, 0, false), 0);
    EXPECT_EQ(board.model.GetLeftSpace(2, 0, true), 2);
    EXPECT_EQ(board.model.GetRightSpace(2, 0, true), 0);
    // Limits are world positions, not counts of free cells: 0.0 is column 0, and 2.0 is the unit's
    // own column.
    EXPECT_FLOAT_EQ(board.model.GetLeftLimit(falling, true), 0.0f);
    EXPECT_FLOAT_EQ(board.model.GetRightLimit(falling, true), 2.0f);

    // On its way into row 1 the unit is judged by row 1 too; halfway into row 2 by row 2.
    board.Put(UnitType::Block, 1, 0, 2);
    falling.y = 1;
    // Row 1 lies at height 5, so this puts the unit at 4.5. Row 2 has a block in column 0, which
    // moves the left limit to column 1.
    falling.position.y = board.model.GetRealY(1) - 0.5f;
    EXPECT_FLOAT_EQ(board.model.GetLeftLimit(falling, true), 1.0f);
}

TEST_F(GameModelTest, LandingRowPassesThroughCoinsOnlyWhenAsked) {
    Board board;
    board.Put(UnitType::Block, 4, 2, 6);
    board.Put(UnitType::Chest, 1, 2, 5);
    FakeUnit& falling = board.Put(UnitType::Block, 1, 2, 1);
    // Without passing, the unit stops on the chest at row 5 and so lands on row 4. With passing,
    // the chest gives way and the block at row 6 leaves row 5. An empty column gives the bottom
    // row.
    EXPECT_EQ(board.model.GetBottom(2, 1, falling.hash, false), 4);
    EXPECT_EQ(board.model.GetBottom(2, 1, falling.hash, true), 5);
    EXPECT_EQ(board.model.GetBottom(0, 1, falling.hash, true), 6);
    // Its own cell does not stop it.
    EXPECT_EQ(board.model.GetBottom(2, 0, falling.hash, false), 4);
}

TEST_F(GameModelTest, ColumnsWithRoomAndTheFullBoard) {
    Board board;
    for (std::int32_t x = 0; x < 5; ++x)
        board.Put(x == 3 ? UnitType::Coin : UnitType::Block, 1, x, 1);
    // A coin on top leaves room for the full-board test but not for the next spawn.
    EXPECT_FALSE(board.model.CheckDead());
    EXPECT_EQ(board.model.GetEmptyCols(true), std::vector<std::int32_t>{3});
    EXPECT_EQ(board.model.GetEmptyCol(2, false), -1);
    // The preferred column 0 is taken, so the search turns to column 3, the only one with room.
    EXPECT_EQ(board.model.GetEmptyCol(0, true), 3);
    EXPECT_EQ(board.model.GetEmptyColForItem(false), -1);

    Board full;
    // Row 1 alone decides: the board counts as full although every row below it is empty.
    full.FillRow(1);
    EXPECT_TRUE(full.model.CheckDead());
}

TEST_F(GameModelTest, ItemColumnsNeedTwoFreeTopRows) {
    Board board;
    for (std::int32_t x = 0; x < 5; ++x)
        if (x != 4)
            board.Put(UnitType::Block, 1, x, 1);
    board.Put(UnitType::Block, 1, 4, 2);
    // Column 4 has room but its second row is taken.
    EXPECT_EQ(board.model.GetEmptyColForItem(true), -1);
    EXPECT_EQ(board.model.GetEmptyColForItem(false), 4);
    EXPECT_EQ(board.model.GetEmptyCol(4, false), 4);

    Board open;
    open.Put(UnitType::Block, 1, 1, 2);
    // Several columns qualify and the choice may differ from call to call, so the test draws
    // repeatedly and checks only that column 1, taken at row 2, is never given.
    for (int draw = 0; draw < 20; ++draw) {
        std::int32_t col = open.model.GetEmptyColForItem(true);
        EXPECT_TRUE(col >= 0 && col < 5 && col != 1) << col;
    }
}

TEST_F(GameModelTest, ActionIdsAreRenumberedFromTheLatestActor) {
    Board board;
    FakeUnit& a = board.Put(UnitType::Block, 1, 0, 6);
    FakeUnit& b = board.Put(UnitType::Block, 2, 1, 6);
    FakeUnit& c = board.Put(UnitType::Coin, 1, 2, 6);
    b.IncrActionId();  // acted last
    a.orderId = 42;
    board.model.CalcActionIds();
    // The latest actor gets 0 and older ones count upward. The coin was put down after the first
    // block, so it comes before it. The order id is left alone.
    EXPECT_EQ(b.actionId, 0);
    EXPECT_EQ(c.actionId, 1);
    EXPECT_EQ(a.actionId, 2);
    EXPECT_EQ(a.orderId, 42);
    EXPECT_EQ(UnitStamps::ACTION_ID(), 4);
}

TEST_F(GameModelTest, DrawingOrderFollowsCellsAndPutsTheTopUnitLast) {
    Board board;
    FakeUnit& low = board.Put(UnitType::Block, 1, 0, 6);
    FakeUnit& high = board.Put(UnitType::Block, 1, 4, 2);
    FakeUnit& falling = board.Put(UnitType::Block, 1, 2, 0);
    FakeUnit leaving(UnitType::Block, 3, 1, 5);
    leaving.moving = true;
    FakeUnit gone(UnitType::Block, 3, 3, 5);
    board.model.removedUnits = {&leaving, &gone};

    board.model.ReorderUnits(&falling, true);
    // Numbers run from the upper rows to the lower: row 2 gets 1, row 5 gets 2 and row 6 gets 3.
    // The falling unit in row 0 would come first by its cell, but it is passed as the top unit and
    // so takes 4. A removed unit counts while it still moves.
    EXPECT_EQ(falling.sortingOrder, 4);  // above every other
    EXPECT_EQ(high.sortingOrder, 1);
    EXPECT_EQ(leaving.sortingOrder, 2);
    EXPECT_EQ(low.sortingOrder, 3);
    EXPECT_EQ(gone.sortingOrder, 0);  // not moving: left out
}

TEST_F(GameModelTest, RemovingUnitsKeepsBlocksButTheFirstGoalBlock) {
    Board board;
    FakeUnit& first = board.Put(UnitType::Block, 6, 0, 6);
    board.Put(UnitType::Coin, 2, 1, 6);
    board.Put(UnitType::Block, 6, 2, 6);
    board.Put(UnitType::Block, 0, 3, 6);
    board.Put(UnitType::Block, 4, 4, 6);
    FakeUnit leaving(UnitType::Block, 2, 0, 5);
    board.model.removedUnits = {&leaving};
    board.model.currUnit = &board.Put(UnitType::Block, 3, 2, 0);

    std::vector<UnitData> kept = board.model.RemoveUnits(6);
    // Dropped are the first level 6 block, the coin, the level 0 block and the unit already
    // leaving. The second level 6 block stays, as only one goal block is taken out, and the
    // falling block is kept with its cell in the spawn row.
    EXPECT_EQ(kept, (std::vector<UnitData>{
                        {UnitType::Block, 6, 2, 6}, {UnitType::Block, 4, 4, 6}, {UnitType::Block, 3, 2, 0}}));
    EXPECT_FALSE(board.model.currUnit) << "a released unit stays in its pool, not on the board";
    EXPECT_TRUE(first.released);
    EXPECT_TRUE(leaving.released);
    EXPECT_TRUE(
        std::all_of(board.owned.begin(), board.owned.end(), [](const auto& u) { return u->released; }));
    EXPECT_TRUE(board.model.units.empty());
    EXPECT_TRUE(board.model.removedUnits.empty());
    EXPECT_EQ(board.model.GetCell(0, 6), 0);

    Board retry;
    retry.Put(UnitType::Block, 6, 0, 6);
    retry.Put(UnitType::Block, 6, 1, 6);
    // No block has level -1, so no goal block is taken out and both stay.
    EXPECT_EQ(retry.model.RemoveUnits(-1).size(), 2u);
}

TEST_F(GameModelTest, ItemModeSetsTheFallingUnitAsideAndGivesItBack) {
    Board board;
    board.Put(UnitType::Block, 3, 0, 6);
    FakeUnit& falling = board.Put(UnitType::Block, 2, 2, 3);
    board.model.currUnit = &falling;
    EXPECT_TRUE(board.model.CanUseItem(ProductItemType::bomb));
    EXPECT_FALSE(board.model.CanUseItem(ProductItemType::levelUp));
    EXPECT_FALSE(board.model.CanUseItem(ProductItemType::coin));

    board.model.EnterItemMode(ProductItemType::bomb);
    board.model.SetKeepedUnit();
    EXPECT_EQ(board.model.keepedUnit.Get(), &falling);
    EXPECT_TRUE(falling.paused);
    // While set aside, the unit is off the grid and off the list of units, so its cell reads as
    // empty.
    EXPECT_EQ(board.model.GetCell(2, 3), 0);
    EXPECT_EQ(board.model.units.size(), 1u);

    // With true first, the unit goes back to its old cell and becomes the current unit again; with
    // false first, as further down, it is released instead.
    board.model.ExitItemMode(true, true);
    EXPECT_FALSE(board.model.isItemMode);
    EXPECT_FALSE(board.model.keepedUnit);
    EXPECT_FALSE(falling.paused);
    EXPECT_EQ(board.model.GetCell(2, 3), falling.hash);
    EXPECT_EQ(board.model.units.size(), 2u);
    EXPECT_EQ(board.model.currUnit.Get(), &falling);

    board.model.EnterItemMode(ProductItemType::levelUp);
    board.model.SetKeepedUnit();
    board.model.ExitItemMode(false, true);
    EXPECT_TRUE(falling.released);
    // Both rounds had a unit to set aside, so nothing has been logged yet and the count of 2 below
    // comes from the last three calls alone.
    EXPECT_EQ(CountErrors("keepedUnit is NULL"), 0);

    board.model.currUnit = nullptr;
    board.model.SetKeepedUnit();
    board.model.ExitItemMode(false, false);
    board.model.ExitItemMode(false, true);
    EXPECT_EQ(CountErrors("[FAILED] SetKeepedUnit():: keepedUnit is NULL"), 2);
}

TEST_F(GameModelTest, DestroyedUnitsCountAsGone) {
    Board board;
    auto coin = std::make_unique<FakeUnit>(UnitType::Block, 1, 2, 1);
    board.model.units.push_back(coin.get());
    board.model.SetCell(2, 1, coin->hash);
    UnitRef handle = coin.get();
    // Destroys the unit while the model's list and grid still refer to it. The handle then tests
    // false, and going through it throws instead of reading freed memory.
    coin.reset();
    EXPECT_FALSE(handle);
    EXPECT_THROW((void)handle->GetHash(), Engine::StaleReference);
    EXPECT_FALSE(board.model.GetUnit(2, 1));
    EXPECT_EQ(board.model.GetEmptyCols(true).size(), 5u);  // an identity whose unit is gone is free
    // The leftover hash still fills the cell when passing is not allowed, so column 2 is missing
    // from this count.
    EXPECT_EQ(board.model.GetEmptyCols(false).size(), 4u);
}

}  // namespace
}  // namespace Tallyplunk

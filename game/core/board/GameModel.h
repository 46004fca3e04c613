#pragma once

#include <cstdint>
#include <vector>

#include "game/core/board/BoardGeometry.h"
#include "game/core/board/BoardUnit.h"
#include "game/core/board/UnitType.h"
#include "game/core/data/ProductInfo.h"

namespace Tallyplunk {

/// The board's state as plain data: the grid of unit identities, the units on the board and
/// those being taken off, the falling unit, the column of the last landed block and the item
/// mode. It answers the turn engine's questions (what is in a cell, how far a unit may be
/// dragged, where it lands, which columns have room, whether the board is full) and keeps the
/// units' resolution order (action ids) and drawing order (order ids, sorting orders).
///
/// The grid has gridRows + 1 rows of gridCols cells, indexed [row][column]: row 0 is the spawn
/// row above the board, rows 1 … gridRows − 1 the board from top to bottom; the extra last row
/// is kept so that a stored unit one row below the bottom has a cell, and is never looked at.
/// A cell holds the identity of the unit in it, 0 when empty.
///
/// "exceptItems" in the queries below means that coins and chests, and identities whose unit
/// is gone, count as free: a dragged or falling block passes through them and collects them.
class GameModel {
public:
    explicit GameModel(BoardGeometry geometry);

    const BoardGeometry& geometry() const { return env; }
    std::int32_t gridCols() const { return env.gridCols; }
    std::int32_t gridRows() const { return env.gridRows; }

    float GetRealX(std::int32_t x) const { return env.GetRealX(x); }
    float GetRealY(std::int32_t y) const { return env.GetRealY(y); }
    std::int32_t GetGridX(float x) const { return env.GetGridX(x); }
    std::int32_t GetGridY(float y, bool forceCeil) const { return env.GetGridY(y, forceCeil); }

    /// The identity in a cell; −1 for a column outside 0 … gridCols − 1 or a row outside
    /// 0 … gridRows − 1.
    std::int32_t GetCell(std::int32_t x, std::int32_t y) const;
    /// Writes an identity (0 clears) into a cell of rows 0 … gridRows; throws
    /// `std::out_of_range` for a cell outside them.
    void SetCell(std::int32_t x, std::int32_t y, std::int32_t hash);
    const std::vector<std::vector<std::int32_t>>& grids() const { return cells; }

    UnitRef GetUnit(std::int32_t x, std::int32_t y) const { return GetUnitByHash(GetCell(x, y)); }
    /// The first living unit of `units` with this identity; none for 0 or less.
    UnitRef GetUnitByHash(std::int32_t hash) const;

    /// Free cells from the unit's column leftward (rightward) to the first blocking one, on
    /// row max(by, 1): a unit in the spawn row is judged by the top board row.
    std::int32_t GetLeftSpace(std::int32_t bx, std::int32_t by, bool exceptItems) const;
    std::int32_t GetRightSpace(std::int32_t bx, std::int32_t by, bool exceptItems) const;
    /// The local x a unit may be dragged to; a unit on its way to the next row is judged by
    /// that row.
    float GetLeftLimit(const IBoardUnit& unit, bool exceptItems) const;
    float GetRightLimit(const IBoardUnit& unit, bool exceptItems) const;
    /// The row a unit in (bx, by) lands on: the row above the first cell below that holds
    /// another unit, else the bottom row.
    std::int32_t GetBottom(std::int32_t bx, std::int32_t by, std::int32_t hash, bool exceptItems) const;

    /// The columns whose top board row is free, left to right.
    std::vector<std::int32_t> GetEmptyCols(bool exceptItems) const;
    /// `last` when it has room, −1 when no column has, else a column with room drawn
    /// uniformly by the engine's generator.
    std::int32_t GetEmptyCol(std::int32_t last, bool exceptItems) const;
    /// A column whose two top board rows are free, drawn uniformly; when there is none, −1
    /// with `exceptCenterTop` or when no column has room, else any column with room.
    std::int32_t GetEmptyColForItem(bool exceptCenterTop) const;
    /// No column has room even counting coins and chests as free.
    bool CheckDead() const;

    /// Renumbers the drawing order: the moving units being taken off first, then the board's
    /// units; with `calcNewOrder` the order ids follow the cells top to bottom, left to right;
    /// `topUnit` takes a fresh stamp so that it is drawn above the rest; sorting orders
    /// 1, 2, 3 … follow the order ids.
    void ReorderUnits(UnitRef topUnit, bool calcNewOrder);
    /// Renumbers the action ids of the units in the grid 0, 1, … from the latest actor down
    /// and sets the action counter above them all, order ids untouched.
    void CalcActionIds();
    /// Empties the board at a stage clear, retry or restart: returns the Blocks of level above
    /// 0 in list order as values, passing over the first Block of level `goal` when goal > 0;
    /// every unit is released, the grid and lists are made anew and no unit stays current.
    std::vector<UnitData> RemoveUnits(std::int32_t goal);

    void EnterItemMode(ProductItemType type);
    /// Sets the current unit aside while an item is used: out of its cell and the list, its
    /// motion paused. Without a current unit the failure is logged and nothing else happens.
    void SetKeepedUnit();
    /// Gives the set-aside unit back (`restoreKeepedUnit`: into its cell and the list, falling
    /// on) or releases it. Without one, the failure is logged when `checkError`. Item mode
    /// ends in every case.
    void ExitItemMode(bool restoreKeepedUnit, bool checkError);

    /// The item can be used: a bomb needs one Block of level above 0 other than the current
    /// unit, a shuffle (levelUp) two; other kinds never.
    bool CanUseItem(ProductItemType type) const;
    bool CanUseItem_Bomb() const;
    bool CanUseItem_Shuffle() const;

    /// Every unit on the board, the current unit included, a set-aside unit excluded.
    std::vector<UnitRef> units;
    /// Units taken off that may still be merging or shrinking out; released later.
    std::vector<UnitRef> removedUnits;
    /// The unit that falls or is dragged; none from its landing until the next spawn.
    UnitRef currUnit;
    std::int32_t centerCol = 0;
    /// The column of the last landed block; the next unit spawns here when it has room.
    std::int32_t lastCol = 0;
    bool isItemMode = false;
    UnitRef keepedUnit;
    ProductItemType currItemType = ProductItemType::bomb;

private:
    bool Blocks(std::int32_t hash, bool exceptItems) const;
    bool HasRoom(std::int32_t col, bool exceptItems) const;
    std::int32_t CountItemTargets() const;
    void ClearGrid();

    BoardGeometry env;
    std::vector<std::vector<std::int32_t>> cells;
};

}  // namespace Tallyplunk

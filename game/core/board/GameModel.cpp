/*
 * Answers the turn rules' questions from a grid of identity numbers and keeps the lists of units
 * that go with it. A cell holds only a number, so a question about a unit's kind goes through
 * GetUnitByHash, which searches `units`; grid and list have to change together, and SetCell
 * touches only the grid. The side-space, landing and free-column queries share Blocks, so one test
 * decides what stops a unit. SetKeepedUnit and ExitItemMode form a pair around the use of an item.
 */
#include "game/core/board/GameModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/foundation/ListExtension.h"
#include "platform/device/Log.h"

namespace Tallyplunk {
namespace {

constexpr std::string_view NO_KEPT_UNIT = "[FAILED] SetKeepedUnit():: keepedUnit is NULL";

}  // namespace

GameModel::GameModel(BoardGeometry geometry) : env(geometry) {
    // Row 1 is read by HasRoom and by the side-space queries, so the smallest board is the spawn
    // row plus one board row.
    if (env.gridCols < 1 || env.gridRows < 2)
        throw std::invalid_argument("a board needs at least one column and two rows, got " +
                                    std::to_string(env.gridCols) + " x " + std::to_string(env.gridRows));
    // Integer division: 5 columns give column 2, the exact middle, and 4 columns also give 2, the
    // right one of the middle pair.
    centerCol = env.gridCols / 2;
    lastCol = centerCol;
    ClearGrid();
}

void GameModel::ClearGrid() {
    // `assign` replaces old contents as well as the size, so every cell is 0 afterwards. Eight
    // rows make nine vectors, indexes 0 to 8, which is why SetCell may take y equal to gridRows.
    cells.assign(static_cast<std::size_t>(env.gridRows) + 1,
                 std::vector<std::int32_t>(static_cast<std::size_t>(env.gridCols), 0));
}

std::int32_t GameModel::GetCell(std::int32_t x, std::int32_t y) const {
    // The −1 is distinct from the 0 of an empty cell: in Blocks it acts as a wall without
    // `exceptItems`, but as free with it, because no unit has that identity.
    if (x < 0 || x >= env.gridCols || y < 0 || y >= env.gridRows)
        return -1;
    return cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

void GameModel::SetCell(std::int32_t x, std::int32_t y, std::int32_t hash) {
    if (x < 0 || x >= env.gridCols || y < 0 || y > env.gridRows)
        throw std::out_of_range("board cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the grid");
    cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = hash;
}

UnitRef GameModel::GetUnitByHash(std::int32_t hash) const {
    // Turns away both the 0 of an empty cell and the −1 of GetCell, so GetUnit can pass on a
    // cell's value unchecked.
    if (hash <= 0)
        return nullptr;
    for (const UnitRef& unit : units)
        if (unit && unit->GetHash() == hash)
            return unit;
    return nullptr;
}

bool GameModel::Blocks(std::int32_t hash, bool exceptItems) const {
    if (hash == 0)
        return false;
    if (!exceptItems)
        return true;
    UnitRef unit = GetUnitByHash(hash);
    return unit && !unit->IsCoinOrChest();
}

std::int32_t GameModel::GetLeftSpace(std::int32_t bx, std::int32_t by, bool exceptItems) const {
    std::int32_t row = std::max(by, 1);
    if (row >= env.gridRows)
        return 0;
    std::int32_t space = 0;
    // The clamp lets a start beyond the right edge begin at the last column. From column 3 with
    // cells 2 and 1 free and 0 held, the result is 2; from column 0 the loop never runs and the
    // result is 0.
    for (std::int32_t x = std::min(bx - 1, env.gridCols - 1); x >= 0; --x) {
        if (Blocks(GetCell(x, row), exceptItems))
            break;
        ++space;
    }
    return space;
}

std::int32_t GameModel::GetRightSpace(std::int32_t bx, std::int32_t by, bool exceptItems) const {
    std::int32_t row = std::max(by, 1);
    if (row >= env.gridRows)
        return 0;
    std::int32_t space = 0;
    for (std::int32_t x = std::max(bx + 1, 0); x < env.gridCols; ++x) {
        if (Blocks(GetCell(x, row), exceptItems))
            break;
        ++space;
    }
    return space;
}

float GameModel::GetLeftLimit(const IBoardUnit& unit, bool exceptItems) const {
    std::int32_t x = unit.GetX();
    std::int32_t y = unit.GetY();
    std::int32_t space = GetLeftSpace(x, y, exceptItems);
    // Local y shrinks as the row number grows, so a y below the row's own means the unit is
    // already entering the next row. With eight rows and cell size 1, row 3 lies at 4.0, and a
    // unit at 3.7 is judged by row 4. The bottom row has no next row to look at.
    if (y < env.gridRows - 1 && unit.GetLocalPosition().y < GetRealY(y))
        space = GetLeftSpace(x, y + 1, exceptItems);
    // Column 3 with two free cells and cell size 1 gives 3 − 2 = 1.0, the local x of column 1.
    return env.cellSize * static_cast<float>(x) - env.cellSize * static_cast<float>(space);
}

float GameModel::GetRightLimit(const IBoardUnit& unit, bool exceptItems) const {
    std::int32_t x = unit.GetX();
    std::int32_t y = unit.GetY();
    std::int32_t space = GetRightSpace(x, y, exceptItems);
    if (y < env.gridRows - 1 && unit.GetLocalPosition().y < GetRealY(y))
        space = GetRightSpace(x, y + 1, exceptItems);
    return env.cellSize * static_cast<float>(x) + env.cellSize * static_cast<float>(space);
}

std::int32_t GameModel::GetBottom(std::int32_t bx, std::int32_t by, std::int32_t hash,
                                  bool exceptItems) const {
    // The scan begins in the unit's own row, so its own identity has to be skipped or it would
    // land on itself. A first blocking cell in row 5 gives 4; another unit in the starting row
    // gives the row above that, which is −1 for row 0.
    for (std::int32_t row = std::max(by, 0); row < env.gridRows; ++row) {
        std::int32_t held = GetCell(bx, row);
        if (held == hash || held <= 0)
            continue;
        if (Blocks(held, exceptItems))
            return row - 1;
    }
    return env.gridRows - 1;
}

bool GameModel::HasRoom(std::int32_t col, bool exceptItems) const {
    return !Blocks(GetCell(col, 1), exceptItems);
}

std::vector<std::int32_t> GameModel::GetEmptyCols(bool exceptItems) const {
    std::vector<std::int32_t> result;
    for (std::int32_t x = 0; x < env.gridCols; ++x)
        if (HasRoom(x, exceptItems))
            result.push_back(x);
    return result;
}

std::int32_t GameModel::GetEmptyCol(std::int32_t last, bool exceptItems) const {
    std::vector<std::int32_t> cols = GetEmptyCols(exceptItems);
    if (std::find(cols.begin(), cols.end(), last) != cols.end())
        return last;
    if (cols.empty())
        return -1;
    return Korvo::ListExtension::Choice(cols);
}

std::int32_t GameModel::GetEmptyColForItem(bool exceptCenterTop) const {
    std::vector<std::int32_t> withRoom = GetEmptyCols(false);
    std::vector<std::int32_t> twoFree;
    // Row 1 is already known to be free here. On a board of two rows GetCell gives −1 for row 2,
    // so no column qualifies and the fallback below decides.
    for (std::int32_t x : withRoom)
        if (GetCell(x, 2) == 0)
            twoFree.push_back(x);
    if (!twoFree.empty())
        return Korvo::ListExtension::Choice(twoFree);
    if (exceptCenterTop || withRoom.empty())
        return -1;
    return Korvo::ListExtension::Choice(withRoom);
}

bool GameModel::CheckDead() const {
    return GetEmptyCols(true).empty();
}

void GameModel::ReorderUnits(UnitRef topUnit, bool calcNewOrder) {
    std::vector<UnitRef> list;
    for (const UnitRef& unit : removedUnits)
        if (unit && unit->IsMoving())
            list.push_back(unit);
    for (const UnitRef& unit : units)
        if (unit)
            list.push_back(unit);
    if (calcNewOrder) {
        // The sort is stable, so when a unit being taken off shares a cell with a board unit, the
        // former stays first and is drawn underneath.
        std::stable_sort(list.begin(), list.end(), [](const UnitRef& a, const UnitRef& b) {
            if (a->GetY() != b->GetY())
                return a->GetY() < b->GetY();
            return a->GetX() < b->GetX();
        });
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->SetOrderId(static_cast<std::int32_t>(i));
    }
    // The stamp belongs between the two steps: the renumbering above writes order ids for the
    // whole list, and the sort below reads them.
    if (topUnit)
        topUnit->IncrActionId();
    std::stable_sort(list.begin(), list.end(),
                     [](const UnitRef& a, const UnitRef& b) { return a->GetOrderId() < b->GetOrderId(); });
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->SetSortingOrder(static_cast<std::int32_t>(i) + 1);
}

void GameModel::CalcActionIds() {
    std::vector<UnitRef> found;
    for (std::int32_t y = 0; y < env.gridRows; ++y)
        for (std::int32_t x = 0; x < env.gridCols; ++x)
            if (UnitRef unit = GetUnit(x, y))
                found.push_back(unit);
    // Action ids 12, 40 and 7 become 1, 0 and 2, and the counter is then reset to 4. Equal ids
    // keep the scan order, top to bottom and left to right.
    std::stable_sort(found.begin(), found.end(),
                     [](const UnitRef& a, const UnitRef& b) { return a->GetActionId() > b->GetActionId(); });
    for (std::size_t i = 0; i < found.size(); ++i)
        found[i]->SetActionId(static_cast<std::int32_t>(i), false);
    UnitStamps::ResetActionId(static_cast<std::int32_t>(found.size()) + 1);
}

std::vector<UnitData> GameModel::RemoveUnits(std::int32_t goal) {
    std::vector<UnitData> kept;
    // A goal of 0 or less counts as already passed, so no block is left out. With goal 5, blocks
    // of levels 5, 3, 5 return 3 and 5: only the first match is dropped.
    bool goalPassed = goal <= 0;
    for (const UnitRef& unit : units) {
        if (!unit || unit->GetType() != UnitType::Block)
            continue;
        if (!goalPassed && unit->GetLevel() == goal) {
            goalPassed = true;
            continue;
        }
        if (unit->GetLevel() > 0)
            kept.push_back(unit->ToUnitData());
    }
    // Releasing gives units back to their pools; take the lists first so that a release
    // that reaches back into the model finds it already empty.
    std::vector<UnitRef> onBoard = std::move(units);
    std::vector<UnitRef> takenOff = std::move(removedUnits);
    units.clear();
    removedUnits.clear();
    ClearGrid();
    // A pooled unit outlives its release, so a current unit left named here would still be
    // moved by touches and saved while the next stage is dealt.
    currUnit.Reset();
    for (const UnitRef& unit : onBoard)
        if (unit)
            unit->Release();
    for (const UnitRef& unit : takenOff)
        if (unit)
            unit->Release();
    return kept;
}

// Records only the mode and the kind; setting the current unit aside is a separate call to
// SetKeepedUnit. The kind keeps its value after item mode ends.
void GameModel::EnterItemMode(ProductItemType type) {
    isItemMode = true;
    currItemType = type;
}

void GameModel::SetKeepedUnit() {
    keepedUnit = currUnit;
    if (!keepedUnit) {
        keepedUnit.Reset();
        Engine::Log::Error(NO_KEPT_UNIT);
        return;
    }
    std::int32_t x = keepedUnit->GetX();
    std::int32_t y = keepedUnit->GetY();
    // The cell is cleared only while it still holds this unit's identity, so another unit that has
    // taken the cell is not wiped out. The grid is read directly because GetCell would answer −1
    // for the extra last row.
    if (x >= 0 && x < env.gridCols && y >= 0 && y <= env.gridRows &&
        cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == keepedUnit->GetHash())
        SetCell(x, y, 0);
    std::erase(units, keepedUnit);
    keepedUnit->PauseTween();
}

void GameModel::ExitItemMode(bool restoreKeepedUnit, bool checkError) {
    if (keepedUnit) {
        UnitRef unit = keepedUnit;
        // The member is emptied before the unit is resumed or released, so whatever those calls
        // lead to finds no unit set aside.
        keepedUnit.Reset();
        if (restoreKeepedUnit) {
            currUnit = unit;
            std::int32_t x = unit->GetX();
            std::int32_t y = unit->GetY();
            // SetCell throws outside the grid, so a unit without a valid cell goes back to the
            // list only.
            if (x >= 0 && x < env.gridCols && y >= 0 && y <= env.gridRows)
                SetCell(x, y, unit->GetHash());
            // A unit listed twice would be counted twice by CountItemTargets and released twice by
            // RemoveUnits.
            if (std::find(units.begin(), units.end(), unit) == units.end())
                units.push_back(unit);
            unit->ResumeTween();
        } else {
            unit->Release();
        }
    } else if (checkError) {
        Engine::Log::Error(NO_KEPT_UNIT);
    }
    keepedUnit.Reset();
    isItemMode = false;
}

std::int32_t GameModel::CountItemTargets() const {
    std::int32_t count = 0;
    // With a falling block and one landed block, both above level 0, the count is 1: enough for a
    // bomb, too few for a shuffle.
    for (const UnitRef& unit : units)
        if (unit && !(unit == currUnit) && unit->GetType() == UnitType::Block && unit->GetLevel() > 0)
            ++count;
    return count;
}

bool GameModel::CanUseItem_Bomb() const {
    return CountItemTargets() >= 1;
}

bool GameModel::CanUseItem_Shuffle() const {
    return CountItemTargets() >= 2;
}

bool GameModel::CanUseItem(ProductItemType type) const {
    switch (type) {
        case ProductItemType::levelUp:
            return CanUseItem_Shuffle();
        case ProductItemType::bomb:
            return CanUseItem_Bomb();
        default:
            return false;
    }
}

}  // namespace Tallyplunk

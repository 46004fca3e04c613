// The board controller's resolve loop: gravity and merge passes after a landing, the rules of
// merges, coins, chests, bombs and level-up units, and the combo reward.
#include <algorithm>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/MathUtil.h"
#include "framework/foundation/TweenUtil.h"
#include "framework/services/VibrationControl.h"
#include "framework/ui/audio/AudioUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/core/units/UnitBase.h"
#include "game/screens/commerce/VPanelRewardChest.h"
#include "platform/async/Waits.h"
#include "platform/device/Log.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

using Analytics = AnalyticHelper;

// Carries a turn from the landing of a unit to the spawn of the next one. CheckMove starts a
// coroutine that alternates DropUnit and CheckHit until a pass changes nothing, then updates the
// combo, saves, and ends in game over, stage clear or a new unit. The grid is changed ahead of the
// falling pictures, so the loop waits for movement between steps. Coroutines and callbacks hold
// refs and test them, because the board or a unit may be gone by the time they run. A dirty unit
// is the target of a running merge or raise and takes no part in other matches.
void PanelGame::CheckMove(UnitBase* unit) {
    (void)CheckMoveAsync(Engine::Ref<PanelGame>(this), UnitRef(unit));
}

// Opens a resolve with input blocked and the ec counters at zero, so that they count this resolve
// alone. isWaitingDropAndHit also holds off the pause and resume panels, so a resolve that runs to
// its end must pass through EndResolve.
void PanelGame::BeginResolve(UnitRef dropped) {
    ToggleBlocker(true);
    lastBigNumberUnit.Reset();
    ecBlockP = ecCombo = ecBigNumber = ecMergeT = 0;
    isWaitingDropAndHit = true;
    currDroppedUnit = dropped;
}

void PanelGame::EndResolve(std::int32_t mergeCountBefore) {
    ToggleBlocker(false);
    isWaitingDropAndHit = false;
    currDroppedUnit.Reset();
    // The count is compared with the one read before the resolve, so the step is reported on the
    // first turn that changed it. Clearing the local flag keeps later turns from reporting it
    // again.
    if (needCheckTutorialFirstMerge && GameData::instance().GetMergeCount() != mergeCountBefore) {
        needCheckTutorialFirstMerge = false;
        GameData::instance().SetTutorialFlag("first_merge");
        Analytics::ReportTutorialAction(Analytics::TutorialTypes::first_merge, false);
    }
}

// Looks at the live units alone; the frame-by-frame wait also counts those already taken off the
// board.
bool PanelGame::AnyMoving() const {
    for (const UnitRef& unit : model->units)
        if (unit && unit->IsMoving())
            return true;
    return false;
}

// Repeats gravity and matching until a whole pass does neither, since a merge leaves holes and a
// fall makes new neighbours. For example, a pass that only merges is followed by one that drops
// the units above, and the loop ends on the first pass with no drop and no hit. The result is
// false only when the board went away.
Engine::Task<bool> PanelGame::ResolvePasses(Engine::Ref<PanelGame> self) {
    while (self) {
        const bool dropped = self->DropUnit();
        if (dropped)
            co_await WaitEndOfMovingAsync(self);
        if (!self)
            break;
        // Matching comes after the falls have ended, because CanMerge and CanMergeCoin refuse
        // units in motion.
        const bool hit = self->CheckHit();
        if (hit)
            co_await WaitEndOfMovingAsync(self);
        if (!dropped && !hit)
            co_return static_cast<bool>(self);
    }
    co_return false;
}

// Returns false when the board is gone, which tells the caller not to touch it again.
Engine::Task<bool> PanelGame::SettleBoard(Engine::Ref<PanelGame> self, std::int32_t mergeCountBefore) {
    // Awaited into a named value: an await inside a condition is not safe with every compiler.
    const bool alive = co_await ResolvePasses(self);
    if (!alive)
        co_return false;
    // The combo is closed only after the last pass, so it covers the whole chain and not a single
    // merge.
    self->env->UpdateCombo();
    co_await WaitEndOfMovingAsync(self);
    if (!self)
        co_return false;
    self->EndResolve(mergeCountBefore);
    self->SaveGameStatus(true);
    co_return true;
}

Engine::Task<> PanelGame::CheckMoveAsync(Engine::Ref<PanelGame> self, UnitRef unit) {
    if (!self || !self->model)
        co_return;
    // Read before any merge of this turn, as the baseline that EndResolve compares against.
    const std::int32_t mergeCount = GameData::instance().GetMergeCount();
    self->BeginResolve(unit);
    if (self->AnyMoving())
        co_await WaitEndOfMovingAsync(self);
    if (!self)
        co_return;
    const bool settled = co_await SettleBoard(self, mergeCount);
    if (!settled)
        co_return;
    self->model->CalcActionIds();
    // Death is tested before the goal, so a board that is dead and has also reached its goal ends
    // as game over.
    if (self->model->CheckDead()) {
        self->OnGameOver();
    } else if (self->goal == self->levelMax) {
        self->OnStageClear();
    } else {
        self->SpawnNextTurnUnit();
    }
}

// Both a full board, where the column is -1, and a spawn that yields no unit end in the same
// game-over branch.
void PanelGame::SpawnNextTurnUnit() {
    const std::int32_t col = model->GetEmptyCol(model->lastCol, false);
    CheckHalvorenReward(true);
    UnitBase* next = col == -1 ? nullptr : SpawnUnit(col, true);
    if (next == nullptr) {
        OnGameOver();
        return;
    }
    DropAsCurrent(next);
    model->ReorderUnits(model->currUnit, true);
    CheckPanelQueue();
}

// Polls once a frame until nothing moves, then reorders and saves the board. It gives up at least
// one frame even when all is still, so a caller never continues in the same frame.
Engine::Task<> PanelGame::WaitEndOfMovingAsync(Engine::Ref<PanelGame> self) {
    while (self) {
        co_await Engine::WaitForNextFrame{};
        if (!self)
            co_return;
        GameModel& board = *self->model;
        std::int32_t a = 0;
        std::int32_t b = 0;
        for (const UnitRef& unit : board.units)
            if (unit && unit->IsMoving())
                ++a;
        // Absorbed and killed units sit in removedUnits while they play out. With no live unit
        // moving but one removed unit still in motion, a is 0 and b is 1, and the wait goes on.
        for (const UnitRef& unit : board.removedUnits)
            if (unit && unit->IsMoving())
                ++b;
        // The list is emptied only when none of its units moves, so no running motion loses its
        // unit.
        if (b == 0 && !board.removedUnits.empty())
            self->ClearRemovedUnits();
        if (a + b == 0)
            break;
    }
    if (!self)
        co_return;
    self->model->ReorderUnits(nullptr, false);
    self->SaveGameStatus(true);
}

// Lets each unit fall to the lowest free cell under it and tells whether any did. The grid is
// updated at once and the motion follows, so callers must wait before they match units.
bool PanelGame::DropUnit() {
    bool moved = false;
    const std::int32_t rows = model->gridRows();
    // The bottom row cannot fall, so the scan starts one above it and goes upwards. Lower units
    // then make room first: in a column of 5 rows with units at 1 and 2, the one at 2 goes to 4
    // and the one at 1 to 3 in a single pass.
    for (std::int32_t y = rows - 2; y >= 0; --y) {
        for (std::int32_t x = 0; x < model->gridCols(); ++x) {
            UnitBase* unit = UnitBase::From(model->GetUnit(x, y));
            if (unit == nullptr)
                continue;
            std::int32_t target = y;
            // A cell value of 0 means empty; the search stops at the first occupied cell or at the
            // floor.
            while (target + 1 <= rows - 1 && model->GetCell(x, target + 1) == 0)
                ++target;
            if (target == y)
                continue;
            model->SetCell(x, target, unit->hash);
            model->SetCell(x, y, 0);
            unit->SetGridPos(x, target);
            // The motion may outlive the unit, so the callback keeps a ref and tests it. The
            // landing animation is left out when no real motion took place.
            Engine::Ref<UnitBase> fell(unit);
            unit->MoveTo({env->GetRealX(x), env->GetRealY(target), 0.0f},
                         UnitBase::MoveCallback::Lambda([fell](bool realMotion) {
                             if (fell && realMotion)
                                 fell->PlayAnim(UnitBase::ANIM_STATE_DROP_AUTO, {}, 0.0f);
                         }));
            moved = true;
        }
    }
    return moved;
}

// Lists units from the top row down and from left to right. The stable sorts in CheckHit keep this
// order between equal action ids.
std::vector<UnitBase*> PanelGame::GridUnits() const {
    std::vector<UnitBase*> found;
    for (std::int32_t y = 0; y < model->gridRows(); ++y)
        for (std::int32_t x = 0; x < model->gridCols(); ++x)
            if (UnitBase* unit = UnitBase::From(model->GetUnit(x, y)))
                found.push_back(unit);
    return found;
}

// Tries units from the highest action id down, so the unit with the higher id becomes the one that
// absorbs its neighbours.
bool PanelGame::CheckHit() {
    std::vector<UnitBase*> units = GridUnits();
    auto byAction = [](const UnitBase* a, const UnitBase* b) { return a->actionId > b->actionId; };
    std::stable_sort(units.begin(), units.end(), byAction);
    // CheckMerge changes the action ids it sorted by, so the order has to be rebuilt before the
    // units are tried.
    if (CheckMerge(units))
        std::stable_sort(units.begin(), units.end(), byAction);
    bool any = false;
    for (UnitBase* unit : units) {
        // An earlier hit in this same loop may have set the unit moving, marked it dirty or taken
        // it away, so the list made above cannot be relied on.
        if (!Engine::Ref<UnitBase>(unit) || unit->isMoving() || unit->isDirty)
            continue;
        // A killed unit gives up its cell at once, so a cell that no longer holds its hash means
        // the unit is off the grid.
        if (unit->y < 0 || model->GetCell(unit->x, unit->y) != unit->hash)
            continue;
        if (CheckHitOne(unit))
            any = true;
    }
    return any;
}

// Moves the centres of larger groups to the front, so that one merge takes all the neighbours
// instead of a neighbour taking the centre away. It merges nothing itself.
bool PanelGame::CheckMerge(std::vector<UnitBase*>& units) {
    std::vector<std::vector<UnitBase*>> groups;
    for (UnitBase* unit : units) {
        if (unit->isMoving() || unit->isDirty)
            continue;
        std::vector<UnitBase*> group{unit};
        for (UnitBase* other : {GetUnitLeft(unit), GetUnitRight(unit), GetUnitBottom(unit)})
            if (other != nullptr && CanMerge(unit, other))
                group.push_back(other);
        // The group counts the unit itself, so 3 means at least two matching neighbours; a plain
        // pair keeps its order.
        if (group.size() >= 3)
            groups.push_back(std::move(group));
    }
    if (groups.empty())
        return false;
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::vector<UnitBase*> centres;
    for (const auto& group : groups)
        if (std::find(centres.begin(), centres.end(), group.front()) == centres.end())
            centres.push_back(group.front());
    // A centre with action id 5 is given 35, which puts it before a neighbour whose id is 20.
    for (UnitBase* centre : centres)
        centre->SetActionId(centre->actionId + 30, true);
    return true;
}

// The neighbour getters return null at the edge of the grid, which callers treat like an empty
// cell.
UnitBase* PanelGame::GetUnitLeft(const UnitBase* unit) const {
    return unit->x <= 0 ? nullptr : UnitBase::From(model->GetUnit(unit->x - 1, unit->y));
}

UnitBase* PanelGame::GetUnitRight(const UnitBase* unit) const {
    return unit->x >= model->gridCols() - 1 ? nullptr : UnitBase::From(model->GetUnit(unit->x + 1, unit->y));
}

// Rows grow downwards, so y + 1 is the cell below. There is no lookup upwards: a vertical pair is
// found from its upper unit, which absorbs the lower one and falls in a later pass.
UnitBase* PanelGame::GetUnitBottom(const UnitBase* unit) const {
    return unit->y >= model->gridRows() - 1 ? nullptr : UnitBase::From(model->GetUnit(unit->x, unit->y + 1));
}

// Both units must be blocks of equal level, at rest and not already the target of a merge.
bool PanelGame::CanMerge(const UnitBase* a, const UnitBase* b) {
    return a->type() == UnitType::Block && b->type() == UnitType::Block && !a->isMoving() && !b->isMoving() &&
           !a->isDirty && !b->isDirty && a->level == b->level;
}

// Levels are not compared, so coins of level 1 and 5 merge; their worth is added up in MergeCoins.
bool PanelGame::CanMergeCoin(const UnitBase* a, const UnitBase* b) {
    return a->type() == UnitType::Coin && b->type() == UnitType::Coin && !a->isMoving() && !b->isMoving() &&
           !a->isDirty && !b->isDirty;
}

// Applies everything that one unit can do to its neighbours and returns whether the board changed.
// A block may do two things in one call, such as absorbing a block beside it and collecting a coin
// under it.
bool PanelGame::CheckHitOne(UnitBase* curr) {
    UnitBase* left = GetUnitLeft(curr);
    UnitBase* right = GetUnitRight(curr);
    UnitBase* below = GetUnitBottom(curr);
    if (left == nullptr && right == nullptr && below == nullptr)
        return false;
    // At most one of these lists is filled, because one needs the unit to be a block and the other
    // a coin.
    std::vector<UnitBase*> blocks;
    std::vector<UnitBase*> coins;
    for (UnitBase* other : {left, right, below}) {
        if (other == nullptr)
            continue;
        if (CanMerge(curr, other))
            blocks.push_back(other);
        else if (CanMergeCoin(curr, other))
            coins.push_back(other);
    }
    const bool isBomb = curr->type() == UnitType::Bomb;
    const bool isLevelUp = curr->type() == UnitType::LevelUp;
    const bool coinUnder = below != nullptr && below->type() == UnitType::Coin && !curr->isCoinOrChest();
    const bool chestUnder = below != nullptr && below->type() == UnitType::Chest && !curr->isCoinOrChest();
    const bool levelUpTopUnder =
        below != nullptr && below->type() == UnitType::LevelUpTop && curr->type() == UnitType::Block;
    // These cases act without a matching level, so they keep the unit from being passed over when
    // both lists are empty.
    const bool special = isBomb || isLevelUp || coinUnder || chestUnder || levelUpTopUnder;
    const bool isDropped = currDroppedUnit == UnitRef(curr);
    if (blocks.empty() && coins.empty() && !special) {
        if (isDropped)
            env->PlayAnim_DropOnly();
        return false;
    }
    if (!blocks.empty()) {
        if (isDropped)
            env->PlayAnim_Merge();
        MergeBlocks(blocks, curr);
    }
    if (!coins.empty()) {
        if (isDropped)
            env->PlayAnim_Merge();
        MergeCoins(coins, curr);
    }
    if (!special)
        return true;
    if (isBomb)
        ForceKill(curr, below);
    else if (isLevelUp)
        ForceLevelUp(curr, below, VfxEffectType::LevelUp);
    else if (levelUpTopUnder && blocks.empty()) {
        // The roles are swapped here: the unit below is used up and the block on top is raised.
        // This waits while the block has neighbours to absorb, since that merge has already marked
        // it dirty.
        ForceLevelUp(below, curr, VfxEffectType::LevelUpTop);
        ++ecBlockP;
    }
    // Bombs and level-up units deal with what is under them in their own methods, so a coin or
    // chest there is not handled a second time.
    if (!isBomb && !isLevelUp && (coinUnder || chestUnder))
        CollectItem(below);
    return true;
}

// Absorbs the neighbours into one block, scoring at once and raising the level when the last one
// arrives. A block of level 5 that takes in two others scores 5 * 2 = 10 and is then raised by 2,
// with the goal as the limit.
void PanelGame::MergeBlocks(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo) {
    if (!mergeFrom.empty())
        ++ecCombo;
    // Three absorbed blocks is the most there can be: left, right and below together.
    if (mergeFrom.size() == 3)
        ++ecMergeT;
    // Marked before the motions start, so no other unit of this pass can absorb the target while
    // its neighbours are on their way.
    mergeTo->SetDirty(true);
    const auto n = static_cast<std::int32_t>(std::max<std::size_t>(1, mergeFrom.size()));
    const std::int32_t lvl = mergeTo->level;
    GameData& data = GameData::instance();
    data.IncrUserLevelProgress(n);
    data.IncrScore(lvl * n);
    env->SpawnScoreEffect(pivotComboMessage.Get(), lvl * n, mergeTo);
    Engine::Ref<PanelGame> self(this);
    Engine::Ref<UnitBase> target(mergeTo);
    AbsorbInto(mergeFrom, mergeTo, [self, target, n] {
        if (self && target)
            self->FinishMerge(UnitRef(target.Get()), n, self->goal, true);
    });
    CelebrateMerge(mergeTo);
}

// Sends each unit to the target and counts the combo once per unit. Only the last in the list
// carries the callback, so the merge is finished once and not once per neighbour.
void PanelGame::AbsorbInto(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo,
                           const std::function<void()>& lastArrived) {
    for (std::size_t i = 0; i < mergeFrom.size(); ++i) {
        env->IncrCombo();
        MergeTo(mergeFrom[i], mergeTo->GetLocalPosition(),
                i + 1 == mergeFrom.size() ? lastArrived : std::function<void()>());
    }
}

// Called after the combo has been counted, as the sound and the strength of the vibration depend
// on it. For merges the effect uses the level before the raise; for a level-up it uses the new
// one.
void PanelGame::CelebrateMerge(UnitBase* merged) {
    SpawnVfxEffect(VfxEffectType::Merge, merged->transform().position(), merged->level);
    Korvo::AudioUtil::PlaySFX(env->GetComboSFX());
    Korvo::VibrationControl::Vibrate(env->GetCombo() < 3 ? Korvo::VibrationStyle::MEDIUM
                                                         : Korvo::VibrationStyle::HEAVY);
    model->ReorderUnits(merged, false);
}

// Shared by blocks and coins; the blocks flag keeps coin levels out of levelMax, the big-number
// count and the earned units.
void PanelGame::FinishMerge(UnitRef mergeToRef, std::int32_t amount, std::int32_t limit, bool blocks) {
    UnitBase* mergeTo = UnitBase::From(mergeToRef);
    if (mergeTo == nullptr)
        return;
    mergeTo->SetDirty(false);
    Engine::Ref<PanelGame> self(this);
    Engine::Ref<UnitBase> target(mergeTo);
    mergeTo->PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT,
                      UnitBase::Callback::Lambda([self, target, amount, limit, blocks] {
                          if (!self || !target)
                              return;
                          target->IncrLevel(amount, limit);
                          if (blocks) {
                              const std::int32_t level = target->level;
                              // Both bounds must hold: with a goal of 12 the count starts at level
                              // 10, while with a goal of 9 it starts at 8 and not at 7.
                              if (level >= 8 && level >= self->goal - 2) {
                                  ++self->ecBigNumber;
                                  self->lastBigNumberUnit = target.Get();
                              }
                              self->levelMax = std::max(self->levelMax, level);
                              GameData::instance().AddEarnedUnit(level);
                          }
                          target->PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW, {}, 0.0f);
                      }),
                      0.0f);
}

void PanelGame::MergeCoins(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo) {
    mergeTo->SetDirty(true);
    std::int32_t amount = 0;
    // Each coin adds what it would have paid, so merging neither gains nor loses. Coins of level 3
    // and 5 add 5 + 7 = 12 to a coin of level 1, which at level 13 pays 15, the same as 3 + 5 + 7
    // apart.
    for (UnitBase* coin : mergeFrom)
        amount += coin->level + 2;
    Engine::Ref<PanelGame> self(this);
    Engine::Ref<UnitBase> target(mergeTo);
    AbsorbInto(mergeFrom, mergeTo, [self, target, amount] {
        if (self && target)
            self->FinishMerge(UnitRef(target.Get()), amount, -1, false);
    });
    CelebrateMerge(mergeTo);
}

// The absorbed unit keeps its cell until it arrives; only then is the cell freed and the unit
// moved to removedUnits. onFinished runs last, when the board already shows the result.
UnitBase* PanelGame::MergeTo(UnitBase* unit, glm::vec3 position, std::function<void()> onFinished) {
    Engine::Ref<PanelGame> self(this);
    Engine::Ref<UnitBase> absorbed(unit);
    unit->MergeTo(position, UnitBase::Callback::Lambda([self, absorbed, onFinished = std::move(onFinished)] {
                      if (!self || !absorbed)
                          return;
                      GameModel& board = *self->model;
                      UnitBase* gone = absorbed.Get();
                      // The cell is cleared only if it still holds this unit, so another unit that
                      // has taken the place is not wiped out.
                      if (gone->y >= 0 && board.GetCell(gone->x, gone->y) == gone->hash)
                          board.SetCell(gone->x, gone->y, 0);
                      std::erase(board.units, UnitRef(gone));
                      board.removedUnits.emplace_back(gone);
                      if (onFinished)
                          onFinished();
                  }));
    return unit;
}

// Frees the cell at once while the picture may go later by the delay. A unit no longer in the live
// list is returned untouched, so a second call does nothing.
UnitBase* PanelGame::KillUnit(UnitBase* unit, float delay) {
    if (unit == nullptr)
        return nullptr;
    auto found = std::find(model->units.begin(), model->units.end(), UnitRef(unit));
    if (found == model->units.end())
        return unit;
    if (unit->y >= 0 && model->GetCell(unit->x, unit->y) == unit->hash)
        model->SetCell(unit->x, unit->y, 0);
    model->units.erase(found);
    model->removedUnits.emplace_back(unit);
    unit->Kill(delay);
    return unit;
}

// Uses up the bomb and what lies under it. A block also takes with it every resting block of the
// same level on the board: a hit on a level 4 block clears all blocks of level 4.
void PanelGame::ForceKill(UnitBase* item, UnitBase* target) {
    if (target == nullptr) {
        Engine::Log::Warning(Korvo::Formatter::Format(
            "[FAILED] ForceKill():: `{0}` is NULL or `target.type != UnitType.Block`", {std::string()}));
        Korvo::AudioUtil::PlaySFX("SFX_vfx_bomb_explode");
        if (item != nullptr)
            SpawnVfxEffect(VfxEffectType::Bomb, item->transform().position(), 0);
        KillUnit(item, 0.0f);
        return;
    }
    if (target->type() != UnitType::Block) {
        // A coin or chest under the bomb is still collected once, so nothing it held is lost.
        if (target->isCoinOrChest()) {
            CollectItem(target);
        } else {
            KillUnit(target, env->tweenBombDelay());
            SpawnVfxEffect(VfxEffectType::Bomb, target->transform().position(), target->level);
        }
        KillUnit(item, 0.0f);
        return;
    }
    std::vector<UnitBase*> victims;
    // The target is left out because it is killed separately and has its own effect.
    for (UnitBase* unit : GridUnits())
        if (unit != target && unit->type() == UnitType::Block && unit->level == target->level &&
            !unit->isMoving())
            victims.push_back(unit);
    std::vector<UnitRef> leaveOut;
    leaveOut.emplace_back(target);
    for (UnitBase* victim : victims)
        leaveOut.emplace_back(victim);
    // The save comes before the kills, while the victims still stand in the model, so their list
    // is handed to the record builder.
    SaveGameStatus_ItemBomb(leaveOut);
    KillUnit(target, env->tweenBombDelay());
    // KillUnit only moves the unit to another list, so its position and level can still be read
    // for the effect.
    SpawnVfxEffect(VfxEffectType::Bomb, target->transform().position(), target->level);
    for (UnitBase* victim : victims) {
        KillUnit(victim, env->tweenBombDelay());
        SpawnVfxEffect(VfxEffectType::BombOther, victim->transform().position(), victim->level);
    }
    KillUnit(item, 0.0f);
}

// Raises a block by one level and uses up the item. With no block to raise, the item is still used
// up, with its effect and sound, and nothing is scored.
void PanelGame::ForceLevelUp(UnitBase* item, UnitBase* target, VfxEffectType effectType) {
    if (target == nullptr || target->type() != UnitType::Block) {
        Engine::Log::Warning(Korvo::Formatter::Format(
            "[FAILED] ForceLevelUp():: `{0}` is NULL or `target.type != UnitType.Block`",
            {target != nullptr ? target->ToString() : std::string()}));
        Korvo::AudioUtil::PlaySFX("SFX_vfx_mergeup_explode");
        if (item != nullptr)
            SpawnVfxEffect(effectType, item->transform().position(), 0);
        KillUnit(item, 0.0f);
        return;
    }
    env->PlayAnim_Merge();
    SpawnVfxEffect(effectType, target->transform().position(), target->level);
    // The mark stays until FinishLevelUp, so the block cannot be merged while its raise is
    // pending.
    target->SetDirty(true);
    GameData& data = GameData::instance();
    data.IncrUserLevelProgress(1);
    // The score is counted before the save below and from the level before the raise, so a block
    // of level 6 adds 6.
    data.IncrScore(target->level);
    env->SpawnScoreEffect(pivotComboMessage.Get(), target->level, target);
    env->IncrCombo();
    Korvo::AudioUtil::PlaySFX("SFX_vfx_mergeup_explode");
    // The item is taken off before the save, so the record never holds both the item and
    // the raised target.
    KillUnit(item, 0.0f);
    SaveGameStatus_ItemLevelUp(target);
    Engine::Ref<PanelGame> self(this);
    Engine::Ref<UnitBase> raised(target);
    target->PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT, UnitBase::Callback::Lambda([self, raised] {
                         if (self && raised)
                             self->FinishLevelUp(UnitRef(raised.Get()));
                     }),
                     env->tweenLevelUpTopDelay());
}

// Ends a raise with the same big-number and levelMax bookkeeping as a block merge; levelMax is
// what later decides stage clear.
void PanelGame::FinishLevelUp(UnitRef targetRef) {
    UnitBase* target = UnitBase::From(targetRef);
    if (target == nullptr)
        return;
    target->SetDirty(false);
    target->IncrLevel(1, goal);
    if (target->level >= 8 && target->level >= goal - 2) {
        ++ecBigNumber;
        lastBigNumberUnit = target;
    }
    levelMax = std::max(levelMax, target->level);
    GameData::instance().AddEarnedUnit(target->level);
    target->PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW, {}, 0.0f);
    CelebrateMerge(target);
}

void PanelGame::HitCoin(UnitBase* item) {
    if (item == nullptr)
        return;
    // A coin is credited once: one that has already been taken off the board is passed over.
    if (std::find(model->units.begin(), model->units.end(), UnitRef(item)) == model->units.end())
        return;
    // This only logs; the coin is still credited and removed.
    if (item->isDirty || item->isMoving())
        Engine::Log::Warning(Korvo::Formatter::Format(
            " ???? HitCoin({0}[{1}:{2}])",
            {item->ToString(), std::string(UnitTypeName(item->type())), item->level}));
    // A coin of level 3 pays 5, the same sum that MergeCoins carries over.
    GameData::instance().IncrItem(ProductItemType::coin, item->level + 2, false);
    Korvo::AudioUtil::PlaySFX("SFX_get_coin");
    SpawnVfxEffect(VfxEffectType::Coin, item->transform().position(), item->level);
    KillUnit(item, 0.0f);
    // Saved in the frame of the credit, so a kill now neither loses nor repeats the coin.
    SaveGameStatus(false);
}

void PanelGame::HitChest(UnitBase* item) {
    if (item == nullptr)
        return;
    // A chest already off the board gives no second reward.
    if (std::find(model->units.begin(), model->units.end(), UnitRef(item)) == model->units.end())
        return;
    env->StartChestTime(false);
    Korvo::AudioUtil::PlaySFX("SFX_get_chest");
    SpawnVfxEffect(VfxEffectType::Chest, item->transform().position(), item->level);
    // The reward enters the reward queue at once and the board is saved without the chest;
    // the popup that shows it may come later or never.
    const std::int32_t index =
        Korvo::MathUtil::RandomChoice(Constants::CHEST_WEIGHTS, Constants::CHEST_WEIGHT_SUM);
    const ChestProduct reward = Constants::CHESTS.at(static_cast<std::size_t>(index));
    GameData::instance().IncrItem(reward.type, reward.amount, true);
    KillUnit(item, 0.0f);
    SaveGameStatus(false);
    Engine::Ref<PanelGame> self(this);
    Korvo::TweenUtil::DelayCall(env->tweenChestDelay(), [self, reward] {
        if (!self)
            return;
        // The queue may call this long after the delay has ended, so the board is tested again.
        self->AddPanelQueue([self, reward]() -> Korvo::UIPanelController* {
            if (!self)
                return nullptr;
            Korvo::UIPanelController* panel = self->PushBare("reward_chest");
            if (auto* chest = dynamic_cast<VPanelRewardChest*>(panel))
                chest->Init(reward);
            return panel;
        });
    });
}

// Puts the reward units in line for later turns and saves at once; the amount counts only when
// coins are paid.
void PanelGame::OnCombo(std::int32_t amount) {
    env->SpawnComboEffect(pivotComboMessage.Get());
    Korvo::AudioUtil::PlaySFX("SFX_drop_coin");
    // While the cash-reward service is open a combo hands out level-up-tops, whose raises
    // earn cash offers; otherwise it pays coins.
    if (HalvorenSDK::instance().isQuarvOpened()) {
        AddNextUnit(UnitData(UnitType::LevelUpTop, 1, 0, 0));
        if (env->CanSpawnLevelUpTop())
            AddNextUnit(UnitData(UnitType::LevelUpTop, 1, 0, 0));
    } else {
        AddNextUnit(UnitData(UnitType::Coin, amount, 0, 0));
    }
    SaveGameStatus(false);
}

// The chest is put in line before the chest time is stopped and the state saved.
void PanelGame::OnChest() {
    AddNextUnit(UnitData(UnitType::Chest, 1, 0, 0));
    Korvo::AudioUtil::PlaySFX("SFX_drop_chest");
    env->StopChestTime();
    SaveGameStatus(false);
}

}  // namespace Tallyplunk

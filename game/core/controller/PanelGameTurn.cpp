// The board controller's turn: the next-unit queue and the level of new blocks, spawning,
// the slow fall, touch handling, sending a unit down and its landing.
#include <algorithm>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/MathUtil.h"
#include "framework/services/VibrationControl.h"
#include "framework/ui/audio/AudioUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/board/TemplatePool.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/units/UnitBase.h"
#include "platform/async/Waits.h"
#include "platform/device/Log.h"
#include "platform/input/Gesture.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

using Analytics = AnalyticHelper;

// Gate for the touch handlers. Once levelMax has reached goal the stage counts as decided and
// input is refused, as it is while another panel lies on top. A true result also means that
// model->currUnit is set, which is why the handlers read unit->x without a null check.
bool PanelGame::CanInteraction() const {
    if (!isReady || isDead || isClear || levelMax >= goal || !model || model->isItemMode || waitNextStage)
        return false;
    Korvo::UINavigationController* navigation = navigationController();
    if (navigation == nullptr || navigation->topPanel() != this)
        return false;
    return model->currUnit && model->currUnit->IsDraggable();
}

// Peeks without removing, so repeated calls give the same unit until RemoveNextUnit or AddNextUnit
// changes the queue. With onlyBlockType it skips queued items and returns the first block behind
// them.
UnitData PanelGame::GetNextUnit(bool onlyBlockType) {
    if (!onlyBlockType) {
        if (unitQueue.empty())
            return AddNextUnit(UnitData(UnitType::Block, GetNextBlockUnitLevel(), 0, 0));
        return unitQueue.front();
    }
    for (const UnitData& unit : unitQueue)
        if (unit.type == UnitType::Block)
            return unit;
    // With no block queued, one is appended at the back, so items already waiting keep their turn
    // ahead of it.
    unitQueue.emplace_back(UnitType::Block, GetNextBlockUnitLevel(), 0, 0);
    return unitQueue.back();
}

// Inserts at the front, so the unit added last comes out first. The preview shows the first block
// in the queue, which is not this unit when an item was added.
UnitData PanelGame::AddNextUnit(UnitData data, bool clearOthers) {
    if (clearOthers)
        unitQueue.clear();
    unitQueue.insert(unitQueue.begin(), data);
    env->ShowNextUnit(GetNextUnit(true));
    return data;
}

// Removes the front entry only if both type and level match, so spawning a unit that did not come
// from the queue leaves it alone. The preview refresh also refills a queue that has no block left,
// because GetNextUnit(true) creates one.
void PanelGame::RemoveNextUnit(UnitType type, std::int32_t level) {
    if (!unitQueue.empty() && unitQueue.front().type == type && unitQueue.front().level == level)
        unitQueue.erase(unitQueue.begin());
    env->ShowNextUnit(GetNextUnit(true));
}

// Picks the level of a new block between unitLevelMin and the smaller of goal - 2 and
// unitLevelMax. With fewer than 30 blocks on the board the pick is a plain random one; from 30 on,
// levels found in the column scan below get extra weight.
std::int32_t PanelGame::GetNextBlockUnitLevel() {
    const std::int32_t lo = unitLevelMin;
    const std::int32_t hi = std::min(goal - 2, unitLevelMax);
    std::int32_t blocks = 0;
    for (const UnitRef& unit : model->units)
        if (unit && unit->GetType() == UnitType::Block)
            ++blocks;
    if (blocks < 30)
        return Korvo::MathUtil::RandomRange(lo, hi);
    // The extra weight shrinks as the goal rises: 50 up to goal 11, 41 at goal 20, and 30 from
    // goal 31 on.
    const std::int32_t bonus = goal <= 11 ? 50 : 50 - std::min(20, goal - 11);
    std::vector<std::int32_t> favoured;
    for (std::int32_t x = 0; x < model->gridCols(); ++x) {
        for (std::int32_t y = model->gridRows() - 1; y >= 0; --y) {
            UnitRef unit = model->GetUnit(x, y);
            // Each column is scanned from the last row towards row 0 and gives at most one level.
            // Items and the unit in play are passed over, and a level found in several columns is
            // stored once, so its bonus does not add up.
            if (unit && unit->GetType() == UnitType::Block && !(unit == model->currUnit)) {
                if (std::find(favoured.begin(), favoured.end(), unit->GetLevel()) == favoured.end())
                    favoured.push_back(unit->GetLevel());
                break;
            }
        }
    }
    std::vector<std::int32_t> weights;
    std::int32_t sum = 0;
    for (std::int32_t level = lo; level <= hi; ++level) {
        const bool isFavoured = std::find(favoured.begin(), favoured.end(), level) != favoured.end();
        // With levels 1 to 4, a bonus of 50 and only level 3 favoured, the weights are 100, 100,
        // 150, 100 and the sum is 450, so level 3 has a chance of 1 in 3. The drawn index 2 plus
        // lo gives level 3.
        weights.push_back(100 + (isFavoured ? bonus : 0));
        sum += weights.back();
    }
    // Empty only when hi is below lo, for example goal 3 with unitLevelMin 2, where hi becomes 1.
    if (weights.empty())
        return lo;
    return lo + Korvo::MathUtil::RandomChoice(weights, sum);
}

// Spawns the front of the queue in row 0. The entry stays queued unless removeNextQueue is set, so
// without it the next call would spawn the same unit again.
UnitBase* PanelGame::SpawnUnit(std::int32_t x, bool removeNextQueue) {
    UnitData next = GetNextUnit(false);
    return SpawnUnit(next.type, next.level, x, 0, removeNextQueue);
}

// Level 0 means "take what the queue offers", which may be an item; another level makes a block of
// that level.
UnitBase* PanelGame::SpawnUnit(std::int32_t level, std::int32_t x, bool removeNextQueue) {
    if (level == 0)
        return SpawnUnit(x, removeNextQueue);
    return SpawnUnit(UnitType::Block, level, x, 0, removeNextQueue);
}

UnitBase* PanelGame::SpawnUnit(UnitType type, std::int32_t level, std::int32_t x, bool removeNextQueue) {
    return SpawnUnit(type, level, x, 0, removeNextQueue);
}

UnitBase* PanelGame::SpawnUnit(const UnitData& data, std::int32_t x, bool removeNextQueue) {
    return SpawnUnit(data.type, data.level, x, 0, removeNextQueue);
}

// The other overloads end here. It returns null when there is no column or the pool gives no unit,
// so callers have to check the result.
UnitBase* PanelGame::SpawnUnit(UnitType type, std::int32_t level, std::int32_t x, std::int32_t y,
                               bool removeNextQueue) {
    if (x == -1)
        return nullptr;
    // Items entering at the spawn row choose their own column; a unit restored or dealt onto
    // a board cell keeps the cell it was given.
    if (y == 0 && (type == UnitType::Coin || type == UnitType::Chest || type == UnitType::LevelUpTop)) {
        x = model->GetEmptyColForItem(type == UnitType::LevelUpTop);
        if (x == -1) {
            Engine::Log::Error("SpawnUnit({type}):: x == -1");
            return nullptr;
        }
    }
    UnitBase* unit =
        TemplatePool::instance().SpawnUnit(type, env->canvas(), {env->GetRealX(x), env->GetRealY(y), 0.0f});
    if (unit == nullptr)
        return nullptr;
    unit->Init(level, model.get(), x, y);
    Listen(unit);
    // The board cell stores the unit's hash. A negative row lies outside the grid and gets no
    // cell.
    if (y >= 0)
        model->SetCell(x, y, unit->hash);
    if (type == UnitType::Block) {
        // levelMax only grows here, and CanInteraction compares it with goal, so spawning a block
        // at the goal level also stops input.
        levelMax = std::max({levelMax, unitLevelMin, level});
        env->PlayAnim_Spawn();
    }
    model->units.emplace_back(unit);
    // Done after the unit has joined model->units, so a block level drawn to refill the queue
    // already counts it.
    if (removeNextQueue)
        RemoveNextUnit(type, level);
    unit->entity().SetName(std::string(UnitTypeName(type)) + ":" + std::to_string(level));
    return unit;
}

void PanelGame::Listen(UnitBase* unit) {
    unit->onDropped().AddListener(UnitBase::UnitListener::Bind(this, &PanelGame::OnDropped));
    unit->onDropFinished().AddListener(UnitBase::UnitListener::Bind(this, &PanelGame::OnDropFinished));
    unit->onHitCoin().AddListener(UnitBase::UnitListener::Bind(this, &PanelGame::HitCoin));
    unit->onHitChest().AddListener(UnitBase::UnitListener::Bind(this, &PanelGame::HitChest));
}

// Picks up coins and chests in the rows that the unit overlaps in column gx. Coins and chests
// collect nothing themselves, and the unit skips its own cell.
void PanelGame::CollectItemsOnColumn(UnitBase* unit, std::int32_t gx, std::int32_t row) {
    if (unit->isCoinOrChest())
        return;
    for (std::int32_t y : env->GetOverlapGridY(unit->GetLocalPosition().y, row)) {
        UnitBase* other = UnitBase::From(model->GetUnit(gx, y));
        if (other != unit)
            CollectItem(other);
    }
}

namespace {
std::string UnitText(const UnitRef& unit) {
    UnitBase* base = UnitBase::From(unit);
    return base != nullptr ? base->ToString() : std::string("null");
}
}  // namespace

// Only logs; the landing goes on as usual.
void PanelGame::WarnLandingInItemMode(const UnitBase* unit) const {
    if (!model->isItemMode || unit == nullptr)
        return;
    Engine::Log::Warning(
        Korvo::Formatter::Format("OnDropped({0}[{1}:{2}]):: CURR={3} / KEEP={4}",
                                 {unit->ToString(), std::string(UnitTypeName(unit->type())), unit->level,
                                  UnitText(model->currUnit), UnitText(model->keepedUnit)}));
}

// Accepts null and ignores other unit types, so callers can pass whatever a cell lookup returns.
void PanelGame::CollectItem(UnitBase* item) {
    if (item == nullptr)
        return;
    if (item->type() == UnitType::Coin)
        HitCoin(item);
    else if (item->type() == UnitType::Chest)
        HitChest(item);
}

// Brings the board in line with a unit that has moved: falling from (2,3) to (2,4) clears cell
// (2,3) and writes the hash to (2,4). While the unit is still within its stored cell nothing
// changes.
void PanelGame::OnDropped(UnitBase* unit) {
    WarnLandingInItemMode(unit);
    ClearRemovedUnits();
    if (unit == nullptr || !Engine::Ref<UnitBase>(unit))
        return;
    const glm::vec3 local = unit->GetLocalPosition();
    const std::int32_t gx = env->GetGridX(local.x);
    const std::int32_t gy = env->GetGridY(local.y, false);
    if (gx == unit->x && gy == unit->y)
        return;
    CollectItemsOnColumn(unit, gx, gy);
    // Tested after the pickup, so what counts is what still occupies the cell then. If it is
    // taken, the unit keeps its former cell.
    if (model->GetCell(gx, gy) != 0)
        return;
    // The old cell is cleared only if it still holds this unit's hash; otherwise another unit's
    // entry would be wiped.
    if (unit->y >= 0 && model->GetCell(unit->x, unit->y) == unit->hash)
        model->SetCell(unit->x, unit->y, 0);
    model->SetCell(gx, gy, unit->hash);
    unit->SetGridPos(gx, gy);
}

// Starts a drag and moves the unit to the touched column at once. It sets dragStarted, which
// TouchDown and TouchUp require.
void PanelGame::OnGesture_TouchStart(const Engine::Gesture& gesture) {
    if (!CanInteraction())
        return;
    touchGestureFired = touchCanceled = dragging = false;
    dragStarted = true;
    touchSZ = 0.0f;
    UnitBase* unit = UnitBase::From(model->currUnit);
    const std::int32_t before = unit->x;
    DirectMove(unit, GetTouchCellX(gesture));
    // Columns are compared because DirectMove also returns false after a move that stopped short
    // of the target.
    if (unit->x != before)
        dragging = true;
}

void PanelGame::OnGesture_TouchDown(const Engine::Gesture& gesture) {
    if (touchCanceled || !dragStarted || !CanInteraction())
        return;
    UnitBase* unit = UnitBase::From(model->currUnit);
    const std::int32_t before = unit->x;
    DirectMove(unit, GetTouchCellX(gesture));
    if (unit->x != before)
        dragging = true;
}

// Drops the unit only after a drag that changed its column, and only if the finger is over the
// unit's column. If a block held the unit back, the touch just ends and the unit keeps falling.
void PanelGame::OnGesture_TouchUp(const Engine::Gesture& gesture) {
    if (touchCanceled || !dragStarted || !dragging || !CanInteraction())
        return;
    UnitBase* unit = UnitBase::From(model->currUnit);
    if (GetTouchCellX(gesture) == unit->x) {
        touchGestureFired = true;
        dragging = dragStarted = false;
        OnDragged(unit);
        ForceDrop(unit);
        FirstDropMilestone();
    }
    ClearTouch();
}

// Drops the unit in the column where it stands; the position of the tap is not read.
void PanelGame::OnGesture_SimpleTap(const Engine::Gesture& /*gesture*/) {
    if (touchCanceled || !CanInteraction() || (dragging && touchGestureFired))
        return;
    ClearTouch();
    UnitBase* unit = UnitBase::From(model->currUnit);
    OnDragged(unit);
    ForceDrop(unit);
    FirstDropMilestone();
}

// The flag is cleared first, so the tutorial flag and the analytics report go out once and later
// drops return at once.
void PanelGame::FirstDropMilestone() {
    if (!needCheckTutorialFirstDrop)
        return;
    needCheckTutorialFirstDrop = false;
    GameData::instance().SetTutorialFlag("first_drop");
    Analytics::ReportTutorialAction(Analytics::TutorialTypes::first_drop, false);
}

// Reached from DirectMove only after a real change of column, so a blocked touch does not count as
// the first move.
void PanelGame::FirstMoveMilestone() {
    if (!needCheckTutorialFirstMove)
        return;
    needCheckTutorialFirstMove = false;
    GameData::instance().SetTutorialFlag("first_move");
    Analytics::ReportTutorialAction(Analytics::TutorialTypes::first_move, false);
}

// Turns the screen position into a column relative to the canvas. Touches beside the board are
// clamped to the edge columns, so column -2 becomes 0.
std::int32_t PanelGame::GetTouchCellX(const Engine::Gesture& gesture) const {
    Engine::Camera* camera = Engine::Camera::Main();
    glm::vec2 world = camera != nullptr ? camera->ScreenToWorldPoint(gesture.position) : gesture.position;
    Engine::Transform* canvas = env->canvas();
    const float x = world.x - (canvas != nullptr ? canvas->position().x : 0.0f);
    return std::clamp(env->GetGridX(x), 0, env->gridCols() - 1);
}

// Walks one column at a time towards tx and stops before the first blocked one. From column 1 to 4
// with column 3 blocked, c ends at 2, the unit moves there and the result is false. It is also
// false if the unit does not change column, even when it is already at tx.
bool PanelGame::DirectMove(UnitBase* unit, std::int32_t tx) {
    if (unit == nullptr)
        return false;
    const std::int32_t y = unit->y;
    const glm::vec3 local = unit->GetLocalPosition();
    const std::int32_t b = env->GetGridX(local.x);
    // Sampled 0.1 below the unit's position, so this row can differ from the stored row y;
    // CanMoveLR uses both.
    const std::int32_t ry = env->GetGridY(local.y - 0.1f, false);
    const std::int32_t step = b < tx ? 1 : -1;
    std::int32_t c = b;
    for (std::int32_t i = 0; i < std::abs(tx - b) && CanMoveLR(y, c, ry, step); ++i)
        c += step;
    if (c == unit->x)
        return false;
    unit->transform().SetLocalPosition({env->GetRealX(c), local.y, local.z});
    // Updates unit->x and the board cell, which the touch handlers rely on when they compare
    // columns afterwards.
    OnDragged(unit);
    FirstMoveMilestone();
    return c == tx;
}

// Tests one step from column rx to rx + dx: the drag limits of the current unit, the grid edges,
// then the cells in row ry and in the row after y. Coins and chests do not block, since the unit
// collects them.
bool PanelGame::CanMoveLR(std::int32_t y, std::int32_t rx, std::int32_t ry, std::int32_t dx) const {
    const std::int32_t n = rx + dx;
    UnitBase* current = UnitBase::From(model->currUnit);
    if (current != nullptr) {
        const float realX = env->GetRealX(n);
        if (realX > current->dragLimitRight || realX < current->dragLimitLeft)
            return false;
    }
    if (n < 0 || n >= env->gridCols())
        return false;
    auto blocks = [this](std::int32_t x, std::int32_t row) {
        UnitRef unit = model->GetUnit(x, row);
        return unit && !unit->IsCoinOrChest();
    };
    if (blocks(n, ry))
        return false;
    // In the last row there is no row y + 1 to test.
    if (y >= env->gridRows() - 1)
        return true;
    return !blocks(n, y + 1);
}

// Snaps the unit to its column and moves its cell entry sideways within the stored row. Items are
// picked up before the cell is overwritten, and only in the column reached, not in those passed on
// the way. Whether the target is free must be settled beforehand, as DirectMove does.
void PanelGame::OnDragged(UnitBase* unit) {
    if (unit == nullptr)
        return;
    glm::vec3 local = unit->GetLocalPosition();
    const std::int32_t gx = env->GetGridX(local.x);
    unit->transform().SetLocalPosition({env->GetRealX(gx), local.y, local.z});
    if (gx == unit->x)
        return;
    const std::int32_t row = unit->y;
    if (row >= 0) {
        CollectItemsOnColumn(unit, gx, row);
        if (model->GetCell(unit->x, row) == unit->hash)
            model->SetCell(unit->x, row, 0);
        model->SetCell(gx, row, unit->hash);
    }
    unit->SetGridPos(gx, row);
}

// Sends the unit to the lowest place GetBottom finds in its column. Emptying currUnit first makes
// CanInteraction false, so the player cannot move or drop the unit again during the fall.
void PanelGame::ForceDrop(UnitBase* unit) {
    if (unit == nullptr)
        return;
    model->currUnit.Reset();
    unit->ClearMotion();
    const glm::vec3 local = unit->GetLocalPosition();
    const std::int32_t gx = env->GetGridX(local.x);
    const std::int32_t bottom = model->GetBottom(gx, unit->y, unit->hash, unit->isDraggable());
    // The fall can outlast this call, so the callback holds references and tests both before it
    // runs the landing.
    Engine::Ref<PanelGame> self(this);
    Engine::Ref<UnitBase> dropped(unit);
    unit->ForceDropTo({env->GetRealX(gx), env->GetRealY(bottom), local.z},
                      UnitBase::Callback::Lambda([self, dropped] {
                          if (self && dropped)
                              self->OnDropFinished(dropped.Get());
                      }));
    Korvo::AudioUtil::PlaySFX("SFX_swipe_down");
}

// Settles a landed unit, whether it was sent down or fell slowly; the slow fall does not pass
// through ForceDrop, so currUnit is emptied here too. The row comes from unit->y, not from the
// position, so the grid row must be up to date by now.
void PanelGame::OnDropFinished(UnitBase* unit) {
    if (unit == nullptr)
        return;
    WarnLandingInItemMode(unit);
    ClearTouch();
    model->currUnit.Reset();
    unit->ClearMotion();
    unit->PlayAnim(UnitBase::ANIM_STATE_DROP, {}, 0.0f);
    SpawnVfxEffect(VfxEffectType::Drop, unit->transform().position(), unit->level);
    glm::vec3 local = unit->GetLocalPosition();
    const std::int32_t gx = env->GetGridX(local.x);
    unit->transform().SetLocalPosition({env->GetRealX(gx), local.y, local.z});
    const std::int32_t row = unit->y;
    CollectItemsOnColumn(unit, gx, row);
    if (gx != unit->x) {
        if (!unit->isCoinOrChest())
            CollectItem(UnitBase::From(model->GetUnit(gx, row)));
        if (row >= 0 && model->GetCell(unit->x, row) == unit->hash)
            model->SetCell(unit->x, row, 0);
        model->SetCell(gx, row, unit->hash);
        unit->SetGridPos(gx, row);
    }
    // Read after SetGridPos, so lastCol holds the landing column; items leave it unchanged.
    if (unit->type() == UnitType::Block)
        model->lastCol = unit->x;
    Korvo::AudioUtil::PlaySFX("SFX_block_drop");
    Korvo::VibrationControl::Vibrate(Korvo::VibrationStyle::LIGHT);
    // Comes last, so it starts from a board whose cells and unit position agree.
    CheckMove(unit);
}

void PanelGame::ClearRemovedUnits() {
    if (model->removedUnits.empty())
        return;
    // Moved into a local list first, so units added to removedUnits during a release cannot
    // disturb this loop.
    std::vector<UnitRef> removed = std::move(model->removedUnits);
    model->removedUnits = {};
    for (const UnitRef& unit : removed)
        if (unit)
            unit->Release();
}

void PanelGame::ResetTouch() {
    touchGestureFired = dragStarted = touchCanceled = dragging = false;
}

// Unlike ResetTouch it leaves touchCanceled alone, so a canceled touch stays ignored.
void PanelGame::ClearTouch() {
    dragging = dragStarted = touchGestureFired = false;
}

void PanelGame::SpawnVfxEffect(VfxEffectType type, glm::vec3 position, std::int32_t level,
                               GameEnvironment::Callback onFinished) {
    env->SpawnVfxEffect(type, position, level, std::move(onFinished));
}

// Enables items once a unit is in play and no drop or hit is pending, plus one frame. The panel
// may go away while this is suspended, so self is tested again after each wait.
Engine::Task<> PanelGame::WaitFirstEndOfMovingAsync(Engine::Ref<PanelGame> self) {
    while (self && (self->isWaitingDropAndHit || !self->model || !self->model->currUnit))
        co_await Engine::WaitForNextFrame{};
    if (!self)
        co_return;
    co_await Engine::WaitForNextFrame{};
    if (self)
        self->canUseItem = true;
}

}  // namespace Tallyplunk

// The board controller's items: entering item mode, the item screen, the bomb and the
// shuffle, and the resolve after an item.
#include <algorithm>

#include "framework/foundation/ListExtension.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/data/ProductInfo.h"
#include "game/core/units/UnitBase.h"
#include "game/screens/collection/PanelItemUse.h"
#include "platform/async/Waits.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Tallyplunk {

bool PanelGame::CanUseItem() const {
    return isReady && canUseItem && CanInteraction();
}

// A request made while items are barred is dropped without effect. Nothing is spent here: the item
// is paid for in OnClose_PanelItemUse, once a target has come back.
void PanelGame::OnUseItem(ProductItemType type) {
    if (!CanUseItem())
        return;
    model->EnterItemMode(type);
    CheckPanelQueue();
}

// Does nothing unless item mode is on, a current unit exists and no panel is open. From there it
// either opens the item screen or leaves item mode; each way out before the screen opens spends no
// item.
void PanelGame::CheckItemMode() {
    if (!model || !model->isItemMode || !model->currUnit)
        return;
    Korvo::UINavigationController* navigation = navigationController();
    if (navigation == nullptr || navigation->hasOpenedPanel())
        return;
    // A stage whose goal is reached (levelMax equal to goal) no longer takes items, even before
    // isClear is set.
    const bool boardFree =
        isReady && !isClear && levelMax < goal && !waitNextStage && navigation->topPanel() == this;
    if (!boardFree) {
        // A unit may already be set aside at this point, so it is set aside only when none is.
        if (!model->keepedUnit)
            model->SetKeepedUnit();
        model->ExitItemMode(true, true);
        env->ToggleTouchCells(false);
        return;
    }
    if (!model->CanUseItem(model->currItemType)) {
        navigation->ShowToastMessage("UI/WidgetFeedbackItem");
        model->SetKeepedUnit();
        model->ExitItemMode(true, true);
        env->ToggleTouchCells(false);
        return;
    }
    ResetTouch();
    env->ToggleTouchCells(true);
    // Pushed without a backdrop, so that the touch cells just switched on are not covered by one.
    Korvo::UIPanelController* panel = navigation->PushPanel("item_use", Korvo::PanelBackdropType::None);
    if (panel == nullptr) {
        // Without the item screen the player picks nothing: the use is cancelled.
        model->SetKeepedUnit();
        OnClose_PanelItemUse(nullptr);
        return;
    }
    Engine::Ref<PanelGame> self(this);
    panel->onClose.Add(
        Engine::EventDelegate::WithParameters(
            Engine::Delegate<void(const std::vector<Engine::EventDelegate::Parameter>&)>::Lambda(
                [self](const std::vector<Engine::EventDelegate::Parameter>& parameters) {
                    if (!self)
                        return;
                    UnitBase* target = nullptr;
                    // A close without parameters, or with an object that is not a UnitBase, leaves
                    // the target null and counts as a cancel.
                    if (!parameters.empty())
                        target = dynamic_cast<UnitBase*>(parameters[0].object.Get());
                    self->OnClose_PanelItemUse(target);
                },
                this),
            1, true),
        true);
    // The item screen sets the falling unit aside itself.
    if (auto* itemUse = dynamic_cast<PanelItemUse*>(panel))
        itemUse->Init(*model);
    else
        model->SetKeepedUnit();
}

void PanelGame::OnClose_PanelItemUse(UnitBase* target) {
    env->ToggleTouchCells(false);
    const ProductItemType type = model->currItemType;
    // The null check comes first, so a cancel never reaches UseItem and costs nothing. When
    // UseItem refuses, control also falls through to the plain exit from item mode.
    if (target != nullptr && GameData::instance().UseItem(type)) {
        AnalyticHelper::ReportUse(ProductInfo(type, 0, 1, Money()));
        if (type == ProductItemType::levelUp)
            DoShuffle();
        else if (type == ProductItemType::bomb)
            ForceKill(nullptr, target);
        // Saved in the frame of the spend, so a kill now neither refunds nor repeats the item.
        SaveGameStatus(true);
        CheckItemUse();
        return;
    }
    model->ExitItemMode(true, true);
}

// Swaps blocks in random pairs. The grid changes at once and the tweens only move the views
// afterwards, so the save that follows in OnClose_PanelItemUse already meets the new cells.
void PanelGame::DoShuffle() {
    isWaitItemAction = true;
    std::vector<UnitBase*> targets;
    // The current unit, units other than blocks and blocks without a positive level keep their
    // places.
    for (const UnitRef& ref : model->units)
        if (UnitBase* unit = UnitBase::From(ref); unit != nullptr && !(ref == model->currUnit) &&
                                                  unit->type() == UnitType::Block && unit->level > 0)
            targets.push_back(unit);
    Korvo::ListExtension::Shuffle(targets);
    std::vector<UnitBase*> a;
    std::vector<UnitBase*> b;
    // Even indexes go to a and odd ones to b, so a is never shorter than b and a[i] is valid for
    // each i of b. Five targets give three and two; the one left over in a does not move.
    for (std::size_t i = 0; i < targets.size(); ++i)
        (i % 2 == 1 ? b : a).push_back(targets[i]);
    Korvo::ListExtension::Shuffle(b);
    Korvo::ListExtension::Shuffle(a);
    if (tweenShuffle.IsActive())
        tweenShuffle.Kill();
    tweenShuffle = Engine::TweenManager::NewSequence();
    auto moveTo = [this](UnitBase* unit, glm::vec3 to) {
        Engine::Ref<Engine::Transform> moved(&unit->transform());
        Engine::Tween tween =
            Engine::TweenManager::To([moved] { return moved ? moved->position() : glm::vec3(0.0f); },
                                     [moved](glm::vec3 p) {
                                         if (moved)
                                             moved->SetPosition(p);
                                     },
                                     to, tweenShuffleDuration);
        tween.SetEase(tweenShuffleEase);
        return tween;
    };
    for (std::size_t i = 0; i < b.size(); ++i) {
        UnitBase* first = b[i];
        UnitBase* second = a[i];
        // Both cells are copied before either unit is moved, since the second move needs the first
        // unit's old cell.
        const std::int32_t bx = first->x, by = first->y, ax = second->x, ay = second->y;
        first->SetGridPos(ax, ay);
        second->SetGridPos(bx, by);
        model->SetCell(ax, ay, first->hash);
        model->SetCell(bx, by, second->hash);
        const glm::vec3 firstAt = first->transform().position();
        const glm::vec3 secondAt = second->transform().position();
        // Pairs start staggered and overlap: with the default 0.1 step and 0.44 duration, the
        // third pair starts at 0.2 and ends at 0.64.
        const float at = static_cast<float>(i) * tweenShuffleDelayIncr;
        tweenShuffle.Insert(at, moveTo(first, secondAt));
        tweenShuffle.Insert(at, moveTo(second, firstAt));
    }
    Engine::Ref<PanelGame> self(this);
    // CheckItemUseAsync waits on this flag, so the resolve starts only after the last swap has
    // finished.
    tweenShuffle.OnComplete([self] {
        if (self)
            self->isWaitItemAction = false;
    });
    tweenShuffle.Play();
    // With fewer than two targets there is no pair to animate; the flag is cleared here so that
    // the wait does not hang on an empty sequence.
    if (b.empty())
        isWaitItemAction = false;
    SpawnVfxEffect(VfxEffectType::LevelUp, env->pivotCenter(), 0);
}

// The task is not awaited: the caller goes on at once while the resolve runs over the following
// frames.
void PanelGame::CheckItemUse() {
    (void)CheckItemUseAsync(Engine::Ref<PanelGame>(this));
}

Engine::Task<> PanelGame::CheckItemUseAsync(Engine::Ref<PanelGame> self) {
    if (!self || !self->model)
        co_return;
    // Read before the passes run, so that SettleBoard has the count from before this item's
    // merges.
    const std::int32_t mergeCount = GameData::instance().GetMergeCount();
    self->BeginResolve(nullptr);
    while (self && self->isWaitItemAction)
        co_await Engine::WaitForNextFrame{};
    // The board can go during any wait, so self is tested again after each one before it is used.
    if (!self)
        co_return;
    co_await WaitEndOfMovingAsync(self);
    if (!self)
        co_return;
    const bool settled = co_await SettleBoard(self, mergeCount);
    if (!settled)
        co_return;
    GameModel& board = *self->model;
    const bool dead = board.CheckDead();
    // Death is tested first: a board that is dead and has also reached its goal ends in game over,
    // not in a stage clear.
    if (dead || self->goal == self->levelMax) {
        // A stage clear carries the set-aside unit's kind into the next stage before it goes.
        if (dead) {
            self->ReleaseKeptUnit(true);
            self->OnGameOver();
        } else {
            self->OnStageClear();
        }
        co_return;
    }
    board.ExitItemMode(true, true);
    board.CalcActionIds();
    board.ReorderUnits(board.currUnit, true);
    if (UnitBase* current = UnitBase::From(board.currUnit))
        current->SetGridPos(current->x, current->y);
    // With false the check returns before it touches ecDropOnly, so an item neither adds to nor
    // resets the run of turns without a merge. An offer raised here joins the queue only after its
    // delay, later than the queue check below.
    self->CheckHalvorenReward(false);
    self->CheckPanelQueue();
}

}  // namespace Tallyplunk

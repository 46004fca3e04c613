// The board controller's stage flow: starting a game, making and restoring stages, the
// stage clear, game over, retry and restart, the user-level reward and the popup queue.
#include <algorithm>
#include <cmath>

#include "framework/foundation/ListExtension.h"
#include "framework/foundation/MathUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/board/BoardSaveRecord.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/board/TemplatePool.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/core/hud/UnitDragGuide.h"
#include "game/core/startup/Game.h"
#include "game/core/units/UnitBase.h"
#include "game/screens/board/PanelLevelUp.h"
#include "game/screens/board/PanelStageClear.h"
#include "game/screens/board/PanelStageStart.h"
#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Tallyplunk {

using Analytics = AnalyticHelper;

namespace {
// Blocks alone are tested, so a chest or other special unit survives the range filters in
// MakeStage whatever its level.
bool IsBlockBelow(const UnitData& unit, std::int32_t level) {
    return unit.type == UnitType::Block && unit.level < level;
}
}  // namespace

// The goal rises by one per stage but is capped one above the highest goal ever cleared. With
// initialGoalB 8 and a last cleared goal of 9, stage 1 gives min(8, 10) = 8 and stage 5 gives
// min(12, 10) = 10. Storing a clear can therefore change the answer for the same stage, which is
// why the stage being played keeps its own copy in goal.
std::int32_t PanelGame::GetGoalLevel(std::int32_t forStage) {
    const GameSettings& settings = GameSettings::instance();
    const std::int32_t lastCleared = GameData::instance().GetLastClearedGoal(settings.initialGoalA());
    return std::min(forStage + settings.initialGoalB() - 1, lastCleared + 1);
}

// Reads the goal member, so goal must be set for the new stage before this runs. With an initial
// range of 1 to 5, a condition level of 10, a decrement of 1 and goal 12, the range becomes 2 to 7
// and the offset 1. Stage 1 keeps the initial range even when its goal is higher.
void PanelGame::SetupUnitLevelRange(std::int32_t forStage) {
    unitLevelMin = env->initialBlockLevelMin();
    unitLevelMax = env->initialBlockLevelMax();
    if (forStage != 1 && goal > env->condGoalIncrBlockLevel()) {
        unitLevelMin += goal - env->condGoalIncrBlockLevel() - env->blockLevelMinDecr();
        unitLevelMax += goal - env->condGoalIncrBlockLevel();
    }
    unitLevelOffset = unitLevelMin - 1;
}

// Levels are rebased so that unitLevelMin comes out as 1: with a minimum of 3 the offset is 2, and
// a level 5 unit is returned as 3. Units under the minimum are left out, so no result is below 1.
// Without a model the list is empty.
std::vector<std::int32_t> PanelGame::GetUnitLevels() const {
    std::vector<std::int32_t> levels;
    if (!model)
        return levels;
    for (const UnitRef& unit : model->units)
        if (unit && unit->GetLevel() >= unitLevelMin)
            levels.push_back(unit->GetLevel() - unitLevelOffset);
    return levels;
}

// Clears the state of play but does not empty the board: callers that start over also call
// RemoveUnits. The stage clear passes hideGoal as false because its popup and animation still use
// the goal's place on screen; FlowStageClear_End hides it later.
void PanelGame::ResetEnv(bool hideGoal, bool resetGuestId) {
    isReady = false;
    levelMax = 0;
    shootCount = 0;
    touchGestureFired = dragStarted = touchCanceled = dragging = false;
    elapsed = idleElapsed = 0.0f;
    isDead = false;
    // Leaves item mode as well, so a caller that wants to carry the set-aside unit over must do so
    // before this reset.
    ReleaseKeptUnit(false);
    env->ToggleTouchCells(false);
    canUseItem = false;
    env->ResetCombo();
    if (hideGoal)
        env->HideGoal();
    env->HideNextUnit();
    env->ClearVfx();
    env->HideOverlay();
    if (resetGuestId)
        GameData::instance().ResetGuestId(0);
    isWaitingDropAndHit = false;
    currDroppedUnit.Reset();
    if (UnitDragGuide* dragGuide = guide.Get())
        dragGuide->UpdateGuide(false);
    ecDropOnly = 0;
}

void PanelGame::RestoreGameStatus(bool passAppResume) {
    GameData& data = GameData::instance();
    // Copied before the stored record is cleared, since the text is still needed for parsing. A
    // record that fails to parse is thus not tried again on the next start.
    const std::string record = data.GetGameData();
    data.ClearGameData();
    Engine::Log::Info("[KORVO::PanelGame] RestoreGameStatus:: data=" + record);
    if (!record.empty()) {
        MakeSavedStage(record, passAppResume);
        return;
    }
    // skipStageId counts from 1, so a value of 1 picks the first entry of the table; zero or less
    // means no skip.
    const std::vector<std::int32_t>& skipped = GameSettings::instance().skippedGoals();
    const std::int32_t skip = Game::skipStageId;
    // An entry beyond the tuning's table counts as no skip.
    if (skip <= 0 || static_cast<std::size_t>(skip) > skipped.size()) {
        OpenStageStart(1, {});
        return;
    }
    StartSkippedStage(skipped[static_cast<std::size_t>(skip - 1)]);
    Engine::Log::Info("[KORVO::PanelGame] RestoreGameStatus:: data=" + data.GetGameData());
}

void PanelGame::StartSkippedStage(std::int32_t skippedGoal) {
    GameData& data = GameData::instance();
    // Progress is only raised here, so a player who has cleared more keeps it. It must come before
    // the search below, because GetGoalLevel is capped by the last cleared goal and might
    // otherwise not reach skippedGoal.
    if (data.GetLastClearedGoal(GameSettings::instance().initialGoalA()) < skippedGoal) {
        data.SetLastPlayedGoal(skippedGoal);
        data.SetLastClearedGoal(skippedGoal);
    }
    // The game starts one stage after the first that asks for the skipped goal.
    std::int32_t start = 2;
    // With initialGoalB 8 and skippedGoal 10, stages 1 and 2 ask for 8 and 9 and stage 3 asks for
    // 10, so play starts at stage 4. If none of the ten stages matches, start stays 2.
    for (std::int32_t s = 1; s <= 10; ++s) {
        if (GetGoalLevel(s) == skippedGoal) {
            start = s + 1;
            break;
        }
    }
    Engine::Ref<PanelGame> self(this);
    // An explicit callback is passed because the default one makes the stage with unitLevel 0;
    // here the first block must have the skipped goal's level.
    OpenStageStart(start, [self, start, skippedGoal] {
        if (self)
            self->MakeStage(start, {}, skippedGoal);
    });
}

// Rebuilds the board from a record in one of two ways: a stage still being played is respawned
// unit by unit, while a cleared one goes straight on to the next stage's start with its remaining
// blocks.
void PanelGame::MakeSavedStage(const std::string& data, bool passAppResume) {
    std::optional<SavedBoard> saved = BoardSaveRecord::Parse(data, env->gridCols(), env->gridRows());
    if (!saved) {
        // The reader has reported why; the game starts afresh at stage 1.
        OpenStageStart(1, {});
        return;
    }
    GameData& gameData = GameData::instance();
    if (saved->guestId)
        gameData.ResetGuestId(*saved->guestId);
    gameData.SetScore(saved->score);
    gameData.SetUserLevel(gameData.GetUserLevel(), condLevelUpMergeCount, gameData.GetMergeCount());
    gameData.ResetReviveCount(saved->reviveCount);
    // Done before any unit is spawned, as in MakeStage, so that both ways of filling the board
    // start from the same hash state.
    UnitBase::ResetInitialHash();
    unitQueue = saved->queue;
    std::vector<UnitData> remain = saved->units;
    if (saved->cleared) {
        std::erase_if(remain, [](const UnitData& unit) { return unit.type != UnitType::Block; });
        // The cleared stage's goal becomes the playing goal and its clear is stored; the record
        // stays saved until the next stage is made, so a kill now reopens here again. The goal
        // is the one the record was played for: the clear may already be stored, and the goal
        // worked out afresh would then be the next one, counted as cleared too.
        stage = saved->stage;
        // If goal 9 was played and its clear is already stored, GetGoalLevel may now answer 10;
        // the minimum keeps 9. A record with no goal, stored as 0 or less, falls back to the
        // computed one.
        goal = saved->goal > 0 ? std::min(saved->goal, GetGoalLevel(stage)) : GetGoalLevel(stage);
        gameData.SetLastPlayedGoal(goal);
        gameData.SetLastClearedGoal(goal);
        // A kill while the clear's popup waited for the player left its reward untaken; the
        // free reward is paid now, once.
        if (!gameData.IsClearRewardTaken(goal)) {
            const ChestProduct reward = PanelStageClear::RewardOf(goal);
            gameData.IncrItem(reward.type, reward.amount, false);
            gameData.SetClearRewardTaken(goal);
        }
        // RestoreGameStatus cleared the stored record before calling here, so it has to be written
        // back.
        gameData.SetGameData(data);
        ToggleBlocker(true);
        // Holds NextStage off until the next stage exists. The flag and the blocker are both
        // released in the callback below, after MakeStage.
        waitNextStage = true;
        Engine::Ref<PanelGame> self(this);
        const std::int32_t next = saved->stage + 1;
        OpenStageStart(next, [self, next, remain] {
            if (!self)
                return;
            self->MakeStage(next, remain, 0);
            self->waitNextStage = false;
            self->ToggleBlocker(false);
        });
        return;
    }
    stage = saved->stage;
    // The order matters: the goal comes from the stage, and the level range comes from both.
    goal = GetGoalLevel(stage);
    gameData.SetLastPlayedGoal(goal);
    SetupUnitLevelRange(stage);
    env->SetGoal(goal);
    model->units.clear();
    for (const UnitData& unit : remain)
        SpawnSerializedUnit(unit, true);
    // A record written in the middle of a chain: the restored resolve goes on counting, and
    // the record written now keeps the count too.
    env->ResetCombo();
    for (std::int32_t i = StoredRunningCombo(); i > 0; --i)
        env->IncrCombo();
    SettleNewStage();
    Engine::Ref<PanelGame> self(this);
    // Play begins here rather than at the end of the method, so the board stays not ready while
    // the resume popup is open. CheckMove then picks up whatever the restored board still has to
    // resolve.
    auto ready = [self] {
        if (!self)
            return;
        self->isReady = true;
        self->CheckMove(nullptr);
        (void)WaitFirstEndOfMovingAsync(self);
    };
    // The popup is skipped when the caller asks for it or when the player came from another scene;
    // then play goes on at once.
    if (passAppResume || Korvo::UINavigationController::prevScene() != nullptr)
        ready();
    else
        Push("resume", ready);
}

// Builds the board for newStage. With no remaining units one first unit is dropped, at unitLevel
// if that is not 0 and otherwise drawn by SpawnUnit; with remaining units they are redistributed
// over their settled cells and unitLevel is ignored.
void PanelGame::MakeStage(std::int32_t newStage, std::vector<UnitData> remainUnits, std::int32_t unitLevel) {
    UnitBase::ResetInitialHash();
    // Written with the new stage's record below: the last clear's reward and a paid stage
    // skip are behind us.
    GameData::instance().ClearClearRewardTaken();
    GameData::instance().SetPaidStageSkip(0);
    // Stage, goal and level range are set in this order because each is worked out from the ones
    // before, and the filters below need the new goal and minimum.
    stage = newStage;
    goal = GetGoalLevel(stage);
    GameData::instance().SetLastPlayedGoal(goal);
    SetupUnitLevelRange(stage);
    env->SetGoal(goal);
    // Blocks below the range and, since no block may start at or above the goal, those too.
    auto outOfRange = [this](const UnitData& unit) {
        return IsBlockBelow(unit, unitLevelMin) || (unit.type == UnitType::Block && unit.level >= goal);
    };
    std::erase_if(unitQueue, outOfRange);
    std::erase_if(remainUnits, [this](const UnitData& unit) { return IsBlockBelow(unit, unitLevelMin); });
    // Must precede GetEmptyCol below, which searches from lastCol, so that the first unit of a
    // stage starts from the centre.
    model->lastCol = model->centerCol;
    model->units.clear();
    if (remainUnits.empty()) {
        const std::int32_t col = model->GetEmptyCol(model->lastCol, false);
        UnitBase* first =
            unitLevel != 0 ? SpawnUnit(UnitType::Block, unitLevel, col, 0, false) : SpawnUnit(col, true);
        if (first != nullptr) {
            DropAsCurrent(first);
        }
    } else {
        const std::int32_t rows = env->gridRows();
        const std::int32_t cols = env->gridCols();
        std::stable_sort(remainUnits.begin(), remainUnits.end(), [](const UnitData& a, const UnitData& b) {
            return a.y != b.y ? a.y > b.y : a.x < b.x;
        });
        // Kinds are separated from positions: the types and levels are shuffled, then dealt out
        // again to the occupied cells, so the shape of the pile is kept while its contents change
        // places.
        std::vector<UnitData> kinds;
        kinds.reserve(remainUnits.size());
        for (const UnitData& unit : remainUnits)
            kinds.emplace_back(unit.type, unit.level, 0, 0);
        Korvo::ListExtension::Shuffle(kinds);
        std::vector<std::vector<bool>> marked(static_cast<std::size_t>(rows + 1),
                                              std::vector<bool>(cols, false));
        for (const UnitData& unit : remainUnits)
            if (unit.y >= 0 && unit.y <= rows && unit.x >= 0 && unit.x < cols)
                marked[unit.y][unit.x] = true;
        // Lets the marks fall so that no gaps remain. Working from the second lowest row upwards
        // means the cells beneath are already settled. In a column of 5 rows with marks at 1 and
        // 3, the mark at 3 goes to 4 first, then the one at 1 stops at 3.
        for (std::int32_t y = rows - 2; y >= 0; --y) {
            for (std::int32_t x = 0; x < cols; ++x) {
                if (!marked[y][x] || marked[y + 1][x])
                    continue;
                std::int32_t to = y + 1;
                while (to + 1 <= rows - 1 && !marked[to + 1][x])
                    ++to;
                marked[y][x] = false;
                marked[to][x] = true;
            }
        }
        // Collected from the bottom row up, so within a column the lower unit is spawned, and gets
        // its delay, before the one above it.
        std::vector<std::pair<std::int32_t, std::int32_t>> cells;
        for (std::int32_t y = rows - 1; y >= 0; --y)
            for (std::int32_t x = 0; x < cols; ++x)
                if (marked[y][x])
                    cells.emplace_back(x, y);
        if (cells.size() != kinds.size())
            Engine::Log::Error("remainUnits.Count != positions.Count");
        // One starting delay per column, evenly spaced and then shuffled so the columns do not
        // fall in sequence. With a minimum of 0, a maximum of 0.5 and 5 columns they are 0, 0.1,
        // 0.2, 0.3 and 0.4; the maximum itself is not reached.
        std::vector<float> delays;
        delays.reserve(static_cast<std::size_t>(std::max(cols, 0)));
        for (std::int32_t i = 0; i < cols; ++i)
            delays.push_back(tweenNextRandomMin + (tweenNextRandomMax - tweenNextRandomMin) /
                                                      static_cast<float>(cols) * static_cast<float>(i));
        Korvo::ListExtension::Shuffle(delays);
        // The shorter length bounds the loop, so a mismatch reported above cannot index past
        // either list.
        const std::size_t count = std::min(cells.size(), kinds.size());
        // Spawning is finished before any drop starts, because a spawn can return null and the
        // last unit actually spawned must be known to receive the callback.
        std::vector<std::pair<UnitBase*, float>> spawned;
        for (std::size_t i = 0; i < count; ++i) {
            auto [x, y] = cells[i];
            UnitBase* unit = SpawnUnit(kinds[i].type, kinds[i].level, x, y, false);
            if (unit == nullptr)
                continue;
            spawned.emplace_back(unit, delays[x]);
            // The delay accumulates per column, so a unit higher up starts after the one below it
            // by a random extra of up to tweenNextRandomStep.
            delays[x] += Korvo::MathUtil::RandomRangeFloat(0.0f, tweenNextRandomStep);
        }
        Engine::Ref<PanelGame> self(this);
        for (std::size_t i = 0; i < spawned.size(); ++i) {
            UnitBase::Callback done;
            // A single unit carries the callback, so the drops together trigger one CheckMove
            // instead of one per unit.
            if (i + 1 == spawned.size())
                done = UnitBase::Callback::Lambda([self] {
                    if (self)
                        self->CheckMove(nullptr);
                });
            spawned[i].first->InitialDrop(spawned[i].second, done);
        }
    }
    SettleNewStage();
    isReady = true;
    Analytics::ReportGameStart(Game::mode, GameData::instance().GetCurrPlayingGoal());
    (void)WaitFirstEndOfMovingAsync(Engine::Ref<PanelGame>(this));
}

// Shared last step of making and restoring a stage. It runs after the units are on the board,
// since the chest test and the saved record both depend on them.
void PanelGame::SettleNewStage() {
    model->ReorderUnits(model->currUnit, true);
    // A chest already on the board keeps its timer where it was; a board without one starts it.
    const bool hasChest = std::any_of(model->units.begin(), model->units.end(), [](const UnitRef& unit) {
        return unit && unit->GetType() == UnitType::Chest;
    });
    env->StartChestTime(!hasChest);
    SaveGameStatus();
    isClear = false;
}

// The unit becomes current before Drop is called, and the record is saved last so that it includes
// the drop, the shot count and the earned block.
void PanelGame::DropAsCurrent(UnitBase* unit) {
    model->currUnit = unit;
    ++shootCount;
    unit->Drop();
    if (unit->GetType() == UnitType::Block)
        GameData::instance().AddEarnedUnit(unit->GetLevel());
    SaveGameStatus();
}

// onClose does not run when the banner closes but when the panel queue has drained, so popups
// queued in between are shown before the stage is made. Without a callback, forStage is made with
// an empty board.
void PanelGame::OpenStageStart(std::int32_t forStage, Callback onClose) {
    if (!onClose) {
        Engine::Ref<PanelGame> self(this);
        onClose = [self, forStage] {
            if (self)
                self->MakeStage(forStage, {}, 0);
        };
    }
    // Stored before Push, because Push runs the close handler at once when no popup can be shown,
    // and that handler may already drain the queue.
    onFinishedPanelQueue = std::move(onClose);
    Engine::Ref<PanelGame> self(this);
    Korvo::UIPanelController* panel = Push("stage_start", [self] {
        if (!self)
            return;
        // CheckVisit is left out when other popups are already waiting; the queue check below
        // follows in either case.
        if (self->panelQueue.empty())
            self->CheckVisit();
        self->CheckPanelQueue();
    });
    if (auto* banner = dynamic_cast<PanelStageStart*>(panel))
        banner->Init(GetGoalLevel(forStage));
}

void PanelGame::OnStageClear() {
    GameData& data = GameData::instance();
    Analytics::ReportGameClear(Game::mode, data.GetCurrPlayingGoal());
    const GameSettings& settings = GameSettings::instance();
    // The member flag is lowered first, so later clears at or above this goal do not report the
    // step again.
    if (needCheckTutorialFirstClear64 && goal >= settings.initialGoalA()) {
        needCheckTutorialFirstClear64 = false;
        data.SetTutorialFlag("first_clear_64");
        Analytics::ReportTutorialAction(Analytics::TutorialTypes::first_clear_64, false);
    }
    if (needCheckTutorialFirstClear256 && goal >= settings.initialGoalB()) {
        needCheckTutorialFirstClear256 = false;
        data.SetTutorialFlag("first_clear_256");
        Analytics::ReportTutorialAction(Analytics::TutorialTypes::first_clear_256, false);
    }
    env->PlayAnim_Clear();
    // Set, together with the cleared goal, before NextStage, which saves the game. The goal member
    // still holds the goal just cleared, and the popup, the animation and RemoveUnits rely on that
    // until MakeStage replaces it.
    isClear = true;
    data.SetLastClearedGoal(goal);
    NextStage();
}

void PanelGame::NextStage() {
    // Keeps a second clear from starting the flow again while one is running. The flag is lowered
    // once the next stage has been made.
    if (waitNextStage)
        return;
    waitNextStage = true;
    // The falling or set-aside unit goes to the queue before the reset releases it.
    CarryOverCurrentUnit();
    ResetEnv(false, true);
    SaveGameStatus();
    FlowStageClear();
}

namespace {
// Returns the first match in list order. If two blocks have the goal level, the first is shown in
// the popup and the other falls with the rest in FlowStageClear_Anim.
UnitBase* FirstGoalBlock(const GameModel& model, std::int32_t goal) {
    for (const UnitRef& ref : model.units)
        if (UnitBase* unit = UnitBase::From(ref); unit != nullptr && unit->IsBlockOfLevel(goal))
            return unit;
    return nullptr;
}
}  // namespace

void PanelGame::FlowStageClear() {
    Korvo::UINavigationController* navigation = navigationController();
    // With another panel open the blocker waits, so that panel can still be used and closed; the
    // opener below raises it when the clear popup's turn comes.
    if (navigation != nullptr && !navigation->hasOpenedPanel())
        ToggleBlocker(true);
    Engine::Ref<PanelGame> self(this);
    AddPanelQueue([self]() -> Korvo::UIPanelController* {
        if (!self)
            return nullptr;
        self->ToggleBlocker(true);
        // Looked up when the popup opens, not when it is queued, because panels ahead of it may
        // delay this for some time.
        UnitBase* cleared = FirstGoalBlock(*self->model, self->goal);
        Korvo::UIPanelController* panel = self->Push("stage_clear", [self] {
            if (self)
                self->FlowStageClear_Anim();
        });
        // Without the popup its close has already run and the block stays on show.
        if (panel == nullptr)
            return nullptr;
        if (auto* clear = dynamic_cast<PanelStageClear*>(panel))
            clear->Init(self->goal, cleared != nullptr ? &cleared->transform() : nullptr,
                        self->env->goalUnitPivot());
        // The popup has taken the block's place; the board's copy comes back when it closes.
        if (cleared != nullptr)
            cleared->entity().SetActive(false);
        return panel;
    });
}

// Puts the goal block at the goal's place and lets the other units fall away, then hands over to
// FlowStageClear_End.
void PanelGame::FlowStageClear_Anim() {
    UnitBase* goalBlock = FirstGoalBlock(*model, goal);
    if (goalBlock != nullptr) {
        goalBlock->entity().SetActive(true);
        if (Engine::Transform* pivot = env->goalUnitPivot())
            goalBlock->transform().SetPosition(pivot->position());
        goalBlock->transform().SetLocalScale(glm::vec3(0.68f));
    }
    if (tweenClear.IsActive())
        tweenClear.Kill();
    tweenClear = Engine::TweenManager::NewSequence();
    bool anyFalls = false;
    for (const UnitRef& ref : model->units) {
        UnitBase* unit = UnitBase::From(ref);
        if (unit == nullptr || unit == goalBlock)
            continue;
        // The tween holds a reference that it tests on every step, since a unit may be gone before
        // its fall ends. Only y is written, so x and z stay as they are.
        Engine::Ref<Engine::Transform> moved(&unit->transform());
        Engine::Tween fall = Engine::TweenManager::To([moved] { return moved ? moved->position().y : 0.0f; },
                                                      [moved](float y) {
                                                          if (moved) {
                                                              glm::vec3 p = moved->position();
                                                              moved->SetPosition({p.x, y, p.z});
                                                          }
                                                      },
                                                      tweenClearFallPosY, tweenClearFallDuration);
        fall.SetEase(tweenClearFallEase);
        tweenClear.Insert(Korvo::MathUtil::RandomRangeFloat(0.0f, tweenClearFallStartDelayRandom), fall);
        anyFalls = true;
    }
    Engine::Ref<PanelGame> self(this);
    if (!anyFalls) {
        // Nothing to animate: an empty sequence would never report its end.
        FlowStageClear_End();
        return;
    }
    tweenClear.OnComplete([self] {
        if (self)
            self->FlowStageClear_End();
    });
    tweenClear.Play();
}

// Puts the unit in play at the front of the queue so the next stage deals it again. In item mode
// the set-aside unit is the one carried. A front entry of the same type and level is not doubled:
// carrying a level 3 block onto a queue led by one changes nothing, while a level 4 block is
// inserted before it.
void PanelGame::CarryOverCurrentUnit() {
    if (!model)
        return;
    UnitRef carried = model->isItemMode && model->keepedUnit ? model->keepedUnit : model->currUnit;
    if (!carried)
        return;
    UnitData kind(carried->GetType(), carried->GetLevel(), 0, 0);
    if (unitQueue.empty())
        unitQueue.push_back(kind);
    else if (!(unitQueue.front().type == kind.type && unitQueue.front().level == kind.level))
        unitQueue.insert(unitQueue.begin(), kind);
    if (model->isItemMode && model->keepedUnit) {
        ReleaseKeptUnit(false);
    } else {
        std::erase(model->units, carried);
        // The cell is emptied only if it still holds this unit's hash; a negative row means the
        // unit is not on the grid. The local reference keeps the unit usable after its removal
        // from the list.
        if (carried->GetY() >= 0 && model->GetCell(carried->GetX(), carried->GetY()) == carried->GetHash())
            model->SetCell(carried->GetX(), carried->GetY(), 0);
        carried->Release();
        model->currUnit.Reset();
    }
}

void PanelGame::ReleaseKeptUnit(bool checkError) {
    if (!model)
        return;
    // A released set-aside unit must not stay the current unit.
    UnitRef kept = model->keepedUnit;
    model->ExitItemMode(false, checkError);
    if (kept && model->currUnit == kept)
        model->currUnit.Reset();
}

// The current unit is carried over or dropped before RemoveUnits gathers what moves on, so it is
// not counted both in the queue and among the remaining units.
void PanelGame::FlowStageClear_End() {
    env->HideGoal();
    CarryOverCurrentUnit();
    model->currUnit.Reset();
    ReleaseKeptUnit(false);
    nextStageUnits = RemoveUnits(goal);
    Engine::Ref<PanelGame> self(this);
    const std::int32_t next = stage + 1;
    OpenStageStart(next, [self, next] {
        if (!self)
            return;
        std::vector<UnitData> carriedUnits = std::move(self->nextStageUnits);
        self->nextStageUnits.clear();
        self->MakeStage(next, std::move(carriedUnits), 0);
        self->waitNextStage = false;
        self->ToggleBlocker(false);
    });
}

// Returns the units that go on to the next stage. Callers that start over pass -1 and discard the
// list.
std::vector<UnitData> PanelGame::RemoveUnits(std::int32_t forGoal) {
    return model->RemoveUnits(forGoal);
}

void PanelGame::OnGameOver() {
    GameData& data = GameData::instance();
    Analytics::ReportGameFail(Game::mode, data.GetCurrPlayingGoal());
    MarkGameUnderWay(false);
    // The record goes before the overlay is shown, so closing the game from here on does not bring
    // the lost board back.
    data.ClearGameData();
    data.UpdateBestScore();
    ToggleBlocker(true);
    Engine::Ref<PanelGame> self(this);
    env->ShowOverlay(GameEnvironment::Callback::Lambda([self] {
        if (!self)
            return;
        self->ToggleBlocker(false);
        self->AddPanelQueue([self]() -> Korvo::UIPanelController* {
            if (!self)
                return nullptr;
            Korvo::UIPanelController* panel = self->PushBare("game_over");
            // PushBare has no close handler of its own to run, so a missing panel is treated as a
            // declined revive; otherwise the game would stay stuck on the lost board.
            if (panel == nullptr) {
                self->OnClose_PanelGameOver(false);
                return nullptr;
            }
            // The handler is bound by its name as text, so renaming the method means changing this
            // string as well.
            panel->onClose.Add(Engine::EventDelegate::Named(*self, "OnClose_PanelGameOver", true));
            return panel;
        });
    }));
}

void PanelGame::OnClose_PanelGameOver(bool revive) {
    if (revive) {
        RetryStage();
        return;
    }
    GameData::instance().FlushInGameData(true);
    RestartGame();
}

// Gives up the lowest blocks and keeps the rest. With removeUnitAmount 0.5 and 7 blocks,
// floor(3.5) = 3 are dropped and the 4 highest stay. Units that are not blocks are not kept at
// all, and the clamp covers an amount above 1.
std::vector<UnitData> PanelGame::UnitsKeptByRevive() const {
    std::vector<UnitData> kept;
    if (!model)
        return kept;
    for (const UnitRef& unit : model->units)
        if (unit && unit->GetType() == UnitType::Block && unit->GetLevel() > 0)
            kept.push_back(unit->ToUnitData());
    const auto drop =
        static_cast<std::size_t>(std::floor(env->removeUnitAmount() * static_cast<float>(kept.size())));
    std::stable_sort(kept.begin(), kept.end(),
                     [](const UnitData& a, const UnitData& b) { return a.level < b.level; });
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(std::min(drop, kept.size())));
    return kept;
}

void PanelGame::RetryStage() {
    MarkGameUnderWay(true);
    ResetEnv(true, false);
    // Must be read before RemoveUnits empties the board. If nothing is kept, MakeStage starts the
    // same stage with one new unit.
    std::vector<UnitData> kept = UnitsKeptByRevive();
    RemoveUnits(-1);
    TemplatePool::instance().Clear();
    MakeStage(stage, std::move(kept), 0);
}

void PanelGame::RestartGame() {
    GameData& data = GameData::instance();
    data.ResetInGameData();
    MarkGameUnderWay(true);
    // Follows ResetInGameData, so the level and merge count written back are the values left after
    // the reset.
    data.SetUserLevel(data.GetUserLevel(), condLevelUpMergeCount, data.GetMergeCount());
    ResetEnv(true, true);
    RemoveUnits(-1);
    TemplatePool::instance().Clear();
    OpenStageStart(1, {});
}

void PanelGame::ReloadStage() {
    // Saved before the reset and the removal, because the board is rebuilt from this very record
    // by RestoreGameStatus.
    SaveGameStatus();
    MarkGameUnderWay(true);
    ResetEnv(true, false);
    RemoveUnits(-1);
    TemplatePool::instance().Clear();
    RestoreGameStatus(false);
}

// Needs a full charge and a player who has been idle long enough, so the popup does not cut into a
// move. Even levels offer a block, odd levels a randomly drawn item.
void PanelGame::CheckLevelUp() {
    GameData& data = GameData::instance();
    if (!data.IsFullChargedUserLevel() || idleElapsed < condLevelUpIdleTime)
        return;
    Analytics::ReportButtonAction(Analytics::EventNames::INGAME_ACTION, "levelup");
    touchCanceled = true;
    data.IncrUserLevel(condLevelUpMergeCount);
    const std::int32_t userLevel = data.GetUserLevel();
    Engine::Ref<PanelGame> self(this);
    if (userLevel % 2 == 0) {
        // Keeps the reward under the goal, so it cannot clear the stage by itself. With
        // unitLevelMax 7, goal 11 gives min(10, 8) = 8 and goal 8 gives min(7, 8) = 7.
        const std::int32_t reward = std::min(goal - 1, unitLevelMax + 1);
        AddPanelQueue([self, userLevel, reward]() -> Korvo::UIPanelController* {
            if (!self)
                return nullptr;
            Korvo::UIPanelController* panel = self->PushBare("level_up_even");
            if (panel == nullptr) {
                // Without the panel the player takes no reward.
                self->OnClose_PanelLevelUp(0);
                return nullptr;
            }
            panel->onClose.Add(Engine::EventDelegate::Named(*self, "OnClose_PanelLevelUp", true));
            panel->onClosed.Add(self.Get(), &PanelGame::OnClosed_PanelLevelUp, true);
            if (auto* levelUp = dynamic_cast<PanelLevelUpEven*>(panel))
                levelUp->Init(userLevel, reward);
            return panel;
        });
    } else {
        // The index is drawn from the weights and used on the rewards, so both tables must keep
        // the same order. The draw happens now, not when the queued panel opens.
        const std::int32_t index = Korvo::MathUtil::RandomChoice(Constants::LEVELUP_REWARD_WEIGHTS,
                                                                 Constants::LEVELUP_REWARD_WEIGHT_SUM);
        // The odd panel grants its drawn item itself.
        const ChestProduct reward = Constants::LEVELUP_REWARDS.at(static_cast<std::size_t>(index));
        AddPanelQueue([self, userLevel, reward]() -> Korvo::UIPanelController* {
            if (!self)
                return nullptr;
            Korvo::UIPanelController* panel = self->PushBare("level_up_odd");
            if (panel == nullptr)
                return nullptr;
            panel->onClosed.Add(self.Get(), &PanelGame::OnClosed_PanelLevelUp, true);
            if (auto* levelUp = dynamic_cast<PanelLevelUpOdd*>(panel))
                levelUp->Init(userLevel, reward);
            return panel;
        });
    }
}

// Level 0 means no reward. With no current unit the block joins the queue; otherwise it takes the
// current unit's place, and that unit's kind goes back to the queue to be dealt later.
void PanelGame::OnClose_PanelLevelUp(std::int32_t rewardUnitLevel) {
    if (rewardUnitLevel == 0)
        return;
    if (!model->currUnit) {
        AddNextUnit(UnitData(UnitType::Block, rewardUnitLevel, 0, 0));
        return;
    }
    UnitBase* current = UnitBase::From(model->currUnit);
    std::erase(model->units, model->currUnit);
    // The replaced unit leaves its cell too, so the grid names no unit that has gone.
    if (current != nullptr && current->y >= 0 && model->GetCell(current->x, current->y) == current->hash)
        model->SetCell(current->x, current->y, 0);
    // Type and level are copied before Release, after which the unit should no longer be read.
    UnitData kind(model->currUnit->GetType(), model->currUnit->GetLevel(), 0, 0);
    model->currUnit->Release();
    model->currUnit.Reset();
    AddNextUnit(kind);
    UnitBase* spawned =
        SpawnUnit(UnitType::Block, rewardUnitLevel, model->GetEmptyCol(model->lastCol, false), 0, false);
    if (spawned == nullptr)
        return;
    DropAsCurrent(spawned);
    model->ReorderUnits(model->currUnit, true);
}

void PanelGame::AddPanelQueue(PanelOpener panelOpener) {
    panelQueue.push_back(std::move(panelOpener));
    CheckPanelQueue();
}

// Opens queued panels one at a time and runs the finishing callback when none is left. It gives up
// while a unit is dropping or a panel is open, so whatever ends that state has to call it again;
// panels opened here do so through onClosed.
void PanelGame::CheckPanelQueue() {
    while (true) {
        Korvo::UINavigationController* navigation = navigationController();
        if (isWaitingDropAndHit || navigation == nullptr || navigation->hasOpenedPanel())
            return;
        if (panelQueue.empty()) {
            // Moved out and cleared before the call, so it runs once and may itself store a new
            // callback, as OpenStageStart does, without that being wiped afterwards.
            Callback finished = std::move(onFinishedPanelQueue);
            onFinishedPanelQueue = nullptr;
            if (finished)
                finished();
            CheckItemMode();
            return;
        }
        // Taken off the queue before it runs, because an opener can lead back into this method or
        // add to the queue; a game over without its panel, for instance, restarts the game from
        // inside the opener.
        PanelOpener opener = std::move(panelQueue.front());
        panelQueue.erase(panelQueue.begin());
        Korvo::UIPanelController* panel = opener ? opener() : nullptr;
        // A null result means nothing was opened and no close event will come, so the loop moves
        // on to the next entry.
        if (panel != nullptr) {
            Engine::Ref<PanelGame> self(this);
            panel->onClosed.Add(Engine::EventDelegate::Lambda(
                                    [self] {
                                        if (self)
                                            self->CheckPanelQueue();
                                    },
                                    this, nullptr, true),
                                true);
            return;
        }
    }
}

}  // namespace Tallyplunk

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/PanelBase.h"
#include "game/core/board/BoardUnit.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/UnitType.h"
#include "game/core/data/ProductInfo.h"
#include "game/core/hud/UnitDragGuide.h"
#include "game/core/hud/VWidgetUseItem.h"
#include "platform/async/Task.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/widgets/controls/UIButton.h"

namespace Engine {
class Entity;
class Transform;
class UIButton;
struct Gesture;
}  // namespace Engine

namespace Tallyplunk {

class GameEnvironment;
class GameModel;
class HalvorenWidgetTimer;
class UnitBase;
class UnitDragGuide;
class VWidgetUseItem;
enum class VfxEffectType : std::int32_t;

/// The board controller: the root panel of the game scene. It owns the board model, talks to
/// the board's scene component and drives everything on the board: start-up, stages, turns
/// (spawn, touch, drop), the resolve loop of gravity and merges, items, and the board's popups,
/// which it shows one at a time through its popup queue.
///
/// Contracts kept over the whole class:
/// - While a resolve loop runs (`isWaitingDropAndHit`), the input blocker is on, the popup
///   queue and the resume prompt wait, the pause menu does not open and touches are ignored.
/// - The board is saved in the frame in which a coin is credited, a level-up item is consumed
///   or a shuffle is spent; a chest's reward enters the reward queue when the chest is
///   collected; a paid revive stores the board it will deal; a record written in the middle
///   of a resolve carries the combo counted so far. A kill at any frame therefore neither
///   loses nor repeats a reward.
/// - A popup id the panel table lacks counts as a popup closed at once with its default result.
class PanelGame : public PanelBase {
public:
    using PanelOpener = std::function<Korvo::UIPanelController*()>;
    using Callback = std::function<void()>;

    static void Describe(Engine::Fields<PanelGame>& fields);

    PanelGame();
    ~PanelGame() override;

    // ---- Scene references and tuning.
    /// The timed cash-reward widget; a tap on it opens its offer only when `CanOpenPanel` holds.
    Engine::Ref<HalvorenWidgetTimer> widTimer;
    Engine::Ref<Engine::UIButton> btnPause;
    Engine::Ref<Engine::UIButton> btnNoAds;
    Engine::Ref<Engine::UIButton> btnShop;
    Engine::Ref<Engine::UIButton> TEST_btnReport;
    Engine::Ref<GameEnvironment> env;
    Engine::Ref<UnitDragGuide> guide;
    std::vector<Engine::Ref<VWidgetUseItem>> btnUseItem;
    float tweenClearFallDuration = 0.88f;
    float tweenClearFallStartDelayRandom = 0.4f;
    float tweenClearFallPosY = -7.0f;
    Engine::Ease tweenClearFallEase = Engine::Ease::InQuad;
    float tweenNextRandomMin = 0.1f;
    float tweenNextRandomMax = 0.4f;
    float tweenNextRandomStep = 0.1f;
    std::vector<Engine::Ref<Engine::Entity>> hideOnTutotial;
    std::int32_t condLevelUpMergeCount = 30;
    float condLevelUpIdleTime = 1.0f;
    Engine::Ref<Engine::Transform> pivotComboMessage;
    float tweenShuffleDuration = 0.44f;
    float tweenShuffleDelayIncr = 0.1f;
    Engine::Ease tweenShuffleEase = Engine::Ease::OutQuad;

    // ---- Run-time state.
    std::unique_ptr<GameModel> model;
    bool isReady = false;
    std::int32_t tick = 0;
    float elapsed = 0.0f;
    float idleElapsed = 0.0f;
    bool isDead = false;
    bool isClear = false;
    bool waitNextStage = false;
    bool canUseItem = false;
    std::int32_t stage = 0;
    std::int32_t goal = 0;
    std::int32_t unitLevelMin = 0;
    std::int32_t unitLevelMax = 0;
    std::int32_t unitLevelOffset = 0;
    std::int32_t levelMax = 0;
    std::int32_t shootCount = 0;
    bool needCheckTutorialFirstMove = false;
    bool needCheckTutorialFirstDrop = false;
    bool needCheckTutorialFirstMerge = false;
    bool needCheckTutorialFirstClear64 = false;
    bool needCheckTutorialFirstClear256 = false;
    Engine::Sequence tweenClear;
    std::vector<UnitData> nextStageUnits;
    std::vector<UnitData> unitQueue;
    bool isInitializedSocial = false;
    bool socialConnectWithUIBlocker = false;
    bool socialConnectWithPanelSocial = false;
    bool isInitializedStore = false;
    std::int32_t ecDropOnly = 0;
    std::int32_t ecBlockP = 0;
    std::int32_t ecCombo = 0;
    std::int32_t ecBigNumber = 0;
    std::int32_t ecMergeT = 0;
    UnitRef lastBigNumberUnit;
    bool isWaitingDropAndHit = false;
    UnitRef currDroppedUnit;
    bool touchCanceled = false;
    bool dragging = false;
    bool dragStarted = false;
    bool touchGestureFired = false;
    float touchSZ = 0.0f;
    bool isWaitItemAction = false;
    Engine::Sequence tweenShuffle;
    std::vector<PanelOpener> panelQueue;
    Callback onFinishedPanelQueue;

    // ---- Shell.
    void OnAwake() override;
    void OnStart() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }
    void OnAppPause();
    void OnAppResume();
    void OnClose_PanelPause(bool restart);
    void OnClick_Pause();
    void OnClick_Shop();
    void OnClick_NoAds();
    void OnClick_Report();
    bool CanOpenPanel() const;
    /// After a turn: offers at most one cash reward for the turn's counters (first match of
    /// a level-up-top raise, a four-block merge, a big number, three merges, two merges, or the
    /// first merge ever while free claims remain). With `checkDropOnly` (a normal drop) it also
    /// counts turns without a merge: the fifth in a row puts a level-up-top at the head of the
    /// next-unit queue while the cash-reward service is available.
    void CheckHalvorenReward(bool checkDropOnly);
    /// Queues the offer for `eventName` 0.2 s from now. When its turn in the popup queue comes,
    /// the offer panel opens only while the service is available and offers more than 0;
    /// otherwise the offer counts as closed unpaid and the queue goes on at once.
    void OpenHalvorenPanelReward(std::string eventName);
    /// The offer panel's close delegate, named by text: a paid "BigNumber" offer marks the
    /// block that raised it, while that block is still on the board.
    void OnClosedHalvorenPanelReward(bool success);
    /// Queues the cash-reward sign-in panel on the first check of a new visit day, once the
    /// first-64 milestone is behind the player and while the service is available.
    void CheckVisit();
    /// The seven-day attendance calendar's daily check: nothing calls it in this edition,
    /// whose daily visit offers the cash-reward sign-in instead.
    void CheckVisit_();
    /// Pushes a popup of the queue with its own backdrop (unlike `Push`, so that nothing of
    /// the board is tappable under it); its closing lets the queue go on. Null when the table
    /// lacks it.
    Korvo::UIPanelController* PushQueuedPanel(std::string_view id);
    void HideUI();
    void ShowUI();
    void BeforeHide(bool visible) override;
    void AfterShow(bool visible) override;
    std::string GetPanelDescription() override;
    void ResetHalvorenFlags() { ecDropOnly = 0; }
    /// Asks the social facade for its state, with the input blocker on while it answers when
    /// `blockUI`, one frame later when `delay`, and with the login waiting panel shown around
    /// a login that the check starts when `useLoginPanel`. The answer sets
    /// `isInitializedSocial`; nothing happens once the board is closing or has lost its
    /// entity or its navigation controller.
    void CheckSocial(bool blockUI, bool delay, bool useLoginPanel);
    /// Starts the store facade; its answer reaches `OnStoreInitialized`, a restored purchase
    /// the application's restore handler.
    void CheckStore();
    /// Marks the store as asked and, unless the board is closing, enables the no-ads button
    /// exactly while the store can sell and the product is not owned.
    void OnStoreInitialized(bool success);
    void CheckCrossPromotion() {}
    /// Sets up the board after the consent and tutorial gates.
    void InitGame();
    void StartGame(bool passAppResume);

    // ---- Stage flow.
    void RestoreGameStatus(bool passAppResume);
    void MakeSavedStage(const std::string& data, bool passAppResume);
    /// A new game from a bought stage skip: its first block is of the skipped goal's level.
    void StartSkippedStage(std::int32_t skippedGoal);
    std::int32_t GetGoalLevel(std::int32_t stage);
    void SetupUnitLevelRange(std::int32_t stage);
    std::vector<std::int32_t> GetUnitLevels() const;
    void ResetEnv(bool hideGoal, bool resetGuestId);
    void MakeStage(std::int32_t stage, std::vector<UnitData> remainUnits, std::int32_t unitLevel);
    void OpenStageStart(std::int32_t stage, Callback onClose);
    void OnStageClear();
    void NextStage();
    void FlowStageClear();
    void FlowStageClear_Anim();
    void FlowStageClear_End();
    std::vector<UnitData> RemoveUnits(std::int32_t goal);
    void OnGameOver();
    void OnClose_PanelGameOver(bool revive);
    void RetryStage();
    /// The blocks a revive deals again: every block of the board but the lowest share that the
    /// tuning's removeUnitAmount takes away, lowest level first.
    std::vector<UnitData> UnitsKeptByRevive() const;
    void RestartGame();
    void ReloadStage();
    void CheckLevelUp();
    void OnClose_PanelLevelUp(std::int32_t rewardUnitLevel);
    void OnClosed_PanelLevelUp() {}
    void AddPanelQueue(PanelOpener panelOpener);
    void CheckPanelQueue();

    // ---- Save record.
    /// Writes the board's record; `checkUnits` is accepted for the callers and changes nothing.
    void SaveGameStatus(bool checkUnits = true);
    /// The record with the bomb's victims already taken out.
    void SaveGameStatus_ItemBomb(const std::vector<UnitRef>& victims);
    /// The record with a level-up item's target already one level up.
    void SaveGameStatus_ItemLevelUp(UnitRef target);
    /// The record of the board a paid revive is about to deal, written in the frame of the
    /// payment: a kill before the game-over popup has closed then keeps the revive it paid for.
    void SaveGameStatus_Revived();
    /// The combo a resolve had counted when the stored record was written; 0 outside one.
    static std::int32_t StoredRunningCombo();
    /// Places a stored unit at its cell; a unit other than a Block only with `spawnExtraUnit`
    /// (null otherwise).
    UnitBase* SpawnSerializedUnit(const UnitData& unit, bool spawnExtraUnit);
    /// The same from a unit token "type;level:x:y"; throws `std::invalid_argument` for a token
    /// that does not parse.
    UnitBase* SpawnSerializedUnit(std::string_view token, bool spawnExtraUnit);

    // ---- Turn.
    bool CanInteraction() const;
    UnitBase* SpawnUnit(UnitType type, std::int32_t level, std::int32_t x, std::int32_t y,
                        bool removeNextQueue);
    /// The spawn-row forms of `SpawnUnit`: the head of the queue; a Block of `level` (0 for
    /// the head of the queue); a given kind; the kind of a `UnitData`.
    UnitBase* SpawnUnit(std::int32_t x, bool removeNextQueue);
    UnitBase* SpawnUnit(std::int32_t level, std::int32_t x, bool removeNextQueue);
    UnitBase* SpawnUnit(UnitType type, std::int32_t level, std::int32_t x, bool removeNextQueue);
    UnitBase* SpawnUnit(const UnitData& data, std::int32_t x, bool removeNextQueue);
    UnitData GetNextUnit(bool onlyBlockType);
    UnitData AddNextUnit(UnitData data, bool clearOthers = false);
    void RemoveNextUnit(UnitType type, std::int32_t level);
    std::int32_t GetNextBlockUnitLevel();
    void OnGesture_SimpleTap(const Engine::Gesture& gesture);
    void OnGesture_TouchStart(const Engine::Gesture& gesture);
    void OnGesture_TouchDown(const Engine::Gesture& gesture);
    void OnGesture_TouchUp(const Engine::Gesture& gesture);
    std::int32_t GetTouchCellX(const Engine::Gesture& gesture) const;
    bool DirectMove(UnitBase* unit, std::int32_t tx);
    bool CanMoveLR(std::int32_t y, std::int32_t rx, std::int32_t ry, std::int32_t dx) const;
    void OnDragged(UnitBase* unit);
    void ForceDrop(UnitBase* unit);
    void OnDropped(UnitBase* unit);
    void OnDropFinished(UnitBase* unit);
    void ClearRemovedUnits();
    void ResetTouch();
    void ClearTouch();
    void SpawnVfxEffect(VfxEffectType type, glm::vec3 position, std::int32_t level,
                        GameEnvironment::Callback onFinished = {});

    // ---- Resolve.
    void CheckMove(UnitBase* unit);
    bool DropUnit();
    bool CheckHit();
    bool CheckMerge(std::vector<UnitBase*>& units);
    bool CheckHitOne(UnitBase* curr);
    UnitBase* GetUnitLeft(const UnitBase* unit) const;
    UnitBase* GetUnitRight(const UnitBase* unit) const;
    UnitBase* GetUnitBottom(const UnitBase* unit) const;
    static bool CanMerge(const UnitBase* a, const UnitBase* b);
    static bool CanMergeCoin(const UnitBase* a, const UnitBase* b);
    void MergeBlocks(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo);
    void MergeCoins(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo);
    UnitBase* MergeTo(UnitBase* unit, glm::vec3 position, std::function<void()> onFinished);
    UnitBase* KillUnit(UnitBase* unit, float delay);
    void ForceKill(UnitBase* item, UnitBase* target);
    void ForceLevelUp(UnitBase* item, UnitBase* target, VfxEffectType effectType);
    void HitCoin(UnitBase* item);
    void HitChest(UnitBase* item);
    void OnCombo(std::int32_t amount);
    void OnChest();
    /// Whether any unit of the board or the removed list still moves.
    bool AnyMoving() const;

    // ---- Items.
    void OnUseItem(ProductItemType type);
    bool CanUseItem() const;
    void CheckItemMode();
    void OnClose_PanelItemUse(UnitBase* target);
    void DoShuffle();
    void CheckItemUse();

private:
    static Engine::Task<> DoCheckStart(Engine::Ref<PanelGame> self);
    static Engine::Task<> CheckMoveAsync(Engine::Ref<PanelGame> self, UnitRef unit);
    static Engine::Task<> CheckItemUseAsync(Engine::Ref<PanelGame> self);
    static Engine::Task<> WaitEndOfMovingAsync(Engine::Ref<PanelGame> self);
    static Engine::Task<> WaitFirstEndOfMovingAsync(Engine::Ref<PanelGame> self);
    /// Gravity and merge passes until neither changes anything; false when the board went.
    static Engine::Task<bool> ResolvePasses(Engine::Ref<PanelGame> self);
    /// The end both resolve loops share: the passes, the turn's combo, the last wait for the
    /// motions, the end of the loop and the save; false when the board went meanwhile.
    static Engine::Task<bool> SettleBoard(Engine::Ref<PanelGame> self, std::int32_t mergeCountBefore);
    void BeginResolve(UnitRef dropped);
    void EndResolve(std::int32_t mergeCountBefore);
    void SpawnNextTurnUnit();
    /// Puts the falling or set-aside unit's kind at the head of the queue and takes it off.
    void CarryOverCurrentUnit();
    /// Ends item mode releasing the set-aside unit, which then stops being the current unit.
    void ReleaseKeptUnit(bool checkError);
    static void OnPurchaseRestored(const std::string& productId);
    void RunSocialCheck();
    void OnSocialStartLogin();
    void OnSocialFinishLogin(bool success);
    void OnSocialChecked(bool success);
    /// Whether a late social answer may still touch the board.
    bool SocialGone() const;
    void FlowInit_Start();
    void FlowInit_Agreement();
    void FirstDropMilestone();
    void FirstMoveMilestone();
    void ToggleBlocker(bool on);
    /// A board game is under way: the back key and the resume prompt reach the board.
    static void MarkGameUnderWay(bool underWay);
    void CollectItemsOnColumn(UnitBase* unit, std::int32_t gx, std::int32_t row);
    /// Collects a coin or a chest; any other unit, or none, is left alone.
    void CollectItem(UnitBase* item);
    void WarnLandingInItemMode(const UnitBase* unit) const;
    void Listen(UnitBase* unit);
    void DropAsCurrent(UnitBase* unit);
    /// The common end of making and rebuilding a stage: drawing order, chest timer, save.
    void SettleNewStage();
    std::vector<UnitBase*> GridUnits() const;
    void FinishLevelUp(UnitRef target);
    void FinishMerge(UnitRef mergeTo, std::int32_t amount, std::int32_t limit, bool blocks);
    /// Moves every unit of `mergeFrom` into `mergeTo`, one combo step each; only the last
    /// arrival runs `lastArrived`.
    void AbsorbInto(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo,
                    const std::function<void()>& lastArrived);
    /// The effect, the combo sound and the vibration of a merge or raise, and the drawing order.
    void CelebrateMerge(UnitBase* merged);
    /// Pushes a popup without backdrop; null without a navigation controller or when the
    /// panel table lacks it.
    Korvo::UIPanelController* PushBare(std::string_view id);
    /// Pushes a popup; a missing one runs `onMissing` at once.
    Korvo::UIPanelController* Push(std::string_view id, Callback onClosed, const Callback& onMissing = {});
    std::string StatusItems(bool lines);

    Engine::Task<> startTask;
};

}  // namespace Tallyplunk

// The board controller's shell: wake and start-up with the consent and tutorial gates, the
// per-frame update, buttons, application pause and resume, and the status texts.
#include <memory>

#include "framework/foundation/DeviceUtil.h"
#include "framework/foundation/Formatter.h"
#include "framework/services/DebugControl.h"
#include "framework/services/IAPControl.h"
#include "framework/services/SocialControl.h"
#include "framework/services/VibrationControl.h"
#include "framework/ui/navigation/LoadingControllerBase.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/tables/PanelTemplates.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/cashreward/HalvorenWidgetTimer.h"
#include "game/core/PanelGameLoading.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/board/BoardSaveRecord.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/hud/UnitDragGuide.h"
#include "game/core/hud/VWidgetUseItem.h"
#include "game/core/startup/G.h"
#include "game/core/startup/Game.h"
#include "game/core/units/UnitBase.h"
#include "game/screens/board/PanelTutorial.h"
#include "game/screens/commerce/NoAdsPurchase.h"
#include "platform/async/Waits.h"
#include "platform/device/Log.h"
#include "platform/input/Gestures.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

// Brings the board from wake-up to play and handles what surrounds a turn: buttons, popups, pause
// and resume. OnAwake sets the flags that start-up waits on, then OnStart runs DoCheckStart, which
// leads through FlowInit_Start and the consent gate to InitGame and StartGame. Popups go through
// Push, whose close callbacks carry the flow on. isReady, waitNextStage and isWaitingDropAndHit
// decide which of these actions may run at a given moment.
ENGINE_COMPONENT(PanelGame);

using Analytics = AnalyticHelper;

// Registers members under string names. Close handlers are looked up by such a name, as OnAppPause
// does with "OnClose_PanelPause", so a method and its string must be changed together.
void PanelGame::Describe(Engine::Fields<PanelGame>& fields) {
    PanelBase::Describe(fields);
    fields.Add("widTimer", &PanelGame::widTimer);
    fields.Add("btnPause", &PanelGame::btnPause);
    fields.Add("btnNoAds", &PanelGame::btnNoAds);
    fields.Add("btnShop", &PanelGame::btnShop);
    fields.Add("TEST_btnReport", &PanelGame::TEST_btnReport);
    fields.Add("env", &PanelGame::env);
    fields.Add("guide", &PanelGame::guide);
    fields.Add("btnUseItem", &PanelGame::btnUseItem);
    fields.Add("tweenClearFallDuration", &PanelGame::tweenClearFallDuration);
    fields.Add("tweenClearFallStartDelayRandom", &PanelGame::tweenClearFallStartDelayRandom);
    fields.Add("tweenClearFallPosY", &PanelGame::tweenClearFallPosY);
    fields.Add("tweenClearFallEase", &PanelGame::tweenClearFallEase);
    fields.Add("tweenNextRandomMin", &PanelGame::tweenNextRandomMin);
    fields.Add("tweenNextRandomMax", &PanelGame::tweenNextRandomMax);
    fields.Add("tweenNextRandomStep", &PanelGame::tweenNextRandomStep);
    fields.Add("hideOnTutotial", &PanelGame::hideOnTutotial);
    fields.Add("condLevelUpMergeCount", &PanelGame::condLevelUpMergeCount);
    fields.Add("condLevelUpIdleTime", &PanelGame::condLevelUpIdleTime);
    fields.Add("pivotComboMessage", &PanelGame::pivotComboMessage);
    fields.Add("tweenShuffleDuration", &PanelGame::tweenShuffleDuration);
    fields.Add("tweenShuffleDelayIncr", &PanelGame::tweenShuffleDelayIncr);
    fields.Add("tweenShuffleEase", &PanelGame::tweenShuffleEase);
    fields.Method("OnClose_PanelPause", &PanelGame::OnClose_PanelPause);
    fields.Method("OnClose_PanelGameOver", &PanelGame::OnClose_PanelGameOver);
    fields.Method("OnClose_PanelLevelUp", &PanelGame::OnClose_PanelLevelUp);
    fields.Method("OnClick_Report", &PanelGame::OnClick_Report);
    fields.Method("OnClosedHalvorenPanelReward", &PanelGame::OnClosedHalvorenPanelReward);
}

PanelGame::PanelGame() {
    hideBannerAdOnDisable = true;
}

// Defined here, where GameModel is a complete type, as destroying the owned model requires.
PanelGame::~PanelGame() = default;

void PanelGame::OnAwake() {
    MarkGameUnderWay(true);
    const bool passGameLoading = Korvo::UINavigationController::GetSceneHistoryCount() > 0;
    Engine::Log::Info(
        Korvo::Formatter::Format("[KORVO::PanelGame] OnAwake:: passGameLoading={0}", {passGameLoading}));
    // The store and social services are touched early only when another scene was opened before
    // this one.
    if (passGameLoading) {
        (void)Korvo::IAPControl::instance();
        (void)Korvo::SocialControl::instance().canUse();
    }
    // Both flags are set before OnStart runs, so the wait in DoCheckStart does not hold the board
    // back for a store or login answer.
    isInitializedStore = true;
    isInitializedSocial = true;
    HalvorenSDK::instance().CheckSdk();
}

void PanelGame::OnStart() {
    if (HalvorenWidgetTimer* timer = widTimer.Get()) {
        Engine::Ref<PanelGame> board(this);
        // The timer may ask after the board has gone; the ref then makes the answer false.
        timer->SetPredicateOpen(
            HalvorenWidgetTimer::Predicate::Lambda([board] { return board && board->CanOpenPanel(); }, this));
    }
    startTask = DoCheckStart(Engine::Ref<PanelGame>(this));
}

// Starts the game behind the loading panel and then closes that panel. Every wait is followed by a
// test of the board, since the scene can be left at any frame.
Engine::Task<> PanelGame::DoCheckStart(Engine::Ref<PanelGame> self) {
    const double startTime = Engine::Time::unscaledTime();
    Korvo::UINavigationController* navigation = self->navigationController();
    Engine::Ref<Korvo::LoadingControllerBase> loading(navigation != nullptr ? navigation->GetLoadingPanel()
                                                                            : nullptr);
    co_await Engine::WaitForEndOfFrame{};
    // Without a loading panel this loop ends at once, and start-up goes on uncovered.
    while (self && loading && loading->state != Korvo::LoadingState::Opened)
        co_await Engine::WaitForEndOfFrame{};
    if (!self)
        co_return;
    co_await Engine::WaitForEndOfFrame{};
    while (self && !(self->isInitializedStore && self->isInitializedSocial))
        co_await Engine::WaitForEndOfFrame{};
    if (!self)
        co_return;
    self->FlowInit_Start();
    // The popups of play are made from the panel table, which reads every panel's template:
    // that is done while the loading panel still covers the board, not when the first popup
    // opens in the middle of a turn.
    (void)Korvo::PanelTemplates::instance();
    co_await Engine::WaitForEndOfFrame{};
    // With no loading panel there is nothing to close, and the game has already been started
    // above.
    if (!self || !loading)
        co_return;
    // Half of the time spent so far is passed on: a start of 3 seconds gives 1.5.
    if (auto* gameLoading = dynamic_cast<PanelGameLoading*>(loading.Get()))
        gameLoading->SetProcessTime(static_cast<float>(Engine::Time::unscaledTime() - startTime) * 0.5f);
    if (Korvo::UINavigationController* nav = self->navigationController())
        nav->OpenLoadingPanel(Korvo::LoadingState::Closing);
    co_await Engine::WaitForEndOfFrame{};
    // The panel is switched off only after it reports Closed, so its closing is not cut short.
    while (self && loading && loading->state != Korvo::LoadingState::Closed)
        co_await Engine::WaitForEndOfFrame{};
    if (!self)
        co_return;
    co_await Engine::WaitForEndOfFrame{};
    if (self)
        if (Korvo::UINavigationController* nav = self->navigationController())
            nav->ToggleLoadingPanel(false);
}

// Connects listeners and buttons before the consent gate, so they are in place when InitGame runs.
// It adds them without removing earlier ones, so it must run once per board.
void PanelGame::FlowInit_Start() {
    if (GameEnvironment* board = env.Get()) {
        board->onCombo().AddListener(Engine::Delegate<void(std::int32_t)>::Bind(this, &PanelGame::OnCombo));
        board->onChest().AddListener(Engine::Delegate<void()>::Bind(this, &PanelGame::OnChest));
    }
    if (Engine::UIButton* button = btnPause.Get())
        button->onClick.Add(this, &PanelGame::OnClick_Pause);
    if (Engine::UIButton* button = btnNoAds.Get())
        button->onClick.Add(this, &PanelGame::OnClick_NoAds);
    if (Engine::UIButton* button = btnShop.Get())
        button->onClick.Add(this, &PanelGame::OnClick_Shop);
    Engine::Ref<PanelGame> self(this);
    for (const Engine::Ref<VWidgetUseItem>& item : btnUseItem) {
        if (VWidgetUseItem* button = item.Get()) {
            // The item button asks this before use; a board that has gone answers no.
            button->Init([self](ProductItemType) { return self && self->CanUseItem(); });
            button->onUse().AddListener(
                Engine::Delegate<void(ProductItemType)>::Bind(this, &PanelGame::OnUseItem));
        }
    }
    FlowInit_Agreement();
}

// InitGame runs at once outside the GDPR countries or when the agreement was already shown;
// otherwise it waits until the popup has closed.
void PanelGame::FlowInit_Agreement() {
    GameData& data = GameData::instance();
    if (!Korvo::DeviceUtil::IsGDPRCountry() || data.IsAgreementShow()) {
        InitGame();
        return;
    }
    Engine::Ref<PanelGame> self(this);
    Push("agreement", [self] {
        // Stored outside the test of the board, so the answer is kept even if the board has gone
        // by then.
        GameData::instance().SetAgreementShow();
        if (self)
            self->InitGame();
    });
}

// Builds the model and the input, then either restores the saved board or leads through the
// tutorial first. The model has to exist before the guide and StartGame use it.
void PanelGame::InitGame() {
    Engine::Gestures::OnTap().Add(this, &PanelGame::OnGesture_SimpleTap);
    // Double taps share the handler of single taps, so two quick taps are not lost.
    Engine::Gestures::OnDoubleTap().Add(this, &PanelGame::OnGesture_SimpleTap);
    Engine::Gestures::OnTouchStart().Add(this, &PanelGame::OnGesture_TouchStart);
    Engine::Gestures::OnTouchDown().Add(this, &PanelGame::OnGesture_TouchDown);
    Engine::Gestures::OnTouchUp().Add(this, &PanelGame::OnGesture_TouchUp);
    GameData& data = GameData::instance();
    data.ResetInterstitial(1);
    // Each flag is true while its step is still to be done, so a stored step is not reported
    // again.
    needCheckTutorialFirstMove = !data.IsSetTutorialFlag("first_move");
    needCheckTutorialFirstDrop = !data.IsSetTutorialFlag("first_drop");
    needCheckTutorialFirstMerge = !data.IsSetTutorialFlag("first_merge");
    needCheckTutorialFirstClear64 = !data.IsSetTutorialFlag("first_clear_64");
    needCheckTutorialFirstClear256 = !data.IsSetTutorialFlag("first_clear_256");
    env->SetChef(data.GetSelectedChef());
    model = std::make_unique<GameModel>(env->geometry());
    if (UnitDragGuide* dragGuide = guide.Get())
        dragGuide->Init(model.get());
    data.SetUserLevel(data.GetUserLevel(), condLevelUpMergeCount, data.GetMergeCount());
    ResetEnv(true, true);
    if (data.IsSetTutorialFlag("tutorial_show")) {
        StartGame(false);
        return;
    }
    // The listed parts are hidden during the tutorial, and the closing callback shows them again.
    HideUI();
    Engine::Ref<PanelGame> self(this);
    auto closed = [self] {
        if (!self)
            return;
        self->ShowUI();
        // The first-run record is stored before StartGame, so that the restore finds it in place
        // of any older board.
        GameData::instance().SetGameData(BoardSaveRecord::FIRST_RUN_RECORD);
        self->StartGame(true);
    };
    // The tutorial screen stores its own step when the player has read it through. Without the
    // screen there is nothing to read: the step counts as done, or every start would put the
    // first-run board over the saved one.
    Korvo::UIPanelController* panel = Push("tutorial", closed, [closed] {
        GameData::instance().SetTutorialFlag("tutorial_show");
        closed();
    });
    if (auto* tutorial = dynamic_cast<PanelTutorial*>(panel))
        tutorial->Init(env.Get());
}

// A stored unit that cannot be parsed makes SpawnSerializedUnit throw. Such errors are logged
// here, and the flow still reaches CheckVisit.
void PanelGame::StartGame(bool passAppResume) {
    try {
        RestoreGameStatus(passAppResume);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[FAILED] RestoreGameStatus():: ") + error.what());
    }
    CheckVisit();
}

// Does nothing until the board is ready or once it is clear, so both clocks count play time only.
void PanelGame::Update() {
    if (!isReady || isClear)
        return;
    elapsed += Engine::Time::deltaTime();
    idleElapsed += Engine::Time::deltaTime();
    if (UnitDragGuide* dragGuide = guide.Get()) {
        // The guide is still updated during a resolve, but with false passed to it.
        if (isWaitingDropAndHit)
            dragGuide->UpdateGuide(false);
        else
            dragGuide->UpdateGuide();
    }
    // The queue is polled on every tenth update, which is why callers that close a popup check it
    // themselves instead of waiting.
    if (++tick >= 10) {
        tick = 0;
        CheckPanelQueue();
    }
    CheckLevelUp();
    // Chest time stands still while the player cannot act.
    if (CanInteraction())
        env->UpdateChestTime();
}

// Serves both the system's pause and the pause button. The board is saved before the menu is
// pushed, so leaving from the menu keeps the current state.
void PanelGame::OnAppPause() {
    // The pause menu never opens over a running resolve loop or while the blocker is on:
    // the loop would go on under the menu and a restart from it would race the loop.
    if (!isReady || isWaitingDropAndHit)
        return;
    Korvo::UINavigationController* navigation = navigationController();
    if (navigation == nullptr || navigation->isOpenedBlocker())
        return;
    SaveGameStatus();
    // If the menu cannot be opened, its close handler is called directly, so the popup queue still
    // moves on.
    Korvo::UIPanelController* panel = navigation->PushPanel("pause", Korvo::PanelBackdropType::None);
    if (panel == nullptr) {
        OnClose_PanelPause(false);
        return;
    }
    panel->onClose.Add(Engine::EventDelegate::Named(*this, "OnClose_PanelPause", true));
}

void PanelGame::OnClose_PanelPause(bool restart) {
    if (restart)
        RestartGame();
    // A popup queued while the menu was open would otherwise wait for the next poll.
    CheckPanelQueue();
}

// No resume popup is shown between stages or during a resolve, where it would cover a flow that is
// still running.
void PanelGame::OnAppResume() {
    if (!isReady || waitNextStage || isWaitingDropAndHit)
        return;
    Engine::Ref<PanelGame> self(this);
    Push("resume", [self] {
        if (self)
            self->CheckPanelQueue();
    });
}

// Stops the tweens of the whole tween manager, not just those of the board; AfterShow must follow
// to start them again.
void PanelGame::BeforeHide(bool visible) {
    PanelBase::BeforeHide(visible);
    Engine::TweenManager::PauseAll();
}

void PanelGame::AfterShow(bool visible) {
    PanelBase::AfterShow(visible);
    Engine::TweenManager::PlayAll();
}

// Shared guard for the buttons and the reward timer. levelMax >= goal also closes the gap between
// reaching the goal and the stage-clear flow, and the last test requires that no other panel lies
// on top.
bool PanelGame::CanOpenPanel() const {
    if (isClear || levelMax >= goal || (model && model->isItemMode) || waitNextStage)
        return false;
    Korvo::UINavigationController* navigation = navigationController();
    return navigation != nullptr && navigation->topPanel() == this;
}

// The tap is reported before OnAppPause makes its own checks, so a report does not prove that the
// menu opened.
void PanelGame::OnClick_Pause() {
    if (!CanOpenPanel())
        return;
    Analytics::ReportButtonAction(Analytics::EventNames::INGAME_ACTION, "pause");
    OnAppPause();
}

void PanelGame::OnClick_Shop() {
    if (!CanOpenPanel())
        return;
    Analytics::ReportButtonAction(Analytics::EventNames::INGAME_ACTION, "shop");
    // The choice is remembered before the shop opens, so the close callback changes the chef only
    // if the player picked another one.
    const std::int32_t chef = GameData::instance().GetSelectedChef();
    Engine::Ref<PanelGame> self(this);
    Push("shop", [self, chef] {
        if (!self)
            return;
        const std::int32_t now = GameData::instance().GetSelectedChef();
        // Between stages the new chef is not applied here.
        if (!self->waitNextStage && now != chef)
            self->env->SetChef(now);
        self->CheckPanelQueue();
    });
}

void PanelGame::OnClick_NoAds() {
    if (!CanOpenPanel())
        return;
    Analytics::ReportButtonAction(Analytics::EventNames::INGAME_ACTION, "noads");
    NoAdsPurchase::Run(navigationController());
}

// Sets the two global flags together so that they cannot disagree.
void PanelGame::MarkGameUnderWay(bool underWay) {
    G::usePausePanel = underWay;
    Game::isStarted = underWay;
}

void PanelGame::ToggleBlocker(bool on) {
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->ToggleBlockerPanel(on);
}

namespace {
// Short mark for the status texts: O for true, X for false.
const char* OX(bool flag) {
    return flag ? "O" : "X";
}
}  // namespace

// Builds one text in two layouts: with line breaks for the panel description, or on one line with
// slashes for the report. The text includes the whole stored record, so it can be long.
std::string PanelGame::StatusItems(bool lines) {
    Korvo::UINavigationController* navigation = navigationController();
    const bool top = navigation != nullptr && navigation->topPanel() == this;
    const std::string sep = lines ? "\n" : " / ";
    const std::string group = lines ? "\n\n" : " / ";
    std::string out = std::string("isReady:") + (isReady ? "True" : "False");
    out += group + "topPanel=game:" + OX(top) + sep + "waitNextStage:" + OX(waitNextStage);
    out += group + "stage:" + std::to_string(stage) + sep + "goal:" + std::to_string(goal);
    out += sep + "unitLevelMin:" + std::to_string(unitLevelMin) + sep +
           "unitLevelMax:" + std::to_string(unitLevelMax);
    out += sep + "unitLevelOffset:" + std::to_string(unitLevelOffset) + sep +
           "levelMax:" + std::to_string(levelMax);
    out +=
        group + "isDead:" + OX(isDead) + sep + "elapsed:" + Korvo::Formatter::Format("{0:0.00}", {elapsed});
    // Times are shown with two decimals, so 12.5 reads 12.50.
    out += sep + "idleElapsed:" + Korvo::Formatter::Format("{0:0.00}", {idleElapsed});
    out += sep + "mergeCount:" + std::to_string(GameData::instance().GetMergeCount());
    out += group + "CanInteraction():" + OX(CanInteraction()) + sep + "touchCanceled:" + OX(touchCanceled);
    // The model may not exist yet, in which case item mode reads X.
    if (lines)
        out += sep + "isItemMode:" + OX(model && model->isItemMode);
    out += group + "gameData:" + GameData::instance().GetGameData() + " / ";
    return out;
}

void PanelGame::OnClick_Report() {
    Korvo::VibrationControl::Vibrate(Korvo::VibrationStyle::HEAVY);
    // Saved first, so that the record quoted in the report matches the board at the moment of the
    // tap.
    SaveGameStatus();
    // The debug tools exist only in builds that carry them.
    if (Korvo::DebugControl* debug = Korvo::DebugControl::instance())
        debug->Report(StatusItems(false), true);
}

std::string PanelGame::GetPanelDescription() {
    return StatusItems(true);
}

// The two choices are kept in fields because the handlers that read them run later. A blocker
// raised here is lifted in OnSocialChecked.
void PanelGame::CheckSocial(bool blockUI, bool delay, bool useLoginPanel) {
    socialConnectWithUIBlocker = blockUI;
    socialConnectWithPanelSocial = useLoginPanel;
    if (blockUI)
        ToggleBlocker(true);
    if (delay)
        StartAfterDelay(Engine::Delegate<void()>::Bind(this, &PanelGame::RunSocialCheck), 1);
    else
        RunSocialCheck();
}

// Tells whether social answers come too late. A false result also guarantees a navigation
// controller, which OnSocialFinishLogin uses without a test of its own.
bool PanelGame::SocialGone() const {
    return willDispose() || IsBeingDestroyed() || entity().IsDestroyed() || navigationController() == nullptr;
}

// Old login handlers are cleared before the early return, so a board on its way out drops them and
// registers no new ones.
void PanelGame::RunSocialCheck() {
    Korvo::SocialControl& social = Korvo::SocialControl::instance();
    social.ClearLoginHandle();
    if (SocialGone())
        return;
    social.RegistLoginHandle(
        Engine::Delegate<void()>::Bind(this, &PanelGame::OnSocialStartLogin),
        Korvo::SocialControl::ResultHandler::Bind(this, &PanelGame::OnSocialFinishLogin));
    social.Check(Korvo::SocialControl::ResultHandler::Bind(this, &PanelGame::OnSocialChecked));
}

void PanelGame::OnSocialStartLogin() {
    if (!SocialGone() && socialConnectWithPanelSocial)
        PushBare("social_login");
}

// Takes off the panel that OnSocialStartLogin pushed. Both test the same flag, so the pop has a
// matching push; it removes whatever is on top.
void PanelGame::OnSocialFinishLogin(bool /*success*/) {
    if (!SocialGone() && socialConnectWithPanelSocial)
        navigationController()->PopPanel();
}

// The result is ignored: a failed login also marks the social step as done and lifts the blocker.
void PanelGame::OnSocialChecked(bool /*success*/) {
    if (SocialGone())
        return;
    isInitializedSocial = true;
    if (socialConnectWithUIBlocker)
        ToggleBlocker(false);
}

// The restore handler is bound without a board, so it can do its work whichever screen is open.
void PanelGame::CheckStore() {
    Korvo::IAPControl::instance().Init(
        Korvo::IAPControl::ResultHandler::Bind(this, &PanelGame::OnStoreInitialized),
        Korvo::IAPControl::RestoredHandler::From(&PanelGame::OnPurchaseRestored));
}

void PanelGame::OnPurchaseRestored(const std::string& productId) {
    G::OnPurchaseRestored(productId);
}

void PanelGame::OnStoreInitialized(bool /*success*/) {
    // Set before the test for disposal and whatever the result, so a failed store does not stall
    // anything waiting on the flag.
    isInitializedStore = true;
    if (willDispose())
        return;
    if (Engine::UIButton* button = btnNoAds.Get())
        button->SetIsEnabled(Korvo::IAPControl::instance().canUse &&
                             !GameData::instance().IsPurchasedNoAds());
}

// Entries without an entity are skipped; ShowUI walks the same list to undo this.
void PanelGame::HideUI() {
    for (const auto& part : hideOnTutotial)
        if (Engine::Entity* entity = part.Get())
            entity->SetActive(false);
}

void PanelGame::ShowUI() {
    for (const auto& part : hideOnTutotial)
        if (Engine::Entity* entity = part.Get())
            entity->SetActive(true);
}

// Returns null both without a navigation controller and when the panel cannot be made, so callers
// must test the result.
Korvo::UIPanelController* PanelGame::PushBare(std::string_view id) {
    Korvo::UINavigationController* navigation = navigationController();
    return navigation != nullptr ? navigation->PushPanel(id, Korvo::PanelBackdropType::None) : nullptr;
}

// Opens a popup and runs onClosed once it is closed. If the popup cannot be opened, onMissing runs
// in its place, or onClosed when there is none, before Push returns; callers must have their state
// ready before the call.
Korvo::UIPanelController* PanelGame::Push(std::string_view id, Callback onClosed, const Callback& onMissing) {
    Korvo::UIPanelController* panel = PushBare(id);
    if (panel == nullptr) {
        // A popup the panel table lacks counts as closed at once.
        if (onMissing)
            onMissing();
        else if (onClosed)
            onClosed();
        return nullptr;
    }
    if (onClosed)
        panel->onClose.Add(Engine::EventDelegate::Lambda(std::move(onClosed), this, nullptr, true), true);
    return panel;
}

}  // namespace Tallyplunk

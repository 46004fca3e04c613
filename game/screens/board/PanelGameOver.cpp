/*
 * Lets the player pay for a revive with an ad or coins after a lost game, or leave. OnAwake reads
 * the revive count once and derives the price and the visible buttons from it. A successful
 * purchase ends in OnCompleteBuy, which counts the revive, stores the board and closes the panel
 * with a positive result. Leaving instead flushes the in-game data and changes to the title scene.
 */
#include "game/screens/board/PanelGameOver.h"

#include "framework/foundation/BehaviourExtension.h"
#include "framework/foundation/DeviceUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/core/social/AchieveHelper.h"
#include "game/core/startup/G.h"
#include "game/core/startup/Game.h"
#include "platform/scene/Scene.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelGameOver);

namespace {

using Analytics = AnalyticHelper;

constexpr std::string_view CROSS_PROMOTION_LOCATION = "common";

void ReportAction(Analytics::ResultActions action) {
    Analytics::ReportButtonAction(Analytics::EventNames::STAGE_RESULT_FAIL_ACTION, Analytics::Name(action));
}

template <class C>
void SetVisible(const Engine::Ref<C>& part, bool visible) {
    if (C* component = part.Get())
        Korvo::BehaviourExtension::ToggleActive(*component, visible);
}

ProductInfo ReviveProduct(Money price) {
    return ProductInfo(ProductItemType::revive, 0, 1, price);
}

}  // namespace

void PanelGameOver::OnAwake() {
    const std::int32_t reviveCount = GameData::instance().GetReviveCount();
    // Must come before the InitCoinButton calls, which copy the price into the product and the
    // callback.
    priceRevive = GameSettings::instance().GetPriceRevive(reviveCount);
    InitAdButton();
    InitCoinButton(btnCoin.Get());
    InitCoinButton(btnCoinOnly.Get());
    ChooseButtons(reviveCount);
    CheckCrossPromotion();
}

void PanelGameOver::InitAdButton() {
    WidgetProductBuy* button = btnAd.Get();
    if (button == nullptr)
        return;
    Engine::Ref<WidgetProductBuy> ad(button);
    // The first callback reports the chosen action and the second reports a successful purchase;
    // the revive itself is carried out by OnCompleteBuy alone.
    button->Init(
        ReviveProduct(Money::DEFAULT_PRICE_AD), Analytics::Name(Analytics::RewardAdLocations::revive),
        WidgetProductBuy::Action::Lambda([] { ReportAction(Analytics::ResultActions::revive); }, this),
        WidgetProductBuy::ResultAction::Lambda(
            [ad](bool success) {
                // The result arrives after this method has returned, when the button may be gone,
                // so the reference is tested before its product is read.
                if (!success || !ad)
                    return;
                Analytics::ReportBuy(ad->product(), Analytics::BuyLocations::result);
                Analytics::ReportUse(ad->product());
                Analytics::ReportGameContinue(Game::mode, GameData::instance().GetCurrPlayingGoal(),
                                              Analytics::ContinueTypes::ad);
                AchieveHelper::WatchAd();
            },
            this),
        WidgetProductBuy::ResultAction::Bind(this, &PanelGameOver::OnCompleteBuy));
}

// Serves both coin buttons, which differ only in when ChooseButtons shows them; at most one of the
// two is visible.
void PanelGameOver::InitCoinButton(WidgetProductBuy* button) {
    if (button == nullptr)
        return;
    Engine::Ref<WidgetProductBuy> coin(button);
    // The local copy lets the callback capture the number itself instead of reaching into the
    // panel.
    const std::int32_t price = priceRevive;
    button->Init(
        ReviveProduct(Money{MoneyType::coin, price}), "",
        WidgetProductBuy::Action::Lambda([] { ReportAction(Analytics::ResultActions::revive); }, this),
        WidgetProductBuy::ResultAction::Lambda(
            [coin, price](bool success) {
                if (!success || !coin)
                    return;
                // One coin purchase makes three product reports: the coins spent, the revive
                // bought and the revive used.
                Analytics::ReportUse(ProductInfo(ProductItemType::coin, 0, price, Money::NOT_AVAILABLE));
                Analytics::ReportBuy(coin->product(), Analytics::BuyLocations::result);
                Analytics::ReportUse(coin->product());
                Analytics::ReportGameContinue(Game::mode, GameData::instance().GetCurrPlayingGoal(),
                                              Analytics::ContinueTypes::coin);
            },
            this),
        WidgetProductBuy::ResultAction::Bind(this, &PanelGameOver::OnCompleteBuy));
}

void PanelGameOver::ChooseButtons(std::int32_t reviveCount) {
    // Everything is hidden first, so each branch below names only what it shows.
    SetVisible(btnAd, false);
    SetVisible(btnCoin, false);
    SetVisible(btnCoinOnly, false);
    SetVisible(btnExit, false);
    const std::int32_t reviveMax = GameSettings::instance().reviveMax();
    // With a maximum of 3, counts 0 and 1 offer ad and coins when online, count 2 offers coins
    // only, and 3 or more leaves just the exit. Offline, counts 0 to 2 get coins only.
    if (reviveCount >= reviveMax) {
        SetVisible(btnExit, true);
    } else if (Korvo::DeviceUtil::CanUseInternet() && reviveCount != reviveMax - 1) {
        SetVisible(btnAd, true);
        SetVisible(btnCoin, true);
    } else {
        SetVisible(btnCoinOnly, true);
    }
}

void PanelGameOver::CheckCrossPromotion() {
    // Counted before the widget check, so a panel without the widget adds to the count too, and
    // the test in the callback below already includes this panel.
    GameData::instance().IncrCrossPromotionCount(CROSS_PROMOTION_LOCATION);
    WidgetCrossPromotion* widget = crosspromotion.Get();
    if (widget == nullptr)
        return;
    Engine::Ref<WidgetCrossPromotion> promotion(widget);
    auto onShow = [](bool shown) {
        // When nothing was shown the count stays and goes on growing with the next panel.
        if (shown)
            GameData::instance().ResetCrossPromotionCount(CROSS_PROMOTION_LOCATION);
    };
    // Whether the catalogue loaded or not, the count alone decides: the widget answers for
    // itself when there is nothing to play.
    widget->Init(Analytics::CrossPromotionLocations::result, [promotion, onShow](bool) {
        if (promotion && GameData::instance().CanShowCrossPromotion(CROSS_PROMOTION_LOCATION))
            promotion->Show(onShow, false);
    });
}

// The close button does more than close the panel: like the exit button, it gives up the revive
// and leaves for the title.
void PanelGameOver::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelGameOver::OnClick_Close);
    if (Engine::UIButton* button = btnExit.Get())
        button->onClick.Add(this, &PanelGameOver::OnClick_Close);
}

void PanelGameOver::OnClick_Close() {
    Korvo::UINavigationController* navigation = navigationController();
    // While the panel is going away or a scene change is running, another tap would report the
    // exit and flush the data a second time.
    if (willDispose() || navigation == nullptr || navigation->isChangingScene())
        return;
    ReportAction(Analytics::ResultActions::exit);
    GameData::instance().FlushInGameData(true);
    // Cleared before the change so that the title scene does not begin with the pause flag set.
    G::isPaused = false;
    navigation->ChangeScene("Title", false);
}

void PanelGameOver::OnCompleteBuy(bool success) {
    // A failed purchase counts no revive and leaves the panel open, so the player can still
    // choose.
    if (!success || willDispose())
        return;
    // The next game-over panel reads this count in OnAwake, so its price and buttons follow from
    // the revive bought here.
    GameData::instance().IncrReviveCount();
    // The board is stored as the revive will deal it in the frame of the payment, not once the
    // popup has closed, so that a kill in between neither loses the revive nor asks again.
    if (auto* board = Engine::SceneManager::FindObjectOfType<PanelGame>())
        board->SaveGameStatus_Revived();
    // Set before Close, because OnBeforeClosing hands this flag on as the panel's result.
    canRevive = true;
    Close(false);
}

void PanelGameOver::OnBeforeClosing() {
    SetCloseResult(canRevive);
}

}  // namespace Tallyplunk

/*
 * Wires the shop's two purchase buttons, starts its chef list and keeps both in step with GameData
 * as purchases succeed. Each button gets a click, a purchased and a completed callback; the click
 * ones only report, and the others do nothing unless the purchase succeeded. The chef price lives
 * in GameData and is reset at the start and after a paid chef, so the coin button needs a newly
 * built product after such a reset.
 */
#include "game/screens/collection/PanelShop.h"

#include "framework/services/AchieveControl.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/core/social/AchieveHelper.h"
#include "game/core/startup/Game.h"
#include "game/screens/commerce/WidgetProductBuy.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelShop);

namespace {

void Report(std::string_view button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::SHOP_ACTION, button);
}

}  // namespace

// The price is read at the time of the call, so a product built earlier keeps the earlier price.
ProductInfo PanelShop::ChefProduct() {
    return ProductInfo(ProductItemType::chef, 0, 1,
                       Money{MoneyType::coin, GameData::instance().GetChefUnlockPrice()});
}

ProductInfo PanelShop::AdCoinProduct() {
    return ProductInfo(ProductItemType::coin, 0, GameSettings::instance().shopAdRewardAmount(),
                       Money{MoneyType::ad, 0});
}

void PanelShop::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelShop::OnClick_Close);
    // Comes before ChefProduct is called below, so the coin button starts with the price as reset.
    GameData::instance().ResetChefUnlockPrice();
    if (WidgetProductBuy* coin = btnCoin.Get()) {
        coin->Init(ChefProduct(), "", WidgetProductBuy::Action::Bind(this, &PanelShop::OnClickGatcha),
                   WidgetProductBuy::ResultAction::Bind(this, &PanelShop::OnPurchasedGatcha),
                   WidgetProductBuy::ResultAction::Bind(this, &PanelShop::OnCompleteGatcha));
        LockCoinButtonWhenSoldOut();
    }
    if (WidgetProductBuy* ad = btnAd.Get())
        ad->Init(AdCoinProduct(), AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::shop),
                 WidgetProductBuy::Action::Bind(this, &PanelShop::OnClickReward),
                 WidgetProductBuy::ResultAction::Bind(this, &PanelShop::OnPurchasedAd),
                 WidgetProductBuy::ResultAction::Bind(this, &PanelShop::OnCompleteAd));
    ShopChefList* list = scrollView.Get();
    if (list == nullptr)
        return;
    // Set before the list is initialised, and relative to the panel: a panel at depth 10 puts its
    // list at 12.
    list->SetDepth(panelDepth() + 2);
    // Nothing on this screen follows the focused row.
    list->ReleaseHooksOnFirstFocus();
    list->Init();
}

void PanelShop::OnBeforeClosing() {
    // Cleared only on closing, so a chef bought during this visit keeps its mark while the shop is
    // open.
    GameData::instance().ClearNewChefs();
}

void PanelShop::OnClickGatcha() {
    Report(AnalyticHelper::Name(AnalyticHelper::ShopActions::gatcha));
}

void PanelShop::OnClickReward() {
    Report(AnalyticHelper::Name(AnalyticHelper::ShopActions::reward));
}

// Works in one direction: it disables the button but does not enable it again when a chef can be
// bought.
void PanelShop::LockCoinButtonWhenSoldOut() {
    WidgetProductBuy* coin = btnCoin.Get();
    if (coin != nullptr && !GameData::instance().HasBuyableChef())
        coin->SetIsEnabled(false);
}

void PanelShop::OnPurchasedGatcha(bool success) {
    if (!success)
        return;
    // Taken from the button, which still holds the product that was paid for until
    // OnCompleteGatcha replaces it. ChefProduct could give another price once the reset below has
    // run.
    const std::int32_t paid = btnCoin ? btnCoin->product().price.amount : 0;
    AnalyticHelper::ReportUse(ProductInfo(ProductItemType::coin, 0, paid, Money{}));
    AnalyticHelper::ReportBuy(ProductInfo(ProductItemType::chef, 0, 1, Money{}),
                              AnalyticHelper::BuyLocations::shop);
    Korvo::AchieveControl& achievements = Korvo::AchieveControl::instance();
    achievements.Incr("gatcha", "GATCHA_COIN", "", false, 1, false);
    achievements.Flush();
    GameData::instance().ResetChefUnlockPrice();
}

void PanelShop::OnCompleteGatcha(bool success) {
    if (!success)
        return;
    if (WidgetProductBuy* coin = btnCoin.Get()) {
        coin->SetProduct(ChefProduct());
        LockCoinButtonWhenSoldOut();
    }
    if (ShopChefList* list = scrollView.Get())
        list->OnAddedNewUnit();
}

void PanelShop::OnPurchasedAd(bool success) {
    if (success)
        AchieveHelper::WatchAd();
}

void PanelShop::OnCompleteAd(bool success) {
    if (!success)
        return;
    if (WidgetProductBuy* coin = btnCoin.Get()) {
        // The ad pays out coins, which this button spends, so its status is refreshed. The chef
        // price has not changed, so it keeps its product.
        coin->UpdateStatus();
        LockCoinButtonWhenSoldOut();
    }
    AnalyticHelper::ReportBuy(btnAd ? btnAd->product() : AdCoinProduct(), AnalyticHelper::BuyLocations::shop);
    Game::passInterstitial = true;
}

}  // namespace Tallyplunk

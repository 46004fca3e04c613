/*
 * Offers one item in exchange for a rewarded ad and credits it through GameData once the purchase
 * completes. The opener lambda pushes the panel, ties the caller's callback to its close event and
 * then calls Init with the product. Init hands three callbacks to the ad button: the click one
 * reports, the purchased one does the bookkeeping for a watched ad, and the completed one credits
 * the item and closes. What gets credited comes from the product field, so Init sets that before
 * it wires the button.
 */
#include "game/screens/collection/PanelItemBuy.h"

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/hud/VWidgetUseItem.h"
#include "game/core/social/AchieveHelper.h"
#include "game/core/startup/Game.h"
#include "game/screens/collection/CollectionViews.h"
#include "game/screens/commerce/WidgetProductBuy.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelItemBuy);

namespace {

void Report(std::string_view button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, button);
}

// The board's count buttons reach the panel through this opener from the start.
const bool openerInstalled = (PanelItemBuy::InstallOpener(), true);

}  // namespace

// Runs during static initialization through openerInstalled, so it does no more than store the
// lambda; the navigation controller is looked up only when the lambda is called.
void PanelItemBuy::InstallOpener() {
    WidgetUseItemN::openItemBuy = [](const ProductInfo& offered, std::function<void()> onClosed) {
        Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance();
        Korvo::UIPanelController* panel = navigation != nullptr ? navigation->PushPanel("item_buy") : nullptr;
        if (panel == nullptr)
            return;
        panel->onClose.Add(Engine::EventDelegate::Lambda(
                               [closed = std::move(onClosed)] {
                                   // An empty callback is accepted here; calling an empty
                                   // std::function would throw std::bad_function_call.
                                   if (closed)
                                       closed();
                               },
                               nullptr, nullptr, true),
                           true);
        if (auto* buy = dynamic_cast<PanelItemBuy*>(panel))
            buy->Init(offered);
    };
}

void PanelItemBuy::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelItemBuy::OnClick_Close);
}

void PanelItemBuy::Init(const ProductInfo& offered) {
    // Stored before the other overload runs, so that its comparison finds the same type and amount
    // and keeps the offered product as it is.
    product = offered;
    Init(ChestProduct{offered.type, offered.amount});
}

void PanelItemBuy::Init(ChestProduct reward) {
    if (reward.type == ProductItemType::bomb || reward.type == ProductItemType::levelUp)
        CollectionViews::ShowItem(sprReward.Get(), reward.type);
    // Called alone, the overload still leaves the panel knowing what it credits.
    if (product.type != reward.type || product.amount != reward.amount)
        product = ProductInfo(reward.type, 0, reward.amount, Money::DEFAULT_PRICE_AD);
    // The button's product is built from the reward at the ad price, whatever price the stored
    // product carries.
    if (WidgetProductBuy* ad = btnAd.Get())
        ad->Init(ProductInfo(reward.type, 0, reward.amount, Money::DEFAULT_PRICE_AD),
                 AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::ingame),
                 WidgetProductBuy::Action::Bind(this, &PanelItemBuy::OnClickBuy),
                 WidgetProductBuy::ResultAction::Bind(this, &PanelItemBuy::OnPurchased),
                 WidgetProductBuy::ResultAction::Bind(this, &PanelItemBuy::OnCompleteBuy));
}

void PanelItemBuy::OnClickBuy() {
    if (product.type == ProductItemType::levelUp)
        Report(AnalyticHelper::Name(AnalyticHelper::InGameActions::buy_levelup));
    else if (product.type == ProductItemType::bomb)
        Report(AnalyticHelper::Name(AnalyticHelper::InGameActions::buy_bomb));
}

void PanelItemBuy::OnPurchased(bool success) {
    if (!success)
        return;
    if (WidgetProductBuy* ad = btnAd.Get())
        AnalyticHelper::ReportBuy(ad->product(), AnalyticHelper::BuyLocations::ingame);
    GameData::instance().ResetInterstitial(0);
    AchieveHelper::WatchAd();
}

void PanelItemBuy::OnCompleteBuy(bool success) {
    if (!success || credited || willDispose())
        return;
    // Set before the credit and the close, so a second result arriving during either of them stops
    // at the check above and the item is credited once.
    credited = true;
    Game::passInterstitial = true;
    // Credited before Close, so whoever reacts to the closing already reads the new item count.
    GameData::instance().IncrItem(product.type, product.amount, false);
    Close(true);
}

void PanelItemBuy::OnClick_Close() {
    if (!takesInput())
        return;
    Report(AnalyticHelper::Name(AnalyticHelper::InGameActions::cancel_buy_item));
    Close(false);
}

}  // namespace Tallyplunk

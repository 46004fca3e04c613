/*
 * Runs a purchase from the click to the final callback, with one path for each kind of price.
 * OnClick_Buy sets the waiting flag, BuyProduct picks the payment, and the ad, coin and store
 * results meet in OnComplete_BuyProduct. Finish clears the flag and reports the end, so a path
 * that returns without it must leave a panel or store callback behind that gets there later. The
 * derived buttons change only UpdateStatus, adding their label text to the shared refresh.
 */
#include "game/screens/commerce/WidgetProductBuy.h"

#include "framework/foundation/EntityExtension.h"
#include "framework/foundation/NumericExtension.h"
#include "framework/services/IAPControl.h"
#include "framework/ui/audio/AudioUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/core/data/GameData.h"
#include "game/screens/commerce/PanelAdRewardVideo.h"
#include "game/screens/commerce/VPanelCompleteBuy.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

ENGINE_COMPONENT(WidgetProductBuy);
ENGINE_COMPONENT(WidgetProductBuyAd);
ENGINE_COMPONENT(WidgetProductBuyCash);
ENGINE_COMPONENT(WidgetProductBuyMoney);

namespace {

bool IsSet(const std::string& panelType) {
    return !panelType.empty() && panelType != "UNKNOWN";
}

// Copying a store product through its base type would slice off the store id and price text, which
// BuyWithCash and the cash label recover by dynamic_cast.
std::unique_ptr<ProductInfo> CopyOf(const ProductInfo& product) {
    if (const auto* store = dynamic_cast<const StoreProductInfo*>(&product))
        return std::make_unique<StoreProductInfo>(*store);
    return std::make_unique<ProductInfo>(product);
}

template <class Action, class... A>
void Call(const Action& action, A... args) {
    // A copy: the callback may replace the button's callbacks or destroy its screen.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy must outlive the original
    Action copy = action;
    if (copy)
        copy(args...);
}

// Fills the single label and the list alike; references that are not set are skipped.
void ShowText(const Engine::Ref<Engine::UILabel>& label,
              const std::vector<Engine::Ref<Engine::UILabel>>& labels, const std::string& text) {
    if (Engine::UILabel* one = label.Get())
        one->SetText(text);
    for (const auto& each : labels)
        if (Engine::UILabel* l = each.Get())
            l->SetText(text);
}

}  // namespace

void WidgetProductBuy::Init(const ProductInfo& product, std::string adLocation, Action click,
                            ResultAction purchased, ResultAction complete) {
    productInfo = CopyOf(product);
    location = std::move(adLocation);
    onClick = std::move(click);
    onPurchased = std::move(purchased);
    onComplete = std::move(complete);
    // Init may run again with another product and new callbacks, but the click handler is added on
    // the first run only; a second one would be a duplicate.
    if (!initDone)
        if (Engine::UIButton* button = btnBuy.Get())
            button->onClick.Add(this, &WidgetProductBuy::OnClick_Buy);
    // UpdateStatus is virtual, so a derived button fills its labels here too. isInit still returns
    // false during the first refresh.
    UpdateStatus();
    initDone = true;
}

void WidgetProductBuy::SetProduct(const ProductInfo& product) {
    productInfo = CopyOf(product);
    UpdateStatus();
}

void WidgetProductBuy::SetBuyPredicate(Predicate predicate) {
    // An empty predicate becomes one that accepts everything, because Affordable and BuyProduct
    // call canBuy without testing it.
    canBuy = predicate ? std::move(predicate) : [](const ProductInfo&) { return true; };
}

bool WidgetProductBuy::isEnabled() const {
    return enabledFlag;
}

void WidgetProductBuy::SetIsEnabled(bool value) {
    // Kept even when there is no button, since UpdateChildrenState reads this flag.
    enabledFlag = value;
    if (Engine::UIButton* button = btnBuy.Get())
        button->SetIsEnabled(value);
}

bool WidgetProductBuy::CanBuy() {
    return GameData::instance().CanBuy(productInfo->price);
}

bool WidgetProductBuy::Affordable() {
    // The predicate affects the look of the button only with usePredicateFunc; BuyProduct asks it
    // in either case, so a button that looks affordable can still refuse.
    return CanBuy() && (!usePredicateFunc || canBuy(*productInfo));
}

void WidgetProductBuy::UpdateStatus() {
    // The flag has to be set before the children are refreshed, as they follow it when
    // useDisableState is on.
    if (useDisableState)
        SetIsEnabled(Affordable());
    UpdateChildrenState();
}

bool WidgetProductBuy::UpdateChildrenState() {
    // The button's own flag, not whether it is active: a hidden button still has a state.
    const bool affordable = useDisableState ? enabledFlag : Affordable();
    for (const auto& child : widEnabledChildren)
        if (Engine::Entity* e = child.Get())
            Korvo::EntityExtension::ToggleActive(*e, affordable);
    for (const auto& child : widDisabledChildren)
        if (Engine::Entity* e = child.Get())
            Korvo::EntityExtension::ToggleActive(*e, !affordable);
    return affordable;
}

void WidgetProductBuy::OnClick_Buy() {
    if (waitingBuy)
        return;
    // Set before onClick runs, so a click triggered from inside that callback is ignored.
    waitingBuy = true;
    Call(onClick);
    if (CanBuy()) {
        BuyProduct();
        return;
    }
    // An ad price gets no such panel and ends at once. onPurchased stays silent on this path, as
    // no payment was tried.
    if (productInfo->price.type != MoneyType::ad && IsSet(notEnoughPanelType)) {
        if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance())
            if (Korvo::UIPanelController* panel = navigation->PushPanel(notEnoughPanelType)) {
                panel->onClose.Add(this, &WidgetProductBuy::OnNotEnoughClosed, true);
                // The button keeps waiting until the panel closes; OnNotEnoughClosed then finishes
                // the purchase.
                return;
            }
    }
    Finish(false);
}

void WidgetProductBuy::OnNotEnoughClosed() {
    Finish(false);
}

void WidgetProductBuy::Finish(bool success) {
    // Cleared before the callback, so onComplete can start the next purchase right away.
    waitingBuy = false;
    Call(onComplete, success);
}

void WidgetProductBuy::BuyProduct() {
    // A refusal by the predicate counts as a failed payment: both callbacks get false, and neither
    // the refresh nor a panel follows.
    if (!canBuy(*productInfo)) {
        Call(onPurchased, false);
        Finish(false);
        return;
    }
    Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance();
    switch (productInfo->price.type) {
        case MoneyType::ad: {
            Korvo::UIPanelController* panel =
                navigation != nullptr ? navigation->PushPanel("ad_video") : nullptr;
            // Without navigation or the panel nothing would ever close, so the purchase fails here
            // instead of waiting forever.
            if (panel == nullptr) {
                OnComplete_BuyProduct(false);
                return;
            }
            // Bound by name: the string must match the method registered in Describe.
            panel->onClose.Add(Engine::EventDelegate::Named(*this, "OnComplete_BuyProduct_Ad", true));
            if (auto* video = dynamic_cast<PanelAdRewardVideo*>(panel))
                video->Init(location);
            return;
        }
        case MoneyType::cash:
            BuyWithCash();
            return;
        case MoneyType::coin:
            if (IsSet(confirmPanelType) && navigation != nullptr)
                if (Korvo::UIPanelController* confirm = navigation->PushPanel(confirmPanelType)) {
                    // A confirmation that closes without an answer counts as a refusal.
                    auto answer = [self = Engine::Ref<WidgetProductBuy>(this)](
                                      const std::vector<Engine::EventDelegate::Parameter>& parameters) {
                        // The panel can outlive this widget, so the answer goes through a
                        // reference and is dropped when the widget is gone.
                        if (WidgetProductBuy* widget = self.Get())
                            widget->OnConfirm_BuyProduct(!parameters.empty() &&
                                                         parameters[0].value == "True");
                    };
                    confirm->onClose.Add(Engine::EventDelegate::WithParameters(
                        Engine::Delegate<void(const std::vector<Engine::EventDelegate::Parameter>&)>::Lambda(
                            answer, this),
                        1, true));
                    return;
                }
            // Reached when no confirmation is configured, or when its panel could not be pushed.
            PayCoins();
            return;
        case MoneyType::none:
            break;
    }
    // A price that cannot be paid at all; `CanBuy` never lets one through.
    OnComplete_BuyProduct(false);
}

void WidgetProductBuy::PayCoins() {
    // The result of the deduction decides the outcome, so a refused one is reported as a failed
    // purchase.
    OnComplete_BuyProduct(GameData::instance().DecrMoney(productInfo->price));
}

void WidgetProductBuy::OnConfirm_BuyProduct(bool accepted) {
    if (accepted)
        PayCoins();
    else
        Finish(false);
}

void WidgetProductBuy::OnComplete_BuyProduct_Ad(bool success) {
    const Money& price = productInfo->price;
    // With a price of 3, returned counts of 1 and 2 turn a watched video into an unsuccessful
    // purchase, and 3 completes it. With an amount of 0 a single watched video is enough.
    if (success && price.amount > 0)
        success = GameData::instance().IncrRewardAdViewCount(productInfo->id) >= price.amount;
    OnComplete_BuyProduct(success);
}

void WidgetProductBuy::BuyWithCash() {
    Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance();
    // Forgets the panel of an earlier purchase, so OnCashPurchased cannot pop a stale one.
    storeWaitingPanel = nullptr;
    if (navigation != nullptr) {
        if (IsSet(storeWaitingPanelType))
            storeWaitingPanel = navigation->PushPanel(storeWaitingPanelType);
        navigation->ToggleBlockerPanel(true);
    }
    const auto* store = dynamic_cast<const StoreProductInfo*>(productInfo.get());
    const std::string id = store != nullptr ? store->storeProductId : std::string();
    Korvo::IAPControl::instance().Purchase(
        id, Engine::Delegate<void(bool)>::Bind(this, &WidgetProductBuy::OnCashPurchased));
}

void WidgetProductBuy::OnCashPurchased(bool success) {
    if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance()) {
        // Blocker and waiting panel go before the result is handled, so the completion panel is
        // not pushed beneath them.
        navigation->ToggleBlockerPanel(false);
        if (Korvo::UIPanelController* waiting = storeWaitingPanel.Get())
            navigation->PopPanel(waiting);
    }
    storeWaitingPanel = nullptr;
    OnComplete_BuyProduct(success);
}

void WidgetProductBuy::OnComplete_BuyProduct(bool success) {
    // Runs before the refresh, so the button and its children reflect whatever the callback
    // changed.
    Call(onPurchased, success);
    UpdateStatus();
    if (success) {
        if (usePurchasedSound && !sndPurchased.itemId.empty())
            Korvo::AudioUtil::Play(sndPurchased);
        if (IsSet(completeFeedbackPanelType))
            if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance())
                if (Korvo::UIPanelController* panel = navigation->PushPanel(completeFeedbackPanelType)) {
                    panel->onClose.Add(this, &WidgetProductBuy::OnCompletePanelClosed, true);
                    if (auto* complete = dynamic_cast<VPanelCompleteBuy*>(panel))
                        complete->Init(*productInfo);
                    // OnCompletePanelClosed finishes later. If the panel cannot be pushed, control
                    // falls through and finishes at once.
                    return;
                }
    }
    Finish(success);
}

void WidgetProductBuy::OnCompletePanelClosed() {
    Finish(true);
}

void WidgetProductBuyAd::UpdateStatus() {
    WidgetProductBuy::UpdateStatus();
    const ProductInfo& p = product();
    // A price without a video count leaves the labels untouched.
    if (p.price.amount <= 0)
        return;
    // A price of 3 with one video counted shows 2.
    const std::int32_t left = p.price.amount - GameData::instance().GetRewardAdViewCount(p.id);
    ShowText(lblCount, lblCounts, std::to_string(left));
}

void WidgetProductBuyCash::UpdateStatus() {
    WidgetProductBuy::UpdateStatus();
    const auto* store = dynamic_cast<const StoreProductInfo*>(&product());
    // A product that is not a store product clears the labels.
    ShowText(lblPrice, lblPrices, store != nullptr ? store->localizedPrice : std::string());
}

void WidgetProductBuyMoney::UpdateStatus() {
    WidgetProductBuy::UpdateStatus();
    ShowText(lblPrice, lblPrices, Korvo::NumericExtension::FormatNumber(product().price.amount));
}

}  // namespace Tallyplunk

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/audio/AudioItemInfo.h"
#include "game/core/data/ProductInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"

namespace Korvo {
class UIPanelController;
}

namespace Tallyplunk {

/// The one button through which every screen sells a product: it decides whether the price
/// can be paid, runs the payment (a rewarded video through "ad_video", coins through
/// `GameData`, or the store) and shows the configured panels around it (not enough money,
/// completion, store waiting).
///
/// Contract: every accepted click calls `onClick` first and ends with exactly one
/// `onComplete`; `onPurchased` reports the payment's outcome where a payment was attempted.
/// While a purchase is under way (`isWaitingBuy`) further clicks are ignored. With a
/// completion panel the button stays waiting until that panel has closed, and `onComplete(true)`
/// comes then. A coin price with a confirmation panel id pushes that panel first and pays only
/// when it answers true in parameter 0 of its close delegates (the popup result convention);
/// any other answer, or none, ends the purchase with `onComplete(false)`. A confirmation id that the
/// panel table lacks is passed over and the price paid directly.
class WidgetProductBuy : public Engine::Component {
public:
    using Predicate = std::function<bool(const ProductInfo&)>;
    using Action = Engine::Delegate<void()>;
    using ResultAction = Engine::Delegate<void(bool)>;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("btnBuy", &WidgetProductBuy::btnBuy);
        fields.Add("useDisableState", &WidgetProductBuy::useDisableState);
        fields.Add("usePredicateFunc", &WidgetProductBuy::usePredicateFunc);
        fields.Add("widEnabledChildren", &WidgetProductBuy::widEnabledChildren);
        fields.Add("widDisabledChildren", &WidgetProductBuy::widDisabledChildren);
        fields.Add("usePurchasedSound", &WidgetProductBuy::usePurchasedSound);
        fields.Add("sndPurchased", &WidgetProductBuy::sndPurchased);
        fields.Add("confirmPanelType", &WidgetProductBuy::confirmPanelType);
        fields.Add("notEnoughPanelType", &WidgetProductBuy::notEnoughPanelType);
        fields.Add("completeFeedbackPanelType", &WidgetProductBuy::completeFeedbackPanelType);
        fields.Add("storeWaitingPanelType", &WidgetProductBuy::storeWaitingPanelType);
        fields.Method("Click", &WidgetProductBuy::Click);
        fields.Method("OnClick_Buy", &WidgetProductBuy::OnClick_Buy);
        fields.Method("OnComplete_BuyProduct_Ad", &WidgetProductBuy::OnComplete_BuyProduct_Ad);
        fields.Method("OnConfirm_BuyProduct", &WidgetProductBuy::OnConfirm_BuyProduct);
    }

    Engine::Ref<Engine::UIButton> btnBuy;
    /// The button's enabled state follows affordability.
    bool useDisableState = false;
    /// The buy predicate also decides affordability.
    bool usePredicateFunc = false;
    std::vector<Engine::Ref<Engine::Entity>> widEnabledChildren;
    std::vector<Engine::Ref<Engine::Entity>> widDisabledChildren;
    bool usePurchasedSound = false;
    Korvo::AudioItemInfo sndPurchased;
    /// Panel ids; empty or "UNKNOWN" means none.
    std::string confirmPanelType;
    std::string notEnoughPanelType;
    std::string completeFeedbackPanelType;
    std::string storeWaitingPanelType;

    void Init(const ProductInfo& product, std::string adLocation, Action onClick, ResultAction onPurchased,
              ResultAction onComplete);
    /// Stores the product and refreshes the state.
    void SetProduct(const ProductInfo& product);
    void SetBuyPredicate(Predicate predicate);
    /// The enabled state given to the button (also while the button is hidden).
    bool isEnabled() const;
    void SetIsEnabled(bool value);
    const ProductInfo& product() const { return *productInfo; }
    const std::string& adLocation() const { return location; }
    bool isInit() const { return initDone; }
    bool isWaitingBuy() const { return waitingBuy; }

    void OnClick_Buy();
    /// The same as a tap, for bindings by method name.
    void Click() { OnClick_Buy(); }
    /// The close delegate of "ad_video": whether the video was watched to its end.
    void OnComplete_BuyProduct_Ad(bool success);
    /// The close delegate of the confirmation panel: whether the player accepted the price.
    void OnConfirm_BuyProduct(bool accepted);

    /// Whether the price can be paid now.
    virtual bool CanBuy();
    /// Refreshes the button's enabled state and the children.
    virtual void UpdateStatus();
    /// Shows the children for the current affordability and returns it.
    virtual bool UpdateChildrenState();

    bool WantsUpdates() const override { return false; }

protected:
    std::unique_ptr<ProductInfo> productInfo = std::make_unique<ProductInfo>();

private:
    bool Affordable();
    void BuyProduct();
    void BuyWithCash();
    void PayCoins();
    void OnCashPurchased(bool success);
    void OnComplete_BuyProduct(bool success);
    void OnNotEnoughClosed();
    void OnCompletePanelClosed();
    void Finish(bool success);

    bool initDone = false;
    std::string location;
    Predicate canBuy = [](const ProductInfo&) { return true; };
    Action onClick;
    ResultAction onPurchased;
    ResultAction onComplete;
    bool waitingBuy = false;
    // The enabled state last given to the button.
    bool enabledFlag = true;
    Engine::Ref<Korvo::UIPanelController> storeWaitingPanel;
};

/// A purchase button priced in rewarded videos; its labels show how many videos are still
/// needed when the price asks for more than one.
class WidgetProductBuyAd : public WidgetProductBuy {
public:
    static void Describe(Engine::Fields<WidgetProductBuyAd>& fields) {
        WidgetProductBuy::Describe(fields);
        fields.Add("lblCount", &WidgetProductBuyAd::lblCount);
        fields.Add("lblCounts", &WidgetProductBuyAd::lblCounts);
    }

    Engine::Ref<Engine::UILabel> lblCount;
    std::vector<Engine::Ref<Engine::UILabel>> lblCounts;

    void UpdateStatus() override;
};

/// A purchase button sold through the store; its labels show the store's price text.
class WidgetProductBuyCash : public WidgetProductBuy {
public:
    static void Describe(Engine::Fields<WidgetProductBuyCash>& fields) {
        WidgetProductBuy::Describe(fields);
        fields.Add("lblPrice", &WidgetProductBuyCash::lblPrice);
        fields.Add("lblPrices", &WidgetProductBuyCash::lblPrices);
    }

    Engine::Ref<Engine::UILabel> lblPrice;
    std::vector<Engine::Ref<Engine::UILabel>> lblPrices;

    void UpdateStatus() override;
};

/// A purchase button priced in coins; its labels show the price with digit grouping.
class WidgetProductBuyMoney : public WidgetProductBuy {
public:
    static void Describe(Engine::Fields<WidgetProductBuyMoney>& fields) {
        WidgetProductBuy::Describe(fields);
        fields.Add("lblPrice", &WidgetProductBuyMoney::lblPrice);
        fields.Add("lblPrices", &WidgetProductBuyMoney::lblPrices);
    }

    Engine::Ref<Engine::UILabel> lblPrice;
    std::vector<Engine::Ref<Engine::UILabel>> lblPrices;

    void UpdateStatus() override;
};

}  // namespace Tallyplunk

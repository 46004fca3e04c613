#pragma once

#include <cstdint>

#include "game/core/PanelBase.h"
#include "game/core/data/ProductInfo.h"
#include "game/screens/collection/ShopChefItem.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The chef shop "shop": a grid of every chef in which the player picks the chef beside the
/// board, a coin button that buys a random chef not owned yet (its completion panel draws
/// and adds the chef) and a video button that gives coins (its completion panel credits
/// them). A failed or cancelled payment changes nothing here; with every chef owned the coin
/// button is disabled. Closing the shop clears the marks of new chefs. The back key closes.
class PanelShop : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelShop>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelShop::btnClose);
        fields.Add("btnCoin", &PanelShop::btnCoin);
        fields.Add("btnAd", &PanelShop::btnAd);
        fields.Add("scrollView", &PanelShop::scrollView);
        fields.Method("OnClick_Close", &PanelShop::OnClick_Close);
    }

    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<WidgetProductBuy> btnCoin;
    Engine::Ref<WidgetProductBuy> btnAd;
    Engine::Ref<ShopChefList> scrollView;

    void OnClick_Close() { Close(false); }
    /// After the coins for a chef were paid (or not).
    void OnPurchasedGatcha(bool success);
    /// After the chef purchase and its completion panel are over.
    void OnCompleteGatcha(bool success);
    /// After the video purchase and its completion panel are over.
    void OnCompleteAd(bool success);

    /// The chef on sale: a random chef (id 0), priced at the current chef price in coins.
    static ProductInfo ChefProduct();
    /// The coins on sale for one video.
    static ProductInfo AdCoinProduct();

protected:
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void OnClickGatcha();
    void OnClickReward();
    void OnPurchasedAd(bool success);
    /// Disables the coin button once no chef is left to buy.
    void LockCoinButtonWhenSoldOut();
};

}  // namespace Tallyplunk

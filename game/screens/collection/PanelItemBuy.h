#pragma once

#include "game/core/PanelBase.h"
#include "game/core/data/ProductInfo.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// The panel "item_buy" that sells one board item (bomb or shuffle) for a rewarded video
/// when the player has none. A completed video credits the item at once, not through the
/// reward queue, and closes the panel; a video that does not complete costs nothing and
/// leaves the panel open. The panel writes no result: its opener reads the item count.
/// The back key closes it.
class PanelItemBuy : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelItemBuy>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelItemBuy::btnClose);
        fields.Add("sprReward", &PanelItemBuy::sprReward);
        fields.Add("btnAd", &PanelItemBuy::btnAd);
        fields.Method("OnClick_Close", &PanelItemBuy::OnClick_Close);
    }

    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UISprite> sprReward;
    Engine::Ref<WidgetProductBuy> btnAd;
    /// The item offered.
    ProductInfo product;

    /// Keeps the product and offers its kind and amount.
    void Init(const ProductInfo& offered);
    /// Shows the item and prices it at one video.
    void Init(ChestProduct reward);

    void OnClick_Close();
    /// After the video purchase: credits the item and closes on success.
    void OnCompleteBuy(bool success);

    /// Makes the board's item buttons open this panel through the panel table.
    static void InstallOpener();

protected:
    void OnStart() override;

private:
    void OnClickBuy();
    void OnPurchased(bool success);

    bool credited = false;
};

}  // namespace Tallyplunk

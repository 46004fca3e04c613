#pragma once

#include <cstdint>

#include "game/core/PanelBase.h"
#include "game/core/data/ProductInfo.h"
#include "game/screens/commerce/WidgetCoinBurst.h"
#include "platform/scene/Delegate.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The base of the reward panels: shows the product that was won or bought with a coin
/// counter into which a coin burst flies, and applies `GameData`'s reward queue when the burst
/// starts and again when the panel closes.
///
/// Contract: an opener pushes the panel and calls `Init(product)` in the same frame (a
/// purchase button does so with its product). While a burst is pending or playing
/// (`coinBurstEnabled`) the close button and the back key do nothing, and the input blocker
/// covers the screen while it plays. The panel writes no result.
class VPanelCompleteBuy : public PanelBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &VPanelCompleteBuy::btnClose);
        fields.Add("widCoinBurst", &VPanelCompleteBuy::widCoinBurst);
        fields.Method("OnClick_Close", &VPanelCompleteBuy::OnClick_Close);
    }

    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<WidgetCoinBurst> widCoinBurst;
    ProductInfo product;
    /// A coin burst is pending or playing.
    bool coinBurstEnabled = false;
    /// A product has been stored by `Init`.
    bool hasProduct = false;

    void GoBack() override;
    /// Stores the product and shows the current coins; a coin product readies a burst.
    virtual void Init(const ProductInfo& product);
    /// Closes with the closing animation unless a burst is pending or playing.
    virtual void OnClick_Close();

    /// Shows `amount` on the burst's counter.
    void SetCoinTotal(std::int32_t amount);
    /// Readies a burst counting from `before` by `amount`.
    void ResetCoinButst(std::int32_t before, std::int32_t amount);
    /// Applies the reward queue and plays the burst over the panel's backdrop behind the
    /// input blocker; `onFinished` runs at its end. Nothing while a burst plays.
    void PlayCoinButst(Engine::Delegate<void()> onFinished = {});

protected:
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void OnCoinBurstFinished();
    Engine::Delegate<void()> burstFinished;
};

}  // namespace Tallyplunk

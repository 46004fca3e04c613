#pragma once

#include <cstdint>

#include "game/core/PanelBase.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "game/screens/promo/WidgetCrossPromotion.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The popup "game_over" that the board opens when no block fits any more. It offers a revive,
/// paid by a rewarded video or by coins, or the way out to the title.
///
/// The price of a coin revive rises with the revives already used in this game, and the number
/// of revives per game is capped (the tuning's `reviveMax`). The last allowed revive is always
/// paid in coins, and no video is offered without a network; with no revive left only the way
/// out remains. Which buttons show is fixed when the panel wakes.
///
/// Result contract: parameter 0 of every close delegate receives a bool, true when a revive was
/// paid. The back key closes the panel with false; the close and exit buttons leave for the
/// title without a result.
class PanelGameOver : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelGameOver>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnAd", &PanelGameOver::btnAd);
        fields.Add("btnCoin", &PanelGameOver::btnCoin);
        fields.Add("btnCoinOnly", &PanelGameOver::btnCoinOnly);
        fields.Add("btnExit", &PanelGameOver::btnExit);
        fields.Add("btnClose", &PanelGameOver::btnClose);
        fields.Add("crosspromotion", &PanelGameOver::crosspromotion);
        fields.Method("OnClick_Close", &PanelGameOver::OnClick_Close);
    }

    /// Revive by rewarded video.
    Engine::Ref<WidgetProductBuy> btnAd;
    /// Revive by coins, shown beside `btnAd`.
    Engine::Ref<WidgetProductBuy> btnCoin;
    /// Revive by coins, shown alone.
    Engine::Ref<WidgetProductBuy> btnCoinOnly;
    /// Leave to the title once no revive is left.
    Engine::Ref<Engine::UIButton> btnExit;
    /// Leave to the title at any time.
    Engine::Ref<Engine::UIButton> btnClose;
    /// Optional: the cross-promotion video widget, shown after enough game overs.
    Engine::Ref<WidgetCrossPromotion> crosspromotion;
    /// The result written for the opener.
    bool canRevive = false;

    void OnClick_Close();
    /// The completion callback of all three purchase buttons.
    void OnCompleteBuy(bool success);
    /// Counts this game over for the cross-promotion and shows the widget once the count
    /// allows; a showing resets the count.
    void CheckCrossPromotion();

    std::int32_t revivePrice() const { return priceRevive; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void InitAdButton();
    void InitCoinButton(WidgetProductBuy* button);
    void ChooseButtons(std::int32_t reviveCount);

    std::int32_t priceRevive = 0;
};

}  // namespace Tallyplunk

#pragma once

#include <cstdint>

#include "game/core/PanelBase.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

class WidgetProductBuy;

/// The stage selection "select_stage" that the title offers a returning player with no saved
/// board: play from the beginning, or start at one of three skip points named by the goal
/// levels of the tuning's `skippedGoals`. The first point costs one rewarded video and is
/// always offered; the second and third cost coins and are offered only once their own goal
/// has been cleared, behind a "locked" cover until then. The locks are decided when the
/// panel opens. It leaves for the game scene or closes; it gives no result.
///
/// Every way in reports "TITLE_ACTION": a purchase button reports its click at once and the
/// start only once it has been paid for; a failed or cancelled payment changes nothing. The
/// close button reports "cancel_select"; the back key closes without an event.
class PanelSelectStage : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelSelectStage>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelSelectStage::btnClose);
        fields.Add("btnPlay", &PanelSelectStage::btnPlay);
        fields.Add("btnAd_BuyStage1", &PanelSelectStage::btnAd_BuyStage1);
        fields.Add("texGoal1", &PanelSelectStage::texGoal1);
        fields.Add("lblGoal1", &PanelSelectStage::lblGoal1);
        fields.Add("widLockedBuyStage2", &PanelSelectStage::widLockedBuyStage2);
        fields.Add("btnCoin_BuyStage2", &PanelSelectStage::btnCoin_BuyStage2);
        fields.Add("texGoal2", &PanelSelectStage::texGoal2);
        fields.Add("lblGoal2", &PanelSelectStage::lblGoal2);
        fields.Add("widLockedBuyStage3", &PanelSelectStage::widLockedBuyStage3);
        fields.Add("btnCoin_BuyStage3", &PanelSelectStage::btnCoin_BuyStage3);
        fields.Add("texGoal3", &PanelSelectStage::texGoal3);
        fields.Add("lblGoal3", &PanelSelectStage::lblGoal3);
    }

    /// Every reference is required.
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnPlay;
    Engine::Ref<WidgetProductBuy> btnAd_BuyStage1;
    Engine::Ref<Engine::UISprite> texGoal1;
    Engine::Ref<Engine::UILabel> lblGoal1;
    Engine::Ref<Engine::Entity> widLockedBuyStage2;
    Engine::Ref<WidgetProductBuy> btnCoin_BuyStage2;
    Engine::Ref<Engine::UISprite> texGoal2;
    Engine::Ref<Engine::UILabel> lblGoal2;
    Engine::Ref<Engine::Entity> widLockedBuyStage3;
    Engine::Ref<WidgetProductBuy> btnCoin_BuyStage3;
    Engine::Ref<Engine::UISprite> texGoal3;
    Engine::Ref<Engine::UILabel> lblGoal3;

    void OnClick_Close();
    /// A new game from the first stage, with the saved board cleared.
    void OnClick_Play();
    /// The purchase buttons' completions: on success the game starts at that skip point.
    void OnCompleteBuyStage1(bool success);
    void OnCompleteBuyStage2(bool success);
    void OnCompleteBuyStage3(bool success);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnClick_BuyStage1();
    void OnClick_BuyStage2();
    void OnClick_BuyStage3();
    /// Offers a coin-priced skip point when its goal has been cleared, else shows its cover.
    void OfferCoinPoint(std::int32_t point, std::int32_t lastCleared, Engine::Entity* cover,
                        WidgetProductBuy* button);
    void StartAt(std::int32_t point);
};

}  // namespace Tallyplunk

#pragma once

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/screens/commerce/VPanelCompleteBuy.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// The base of the chest panels: a chest opens, shows its reward (with a coin burst for
/// coins) and offers an extra reward for a rewarded video through `btnAd`. Its opener has
/// already queued the reward; the extra is credited by the completion panel configured on
/// `btnAd`, which closes before this panel does. The back key works only once the chest has
/// opened (`isReady`) and no burst is pending.
class VPanelRewardChest : public VPanelCompleteBuy {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        VPanelCompleteBuy::Describe(fields);
        fields.Add("lblAmount", &VPanelRewardChest::lblAmount);
        fields.Add("sprReward", &VPanelRewardChest::sprReward);
        fields.Add("animChest", &VPanelRewardChest::animChest);
        fields.Add("widButtons", &VPanelRewardChest::widButtons);
        fields.Add("btnAd", &VPanelRewardChest::btnAd);
        fields.Add("btnClaimFree", &VPanelRewardChest::btnClaimFree);
        fields.Method("OnClick_ClaimFree", &VPanelRewardChest::OnClick_ClaimFree);
    }

    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UISprite> sprReward;
    Engine::Ref<Korvo::AnimationEndListener> animChest;
    Engine::Ref<Engine::Entity> widButtons;
    Engine::Ref<WidgetProductBuy> btnAd;
    Engine::Ref<Engine::UIButton> btnClaimFree;
    /// The chest animation has ended.
    bool isReady = false;

    void GoBack() override;
    void Init(ProductInfo product) override;
    /// The board's entry for a chest.
    virtual void Init(ChestProduct reward);
    /// The extra reward offered for a video.
    virtual ChestProduct PickReward();
    void OnClick_Close() override;
    void OnClick_ClaimFree();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnChestOpened();
    void OnExtraClick();
    void OnExtraPurchased(bool success);
    void OnCompleteBuy(bool success);
};

/// The panel "reward_chest" of a chest opened on the board.
class PanelRewardChest : public VPanelRewardChest {
public:
    static void Describe(Engine::Fields<PanelRewardChest>& fields) { VPanelRewardChest::Describe(fields); }

    ChestProduct PickReward() override;
};

/// The chest of a user level-up: it credits its reward to the queue itself and draws its
/// extra from the level-up tables.
class PanelRewardLevelupChest : public VPanelRewardChest {
public:
    static void Describe(Engine::Fields<PanelRewardLevelupChest>& fields) {
        VPanelRewardChest::Describe(fields);
    }

    using VPanelRewardChest::Init;
    void Init(ChestProduct reward) override;
    ChestProduct PickReward() override;
};

}  // namespace Tallyplunk

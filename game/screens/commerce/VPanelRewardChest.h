#pragma once

#include "game/screens/commerce/VPanelChestOpening.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The base of the chest panels: a chest opens, shows its reward (with a coin burst for
/// coins) and offers an extra reward for a rewarded video through `btnAd`. Its opener has
/// already queued the reward; the extra is credited by the completion panel configured on
/// `btnAd`, which closes before this panel does. The back key works only once the chest has
/// opened (`isReady`) and no burst is pending.
class VPanelRewardChest : public VPanelChestOpening {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        VPanelChestOpening::Describe(fields);
        fields.Add("btnAd", &VPanelRewardChest::btnAd);
        fields.Add("btnClaimFree", &VPanelRewardChest::btnClaimFree);
        fields.Method("OnClick_ClaimFree", &VPanelRewardChest::OnClick_ClaimFree);
    }

    Engine::Ref<WidgetProductBuy> btnAd;
    Engine::Ref<Engine::UIButton> btnClaimFree;

    void Init(const ProductInfo& product) override;
    /// The board's entry for a chest.
    virtual void Init(ChestProduct reward);
    /// The extra reward offered for a video.
    virtual ChestProduct PickReward();
    void OnClick_Close() override;
    void OnClick_ClaimFree();

private:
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

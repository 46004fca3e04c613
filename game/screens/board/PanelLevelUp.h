#pragma once

#include <cstdint>

#include "game/core/PanelBase.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/ProductInfo.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// What the two user level-up popups share: they show the new level first (level phase) and
/// the reward second (reward phase), give haptic feedback, count towards the next interstitial
/// and offer the no-ads purchase. The close button of the level phase and the back key only
/// move on to the reward phase; the back key never closes these panels. The board pushes
/// them, calls their `Init` right after and goes on from their closed callback.
class PanelLevelUpBase : public PanelBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        PanelBase::Describe(fields);
        fields.Add("widLevel", &PanelLevelUpBase::widLevel);
        fields.Add("lblLevel", &PanelLevelUpBase::lblLevel);
        fields.Add("btnClose", &PanelLevelUpBase::btnClose);
        fields.Add("widReward", &PanelLevelUpBase::widReward);
        fields.Add("btnAd", &PanelLevelUpBase::btnAd);
        fields.Add("btnNo", &PanelLevelUpBase::btnNo);
        fields.Add("btnNoAds", &PanelLevelUpBase::btnNoAds);
        fields.Method("OnClick_Close", &PanelLevelUpBase::OnClick_Close);
        fields.Method("OnClick_Close2", &PanelLevelUpBase::OnClick_Close2);
        fields.Method("OnClick_NoAds", &PanelLevelUpBase::OnClick_NoAds);
    }

    /// The level phase and its user level.
    Engine::Ref<Engine::Entity> widLevel;
    Engine::Ref<Engine::UILabel> lblLevel;
    Engine::Ref<Engine::UIButton> btnClose;
    /// The reward phase.
    Engine::Ref<Engine::Entity> widReward;
    Engine::Ref<WidgetProductBuy> btnAd;
    /// Declines the reward.
    Engine::Ref<Engine::UIButton> btnNo;
    /// Optional.
    Engine::Ref<Engine::UIButton> btnNoAds;

    /// From the level phase to the reward phase.
    void OnClick_Close();
    /// Declines: reports "close" and closes.
    void OnClick_Close2();
    void OnClick_NoAds();
    virtual void OnCompleteBuy(bool success) = 0;
    /// The purchase callback of both panels' video: reported, counted and the interstitial
    /// count started afresh.
    void OnAdPurchased(bool success);

    void GoBack() override { OnClick_Close(); }

protected:
    void OnAwake() override;
    void OnStart() override;

    /// The event of this panel's buttons.
    virtual AnalyticHelper::EventNames ActionEvent() const = 0;
    /// Gives `btnAd` its first product, ad location and callbacks.
    virtual void InitAdButton(WidgetProductBuy& button) = 0;
    virtual void OnNoAdsPurchased(bool /*success*/) {}
    void ReportAction(AnalyticHelper::RewardActions action) const;
    void ShowLevel(std::int32_t userLevel);
    void SetAdProduct(const ProductInfo& product);
};

/// The popup "level_up_even": the reward is a block of a level the board chooses, always
/// claimed free (the video button and the decline button stay hidden), so the player cannot
/// leave without it. Result contract: parameter 0 of every close delegate receives the reward
/// block's level when it was claimed, else 0.
class PanelLevelUpEven : public PanelLevelUpBase {
public:
    static void Describe(Engine::Fields<PanelLevelUpEven>& fields) {
        PanelLevelUpBase::Describe(fields);
        fields.Add("texRewardUnit", &PanelLevelUpEven::texRewardUnit);
        fields.Add("lblRewardLevel", &PanelLevelUpEven::lblRewardLevel);
        fields.Add("btnClaimFree", &PanelLevelUpEven::btnClaimFree);
        fields.Method("OnClick_ClaimFree", &PanelLevelUpEven::OnClick_ClaimFree);
    }

    Engine::Ref<Engine::UISprite> texRewardUnit;
    Engine::Ref<Engine::UILabel> lblRewardLevel;
    Engine::Ref<Engine::UIButton> btnClaimFree;
    bool isClaimedReward = false;
    /// The reward block's level.
    std::int32_t reward = 0;

    void Init(std::int32_t userLevel, std::int32_t rewardLevel);
    void OnClick_ClaimFree();
    void OnCompleteBuy(bool success) override;

protected:
    void OnStart() override;
    void OnBeforeClosing() override;
    AnalyticHelper::EventNames ActionEvent() const override {
        return AnalyticHelper::EventNames::LEVELUP_EVEN;
    }
    void InitAdButton(WidgetProductBuy& button) override;
    void OnNoAdsPurchased(bool success) override;

private:
    void ShowClaimFreeOnly();
};

/// The popup "level_up_odd": an item reward drawn by the board, paid by a rewarded video or
/// declined. The video's completion panel (the level-up chest) credits the reward; this panel
/// closes as soon as that one has. Whatever waits in the reward queue is applied when it
/// closes. It writes no result.
class PanelLevelUpOdd : public PanelLevelUpBase {
public:
    static void Describe(Engine::Fields<PanelLevelUpOdd>& fields) {
        PanelLevelUpBase::Describe(fields);
        fields.Add("lblAmount", &PanelLevelUpOdd::lblAmount);
        fields.Add("sprReward", &PanelLevelUpOdd::sprReward);
    }

    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UISprite> sprReward;
    ChestProduct reward;

    void Init(std::int32_t userLevel, ChestProduct rewardItem);
    void OnCompleteBuy(bool success) override;

protected:
    void OnBeforeClosing() override;
    AnalyticHelper::EventNames ActionEvent() const override {
        return AnalyticHelper::EventNames::LEVELUP_ODD;
    }
    void InitAdButton(WidgetProductBuy& button) override;
};

}  // namespace Tallyplunk

#pragma once

#include <cstdint>
#include <vector>

#include "game/core/PanelBase.h"
#include "game/core/data/ProductInfo.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/tween/UITweens.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// The popup "stage_clear" that celebrates a served goal. It runs in three phases: the cleared
/// block flies from the board into the panel; the player takes the stage's coin reward, or
/// three times it for a rewarded video; the block flies on to the goal guest and the panel
/// closes. Continuing without the video credits the reward shown, once, and first offers the
/// publisher's cash reward for "PassLevel" when the service has one.
///
/// The board pushes it, calls `Init` with the goal level, its cleared block and the goal
/// guest's pivot, and goes on from its close callback. Whatever was won waits in the reward
/// queue and reaches the balances when the panel closes. It writes no result; the back key
/// does nothing, so the clear cannot be skipped.
class PanelStageClear : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelStageClear>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelStageClear::btnClose);
        fields.Add("btnAd", &PanelStageClear::btnAd);
        fields.Add("lblFreeRewardAmount", &PanelStageClear::lblFreeRewardAmount);
        fields.Add("lblAdRewardAmount", &PanelStageClear::lblAdRewardAmount);
        fields.Add("widPhase1", &PanelStageClear::widPhase1);
        fields.Add("pivotPhase1", &PanelStageClear::pivotPhase1);
        fields.Add("tweenPhase1", &PanelStageClear::tweenPhase1);
        fields.Add("widPhase2", &PanelStageClear::widPhase2);
        fields.Add("widPhase3", &PanelStageClear::widPhase3);
        fields.Add("pivotPhase3", &PanelStageClear::pivotPhase3);
        fields.Add("tweenPhase3", &PanelStageClear::tweenPhase3);
        fields.Add("texUnit1", &PanelStageClear::texUnit1);
        fields.Add("texUnit2", &PanelStageClear::texUnit2);
        fields.Add("texUnit3", &PanelStageClear::texUnit3);
        fields.Add("lblLevel", &PanelStageClear::lblLevel);
        fields.Method("OnClick_Close", &PanelStageClear::OnClick_Close);
        fields.Method("OnClosedHalvorenPanelReward", &PanelStageClear::OnClosedHalvorenPanelReward);
        fields.Method("PlayCloseAnim", &PanelStageClear::PlayCloseAnim);
    }

    /// Continue (the free path).
    Engine::Ref<Engine::UIButton> btnClose;
    /// Triple the reward by a rewarded video.
    Engine::Ref<WidgetProductBuy> btnAd;
    Engine::Ref<Engine::UILabel> lblFreeRewardAmount;
    Engine::Ref<Engine::UILabel> lblAdRewardAmount;
    /// Phase 1: the cleared block flying in, carried by `pivotPhase1`.
    Engine::Ref<Engine::Entity> widPhase1;
    Engine::Ref<Engine::Transform> pivotPhase1;
    Engine::Ref<Engine::TweenPosition> tweenPhase1;
    /// Phase 2: the reward choice.
    Engine::Ref<Engine::Entity> widPhase2;
    /// Phase 3: the fly-out towards the guest, carried by `pivotPhase3`.
    Engine::Ref<Engine::Entity> widPhase3;
    Engine::Ref<Engine::Transform> pivotPhase3;
    Engine::Ref<Engine::TweenPosition> tweenPhase3;
    /// Every picture shows the goal block, every label its value.
    std::vector<Engine::Ref<Engine::UISprite>> texUnit1;
    std::vector<Engine::Ref<Engine::UISprite>> texUnit2;
    std::vector<Engine::Ref<Engine::UISprite>> texUnit3;
    std::vector<Engine::Ref<Engine::UILabel>> lblLevel;
    /// The cleared block on the board and the goal guest's pivot; either may be missing.
    Engine::Ref<Engine::Transform> unit;
    Engine::Ref<Engine::Transform> guest;
    /// The reward of this goal.
    ChestProduct reward;
    /// The goal whose clear this is.
    std::int32_t clearedGoal = 0;
    /// The free reward of a cleared goal (the video triples it).
    static ChestProduct RewardOf(std::int32_t goal);

    /// Shows the goal block of level `goal` and its reward; `clearedUnit` and `goalGuest` are
    /// where the block flies from and to.
    void Init(std::int32_t goal, Engine::Transform* clearedUnit, Engine::Transform* goalGuest);
    void OnClick_Close();
    void OnCompleteBuy(bool success);
    void OpenHalvorenPanelReward();
    void OnClosedHalvorenPanelReward(bool success);
    void PlayCloseAnim();

    void GoBack() override {}

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void ShowPhase(int phase);
    void OnPhase1Finished();
    void OnPhase3Finished();

    /// The free reward or the video's has been taken; the other is no longer on offer.
    bool rewardChosen = false;
    bool closing = false;
};

}  // namespace Tallyplunk

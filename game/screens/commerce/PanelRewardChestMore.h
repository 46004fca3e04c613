#pragma once

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/screens/commerce/VPanelCompleteBuy.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// The extra reward of a chest, won by a video: it credits the reward to the queue, opens a
/// chest and bursts coins for a coin reward. The back key works only once the chest has
/// opened and no burst is pending.
class PanelRewardChestMore : public VPanelCompleteBuy {
public:
    static void Describe(Engine::Fields<PanelRewardChestMore>& fields) {
        VPanelCompleteBuy::Describe(fields);
        fields.Add("lblAmount", &PanelRewardChestMore::lblAmount);
        fields.Add("sprReward", &PanelRewardChestMore::sprReward);
        fields.Add("animChest", &PanelRewardChestMore::animChest);
        fields.Add("widButtons", &PanelRewardChestMore::widButtons);
    }

    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UISprite> sprReward;
    Engine::Ref<Korvo::AnimationEndListener> animChest;
    Engine::Ref<Engine::Entity> widButtons;
    bool isReady = false;

    void GoBack() override;
    void Init(ProductInfo product) override;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnChestOpened();
};

}  // namespace Tallyplunk

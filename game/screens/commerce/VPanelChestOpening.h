#pragma once

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/screens/commerce/VPanelCompleteBuy.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// The reward panels that open a chest before they show their reward: the buttons stay
/// hidden until the chest animation has ended, a coin reward then bursts into the counter,
/// and only from then on (`isReady`, no burst pending) does the back key act, as the close
/// button would.
class VPanelChestOpening : public VPanelCompleteBuy {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        VPanelCompleteBuy::Describe(fields);
        fields.Add("lblAmount", &VPanelChestOpening::lblAmount);
        fields.Add("sprReward", &VPanelChestOpening::sprReward);
        fields.Add("animChest", &VPanelChestOpening::animChest);
        fields.Add("widButtons", &VPanelChestOpening::widButtons);
    }

    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UISprite> sprReward;
    Engine::Ref<Korvo::AnimationEndListener> animChest;
    Engine::Ref<Engine::Entity> widButtons;
    /// The chest animation has ended.
    bool isReady = false;

    void GoBack() override;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnChestOpened();
};

}  // namespace Tallyplunk

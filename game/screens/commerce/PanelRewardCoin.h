#pragma once

#include "game/screens/commerce/VPanelCompleteBuy.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

/// The panel "reward_coin": credits a coin reward to the queue, bursts it into the counter
/// as soon as it opens and then shows its buttons. Another kind of reward is credited and
/// shown without a burst.
class PanelRewardCoin : public VPanelCompleteBuy {
public:
    static void Describe(Engine::Fields<PanelRewardCoin>& fields) {
        VPanelCompleteBuy::Describe(fields);
        fields.Add("lblAmount", &PanelRewardCoin::lblAmount);
        fields.Add("widButtons", &PanelRewardCoin::widButtons);
    }

    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::Entity> widButtons;

    void Init(const ProductInfo& product) override;

protected:
    void OnStart() override;

private:
    void OnBurstDone();
};

}  // namespace Tallyplunk

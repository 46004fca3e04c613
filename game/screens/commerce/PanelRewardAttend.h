#pragma once

#include <cstdint>
#include <vector>

#include "game/screens/commerce/VPanelCompleteBuy.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// The panel "reward_attend" of the attendance calendar: one reward or a row of them, each
/// multiplied, with a burst of the coin share. Its opener has queued the rewards already.
class PanelRewardAttend : public VPanelCompleteBuy {
public:
    static void Describe(Engine::Fields<PanelRewardAttend>& fields) {
        VPanelCompleteBuy::Describe(fields);
        fields.Add("widReward", &PanelRewardAttend::widReward);
        fields.Add("lblAmount", &PanelRewardAttend::lblAmount);
        fields.Add("sprReward", &PanelRewardAttend::sprReward);
        fields.Add("widRewards", &PanelRewardAttend::widRewards);
        fields.Add("lblAmounts", &PanelRewardAttend::lblAmounts);
        fields.Add("sprRewards", &PanelRewardAttend::sprRewards);
        fields.Add("widButtons", &PanelRewardAttend::widButtons);
    }

    Engine::Ref<Engine::Entity> widReward;
    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UISprite> sprReward;
    Engine::Ref<Engine::Entity> widRewards;
    std::vector<Engine::Ref<Engine::UILabel>> lblAmounts;
    std::vector<Engine::Ref<Engine::UISprite>> sprRewards;
    Engine::Ref<Engine::Entity> widButtons;
    /// The coins the burst adds: multiply × the coin rewards.
    std::int32_t coinIncrAmount = 0;

    void Init(const ProductInfo& product) override;
    /// The attendance entry: the rewards of the day, each shown multiplied.
    void Init(const std::vector<ChestProduct>& rewards, std::int32_t multiply);

protected:
    void OnStart() override;

private:
    void OnBurstDone();
};

}  // namespace Tallyplunk

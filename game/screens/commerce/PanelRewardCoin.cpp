/*
 * Credits a reward in Init and hides the buttons until OnBurstDone, the one place that shows them
 * again. OnStart reaches it either through the burst or directly.
 */
#include "game/screens/commerce/PanelRewardCoin.h"

#include "game/core/data/GameData.h"
#include "game/screens/commerce/RewardDisplay.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelRewardCoin);

void PanelRewardCoin::Init(const ProductInfo& value) {
    VPanelCompleteBuy::Init(value);
    GameData& data = GameData::instance();
    data.IncrItem(product.type, product.amount, true);
    // The sprite is null because this panel has only a label for the amount.
    RewardDisplay::Show(lblAmount.Get(), nullptr, product.type, product.amount);
    SetCoinTotal(data.GetCoin());
    RewardDisplay::Toggle(widButtons, false);
}

void PanelRewardCoin::OnStart() {
    VPanelCompleteBuy::OnStart();
    // Only a coin reward has a burst to count; any other would run the counter from 0.
    if (!coinBurstEnabled) {
        // Called directly, since without a burst nothing else would bring back the buttons hidden
        // in Init.
        OnBurstDone();
        return;
    }
    PlayCoinButst(Engine::Delegate<void()>::Bind(this, &PanelRewardCoin::OnBurstDone));
}

void PanelRewardCoin::OnBurstDone() {
    RewardDisplay::Toggle(widButtons, true);
}

}  // namespace Tallyplunk

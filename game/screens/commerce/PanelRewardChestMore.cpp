#include "game/screens/commerce/PanelRewardChestMore.h"

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/data/GameData.h"
#include "game/screens/commerce/RewardDisplay.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelRewardChestMore);

void PanelRewardChestMore::OnAwake() {
    RewardDisplay::Toggle(widButtons, false);
}

void PanelRewardChestMore::Init(ProductInfo value) {
    VPanelCompleteBuy::Init(value);
    GameData& data = GameData::instance();
    data.IncrItem(product.type, product.amount, true);
    RewardDisplay::Show(lblAmount.Get(), sprReward.Get(), product.type, product.amount);
    coinBurstEnabled = product.type == ProductItemType::coin;
    SetCoinTotal(data.GetCoin());
}

void PanelRewardChestMore::OnStart() {
    VPanelCompleteBuy::OnStart();
    if (product.type == ProductItemType::coin)
        ResetCoinButst(GameData::instance().GetCoin(), product.amount);
    if (Korvo::AnimationEndListener* anim = animChest.Get())
        anim->Play(Korvo::AnimationEndListener::Callback::Bind(this, &PanelRewardChestMore::OnChestOpened));
    else
        OnChestOpened();
}

void PanelRewardChestMore::OnChestOpened() {
    if (product.type == ProductItemType::coin)
        PlayCoinButst();
    RewardDisplay::Toggle(widButtons, true);
    isReady = true;
}

void PanelRewardChestMore::GoBack() {
    if (isReady && !coinBurstEnabled)
        VPanelCompleteBuy::GoBack();
}

}  // namespace Tallyplunk

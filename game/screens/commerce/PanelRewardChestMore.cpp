/*
 * Credits and shows the extra chest reward in one Init, and allows the coin burst only for coins.
 * Each call to Init credits the product again, so it should run once per reward.
 */
#include "game/screens/commerce/PanelRewardChestMore.h"

#include "game/core/data/GameData.h"
#include "game/screens/commerce/RewardDisplay.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelRewardChestMore);

void PanelRewardChestMore::Init(const ProductInfo& value) {
    VPanelCompleteBuy::Init(value);
    GameData& data = GameData::instance();
    data.IncrItem(product.type, product.amount, true);
    RewardDisplay::Show(lblAmount.Get(), sprReward.Get(), product.type, product.amount);
    coinBurstEnabled = product.type == ProductItemType::coin;
    SetCoinTotal(data.GetCoin());
}

}  // namespace Tallyplunk

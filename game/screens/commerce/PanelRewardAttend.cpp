/*
 * Fills the reward panel and holds its buttons back while coins burst. Init picks the layout and
 * adds up the coins, OnStart plays the burst from that sum, and OnBurstDone brings the buttons
 * back. Init must therefore run before OnStart; without coins the buttons show at once.
 */
#include "game/screens/commerce/PanelRewardAttend.h"

#include "game/core/data/GameData.h"
#include "game/screens/commerce/RewardDisplay.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelRewardAttend);

void PanelRewardAttend::Init(const ProductInfo& value) {
    VPanelCompleteBuy::Init(value);
    // One product becomes a list of one with a multiplier of 1, so both entries share the same
    // layout and coin count.
    Init(std::vector<ChestProduct>{ChestProduct{value.type, value.amount}}, 1);
}

void PanelRewardAttend::Init(const std::vector<ChestProduct>& rewards, std::int32_t multiply) {
    // An empty list is not single either: the row is shown and nothing in it is filled.
    const bool single = rewards.size() == 1;
    RewardDisplay::Toggle(widReward, single);
    RewardDisplay::Toggle(widRewards, !single);
    std::int32_t coins = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const ChestProduct& reward = rewards[i];
        const std::int32_t amount = multiply * reward.amount;
        if (single) {
            RewardDisplay::Show(lblAmount.Get(), sprReward.Get(), reward.type, amount);
        } else {
            // Rewards beyond the slots get null widgets but still count: with three rewards and
            // two labels, the third has no label, yet its coins join the sum.
            Engine::UILabel* label = i < lblAmounts.size() ? lblAmounts[i].Get() : nullptr;
            Engine::UISprite* sprite = i < sprRewards.size() ? sprRewards[i].Get() : nullptr;
            RewardDisplay::Show(label, sprite, reward.type, amount);
        }
        if (reward.type == ProductItemType::coin)
            coins += amount;
    }
    coinIncrAmount = coins;
    coinBurstEnabled = coinIncrAmount > 0;
    SetCoinTotal(GameData::instance().GetCoin());
    RewardDisplay::Toggle(widButtons, !coinBurstEnabled);
}

void PanelRewardAttend::OnStart() {
    VPanelCompleteBuy::OnStart();
    if (!coinBurstEnabled)
        return;
    ResetCoinButst(GameData::instance().GetCoin(), coinIncrAmount);
    PlayCoinButst(Engine::Delegate<void()>::Bind(this, &PanelRewardAttend::OnBurstDone));
}

void PanelRewardAttend::OnBurstDone() {
    RewardDisplay::Toggle(widButtons, true);
}

}  // namespace Tallyplunk

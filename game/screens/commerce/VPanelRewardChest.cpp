/*
 * Fills a chest panel with its reward, draws a weighted extra and wires the ad button that offers
 * it. Both Init overloads end in the ChestProduct one, and the panels vary the draw by overriding
 * PickReward. The ad button reports back in three callbacks for click, purchase and completion, of
 * which only the last closes the panel.
 */
#include "game/screens/commerce/VPanelRewardChest.h"

#include "framework/foundation/MathUtil.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/core/social/AchieveHelper.h"
#include "game/core/startup/Game.h"
#include "game/screens/commerce/RewardDisplay.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelRewardChest);
ENGINE_COMPONENT(PanelRewardLevelupChest);

namespace {

void Report(AnalyticHelper::RewardActions button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::CHEST_GET, AnalyticHelper::Name(button));
}

ChestProduct Draw(const std::vector<ChestProduct>& table, const std::vector<std::int32_t>& weights,
                  std::int32_t sum) {
    // The index drawn from the weights picks the table entry, so both lists must keep the same
    // order and length; at() throws if the index falls outside the table.
    const std::int32_t index = Korvo::MathUtil::RandomChoice(weights, sum);
    return table.at(static_cast<std::size_t>(index));
}

}  // namespace

void VPanelRewardChest::Init(const ProductInfo& value) {
    // Runs first so that hasProduct is set and the overload below keeps the full product. That
    // second call is virtual, so a derived panel's own ChestProduct version runs here too.
    VPanelCompleteBuy::Init(value);
    Init(ChestProduct{value.type, value.amount});
}

void VPanelRewardChest::Init(ChestProduct reward) {
    // Reached when a caller passes only a ChestProduct: OnStart and OnChestOpened later read the
    // type and amount from product, so one is built here.
    if (!hasProduct) {
        product = ProductInfo(reward.type, 0, reward.amount, Money::NOT_AVAILABLE);
        hasProduct = true;
    }
    RewardDisplay::Show(lblAmount.Get(), sprReward.Get(), reward.type, reward.amount);
    const ChestProduct extra = PickReward();
    if (WidgetProductBuy* ad = btnAd.Get())
        ad->Init(ProductInfo(extra.type, 0, extra.amount, Money::DEFAULT_PRICE_AD),
                 AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::chest),
                 WidgetProductBuy::Action::Bind(this, &VPanelRewardChest::OnExtraClick),
                 WidgetProductBuy::ResultAction::Bind(this, &VPanelRewardChest::OnExtraPurchased),
                 WidgetProductBuy::ResultAction::Bind(this, &VPanelRewardChest::OnCompleteBuy));
    if (Engine::UIButton* free = btnClaimFree.Get())
        free->onClick.Add(this, &VPanelRewardChest::OnClick_ClaimFree);
    // Blocks the close buttons for a coin reward from this point on, before OnStart readies the
    // burst with its amount; for other types it lifts the block.
    coinBurstEnabled = reward.type == ProductItemType::coin;
    SetCoinTotal(GameData::instance().GetCoin());
}

ChestProduct VPanelRewardChest::PickReward() {
    return Draw(Constants::MORE_CHESTS, Constants::MORE_CHEST_WEIGHTS, Constants::MORE_CHEST_WEIGHT_SUM);
}

void VPanelRewardChest::OnClick_Close() {
    // The willDispose test keeps a second click on a closing panel from reporting and closing
    // again.
    if (coinBurstEnabled || willDispose())
        return;
    Report(AnalyticHelper::RewardActions::close);
    Close(false);
}

void VPanelRewardChest::OnClick_ClaimFree() {
    if (coinBurstEnabled || willDispose())
        return;
    Report(AnalyticHelper::RewardActions::claim_free);
    Close(false);
}

void VPanelRewardChest::OnExtraClick() {
    Report(AnalyticHelper::RewardActions::more);
}

void VPanelRewardChest::OnExtraPurchased(bool success) {
    // An unsuccessful result is not reported as a buy, and the panel stays open.
    if (!success)
        return;
    if (const WidgetProductBuy* ad = btnAd.Get())
        AnalyticHelper::ReportBuy(ad->product(), AnalyticHelper::BuyLocations::chest);
    GameData::instance().ResetInterstitial(0);
    AchieveHelper::WatchAd();
}

void VPanelRewardChest::OnCompleteBuy(bool success) {
    if (!success || willDispose())
        return;
    // Set before Close, so the flag is already up when closing begins.
    Game::passInterstitial = true;
    Close(true);
}

ChestProduct PanelRewardChest::PickReward() {
    return Draw(Constants::MORE_CHESTS, Constants::MORE_CHEST_WEIGHTS, Constants::MORE_CHEST_WEIGHT_SUM);
}

void PanelRewardLevelupChest::Init(ChestProduct reward) {
    // The base call reads the coins for the counter before the reward is credited, so the order
    // matters. Each call credits again, so call it once per panel.
    VPanelRewardChest::Init(reward);
    GameData::instance().IncrItem(reward.type, reward.amount, true);
}

ChestProduct PanelRewardLevelupChest::PickReward() {
    return Draw(Constants::MORE_LEVELUP_REWARDS, Constants::MORE_LEVELUP_REWARD_WEIGHTS,
                Constants::MORE_LEVELUP_REWARD_WEIGHT_SUM);
}

}  // namespace Tallyplunk

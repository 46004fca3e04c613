/*
 * Drives the coin burst of a reward panel and ties closing to it through coinBurstEnabled.
 * ResetCoinButst sets the flag and OnCoinBurstFinished clears it, so a readied burst has to be
 * played before the close button works again.
 */
#include "game/screens/commerce/VPanelCompleteBuy.h"

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/data/GameData.h"
#include "game/screens/commerce/WidgetCoinBurst.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

void VPanelCompleteBuy::Init(const ProductInfo& value) {
    product = value;
    hasProduct = true;
    // Read before this panel applies the reward queue, so the counter starts at the old total:
    // with 100 coins and a product of 20, the burst gets 100 and 20.
    const std::int32_t coins = GameData::instance().GetCoin();
    SetCoinTotal(coins);
    if (product.type == ProductItemType::coin)
        ResetCoinButst(coins, product.amount);
}

void VPanelCompleteBuy::SetCoinTotal(std::int32_t amount) {
    if (WidgetCoinBurst* burst = widCoinBurst.Get())
        burst->SetCoinTotal(amount);
}

void VPanelCompleteBuy::ResetCoinButst(std::int32_t before, std::int32_t amount) {
    coinBurstEnabled = true;
    if (WidgetCoinBurst* burst = widCoinBurst.Get())
        burst->Init(before, amount);
}

void VPanelCompleteBuy::PlayCoinButst(Engine::Delegate<void()> onFinished) {
    WidgetCoinBurst* burst = widCoinBurst.Get();
    // A call during a running burst is dropped together with its onFinished; the callback stored
    // earlier stays in place.
    if (burst != nullptr && burst->isPlaying())
        return;
    GameData::instance().ApplyRewardQueue();
    burstFinished = std::move(onFinished);
    if (burst == nullptr) {
        // Nothing to watch: the reward is applied and the panel must not stay locked.
        OnCoinBurstFinished();
        return;
    }
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->ToggleBlockerPanel(true);
    burst->ResetRenderQueueModifierTarget(backdropWidget());
    burst->Play(WidgetCoinBurst::FinishedHandler::Bind(this, &VPanelCompleteBuy::OnCoinBurstFinished));
}

void VPanelCompleteBuy::OnCoinBurstFinished() {
    if (widCoinBurst)
        if (Korvo::UINavigationController* navigation = navigationController())
            navigation->ToggleBlockerPanel(false);
    coinBurstEnabled = false;
    // Moved out and emptied before the call, so a callback that stores a new burstFinished does
    // not have it wiped afterwards.
    Engine::Delegate<void()> finished = std::move(burstFinished);
    burstFinished = {};
    if (finished)
        finished();
}

void VPanelCompleteBuy::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &VPanelCompleteBuy::OnClick_Close);
}

void VPanelCompleteBuy::OnClick_Close() {
    if (!coinBurstEnabled)
        Close(false);
}

void VPanelCompleteBuy::GoBack() {
    // The qualified name bypasses overrides of OnClick_Close in derived classes.
    VPanelCompleteBuy::OnClick_Close();
}

void VPanelCompleteBuy::OnBeforeClosing() {
    // Covers panels that close without having played a burst, such as those with a reward other
    // than coins.
    GameData::instance().ApplyRewardQueue();
}

}  // namespace Tallyplunk

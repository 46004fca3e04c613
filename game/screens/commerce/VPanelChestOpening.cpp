/*
 * Runs the opening sequence: the buttons are hidden on waking, the animation starts with the
 * panel, and its end triggers the burst and brings the buttons back.
 */
#include "game/screens/commerce/VPanelChestOpening.h"

#include "game/core/data/GameData.h"
#include "game/screens/commerce/RewardDisplay.h"

namespace Tallyplunk {

void VPanelChestOpening::OnAwake() {
    RewardDisplay::Toggle(widButtons, false);
}

void VPanelChestOpening::OnStart() {
    VPanelCompleteBuy::OnStart();
    if (product.type == ProductItemType::coin)
        ResetCoinButst(GameData::instance().GetCoin(), product.amount);
    // With no animation to wait for, the end is signalled directly; otherwise isReady would stay
    // false and GoBack would do nothing.
    if (Korvo::AnimationEndListener* anim = animChest.Get())
        anim->Play(Korvo::AnimationEndListener::Callback::Bind(this, &VPanelChestOpening::OnChestOpened));
    else
        OnChestOpened();
}

void VPanelChestOpening::OnChestOpened() {
    if (product.type == ProductItemType::coin)
        PlayCoinButst();
    RewardDisplay::Toggle(widButtons, true);
    isReady = true;
}

void VPanelChestOpening::GoBack() {
    if (isReady && !coinBurstEnabled)
        OnClick_Close();
}

}  // namespace Tallyplunk

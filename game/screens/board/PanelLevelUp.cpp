/*
 * Drives both level-up popups from one base that shows the level phase, switches to the reward
 * phase, then closes. Waking gives the video button a placeholder product and its callbacks, and
 * `Init` later replaces that product with the real reward. Video results arrive in two callbacks:
 * the shared one does the bookkeeping, and the panel's own one closes it. The closing hook then
 * settles the outcome, as a result value for the even panel and as an applied reward queue for the
 * odd one.
 */
#include "game/screens/board/PanelLevelUp.h"

#include <string>

#include "framework/foundation/BehaviourExtension.h"
#include "framework/foundation/EntityExtension.h"
#include "framework/services/VibrationControl.h"
#include "game/core/data/GameData.h"
#include "game/core/social/AchieveHelper.h"
#include "game/screens/board/UnitPicture.h"
#include "game/screens/commerce/NoAdsPurchase.h"
#include "game/screens/commerce/RewardDisplay.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelLevelUpEven);
ENGINE_COMPONENT(PanelLevelUpOdd);

namespace {

using Analytics = AnalyticHelper;

void SetVisible(const Engine::Ref<Engine::Entity>& entity, bool visible) {
    if (Engine::Entity* target = entity.Get())
        Korvo::EntityExtension::ToggleActive(*target, visible);
}

// Overload for components. For an entity reference both overloads match equally well, and C++ then
// prefers the plain function above.
template <class C>
void SetVisible(const Engine::Ref<C>& part, bool visible) {
    if (C* component = part.Get())
        Korvo::BehaviourExtension::ToggleActive(*component, visible);
}

}  // namespace

// ---- Both panels

void PanelLevelUpBase::OnAwake() {
    // `InitAdButton` is virtual, so each panel fills the button its own way here, before its
    // `Init` has supplied a reward. The interstitial count goes up once per popup, and a completed
    // video sets it back to zero in `OnAdPurchased`.
    Korvo::VibrationControl::Vibrate(Korvo::VibrationStyle::SUCCESS);
    GameData::instance().IncrInterstitialCount();
    SetVisible(widLevel, true);
    SetVisible(widReward, false);
    if (WidgetProductBuy* button = btnAd.Get())
        InitAdButton(*button);
    if (Engine::UIButton* button = btnNoAds.Get())
        button->onClick.Add(this, &PanelLevelUpBase::OnClick_NoAds);
}

void PanelLevelUpBase::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelLevelUpBase::OnClick_Close);
    if (Engine::UIButton* button = btnNo.Get())
        button->onClick.Add(this, &PanelLevelUpBase::OnClick_Close2);
}

// Also the target of the back key. It only sets visibility, so calling it again in the reward
// phase changes nothing.
void PanelLevelUpBase::OnClick_Close() {
    SetVisible(widLevel, false);
    SetVisible(widReward, true);
}

void PanelLevelUpBase::OnClick_Close2() {
    // A tap that lands while the panel is already closing must neither report a second "close" nor
    // close again.
    if (willDispose())
        return;
    ReportAction(Analytics::RewardActions::close);
    Close(false);
}

void PanelLevelUpBase::OnClick_NoAds() {
    Analytics::ReportButtonAction(Analytics::EventNames::INGAME_ACTION,
                                  Analytics::Name(Analytics::InGameActions::noads));
    // The bound method is virtual: the base ignores the outcome, while the even panel refreshes
    // its buttons.
    NoAdsPurchase::Run(navigationController(),
                       NoAdsPurchase::Done::Bind(this, &PanelLevelUpBase::OnNoAdsPurchased));
}

void PanelLevelUpBase::ReportAction(Analytics::RewardActions action) const {
    Analytics::ReportButtonAction(ActionEvent(), Analytics::Name(action));
}

void PanelLevelUpBase::OnAdPurchased(bool success) {
    // A failed video leaves the interstitial count, the purchase report and the achievement
    // untouched.
    if (!success)
        return;
    // The product is read back from the button because the base has no reward field of its own;
    // each panel keeps a different type.
    if (WidgetProductBuy* button = btnAd.Get())
        Analytics::ReportBuy(button->product(), Analytics::BuyLocations::levelup);
    GameData::instance().ResetInterstitial(0);
    AchieveHelper::WatchAd();
}

void PanelLevelUpBase::ShowLevel(std::int32_t userLevel) {
    if (Engine::UILabel* label = lblLevel.Get())
        label->SetText(std::to_string(userLevel));
}

void PanelLevelUpBase::SetAdProduct(const ProductInfo& product) {
    if (WidgetProductBuy* button = btnAd.Get())
        button->SetProduct(product);
}

// ---- Even level: a reward block, always free

void PanelLevelUpEven::InitAdButton(WidgetProductBuy& button) {
    // Level 0 is a placeholder, since the reward block is known only once `Init` runs.
    button.Init(ProductInfo(ProductItemType::unit, 0, 1, Money::DEFAULT_PRICE_AD),
                Analytics::Name(Analytics::RewardAdLocations::levelup_even),
                WidgetProductBuy::Action::Lambda(
                    [self = Engine::Ref<PanelLevelUpEven>(this)] {
                        // The reference is tested before use because the callback may run when the
                        // panel no longer exists.
                        if (self)
                            self->ReportAction(Analytics::RewardActions::claim);
                    },
                    this),
                WidgetProductBuy::ResultAction::Bind(static_cast<PanelLevelUpBase*>(this),
                                                     &PanelLevelUpBase::OnAdPurchased),
                WidgetProductBuy::ResultAction::Bind(this, &PanelLevelUpEven::OnCompleteBuy));
    ShowClaimFreeOnly();
}

// Called when the panel wakes and again after a no-ads purchase; repeating it is harmless because
// it only sets visibility.
void PanelLevelUpEven::ShowClaimFreeOnly() {
    SetVisible(btnAd, false);
    SetVisible(btnNo, false);
    SetVisible(btnClaimFree, true);
}

void PanelLevelUpEven::Init(std::int32_t userLevel, std::int32_t rewardLevel) {
    ShowLevel(userLevel);
    // Kept for `OnBeforeClosing`, which reports it. With `rewardLevel` 5 the picture, the label
    // and the product all stand for block level 5, in an amount of 1.
    reward = rewardLevel;
    UnitPicture::ShowBlock(texRewardUnit.Get(), reward);
    UnitPicture::ShowValue(lblRewardLevel.Get(), reward);
    SetAdProduct(ProductInfo(ProductItemType::unit, reward, 1, Money::DEFAULT_PRICE_AD));
}

void PanelLevelUpEven::OnStart() {
    // The base wires the close and decline buttons, so dropping this call would leave the level
    // phase without a working close button.
    PanelLevelUpBase::OnStart();
    if (Engine::UIButton* button = btnClaimFree.Get())
        button->onClick.Add(this, &PanelLevelUpEven::OnClick_ClaimFree);
}

void PanelLevelUpEven::OnClick_ClaimFree() {
    if (willDispose())
        return;
    ReportAction(Analytics::RewardActions::claim_free);
    // Must be set before `Close`, because `OnBeforeClosing` derives the result from it.
    isClaimedReward = true;
    Close(false);
}

// A completed video ends in the same claimed state as the free button; on failure the panel stays
// open.
void PanelLevelUpEven::OnCompleteBuy(bool success) {
    if (!success || willDispose())
        return;
    isClaimedReward = true;
    Close(false);
}

void PanelLevelUpEven::OnNoAdsPurchased(bool success) {
    if (success)
        ShowClaimFreeOnly();
}

void PanelLevelUpEven::OnBeforeClosing() {
    // Written in the closing hook so that it covers each way of closing. A claimed block of level
    // 5 yields 5; closing unclaimed yields 0, which the opener reads as no reward.
    SetCloseResult(isClaimedReward ? reward : 0);
}

// ---- Odd level: an item reward for a video

void PanelLevelUpOdd::InitAdButton(WidgetProductBuy& button) {
    // Type and amount are placeholders until `Init` sets the drawn item.
    button.Init(ProductInfo(ProductItemType::reward, 0, 1, Money::DEFAULT_PRICE_AD),
                Analytics::Name(Analytics::RewardAdLocations::levelup_odd),
                WidgetProductBuy::Action::Lambda(
                    [self = Engine::Ref<PanelLevelUpOdd>(this)] {
                        if (self)
                            self->ReportAction(Analytics::RewardActions::more);
                    },
                    this),
                WidgetProductBuy::ResultAction::Bind(static_cast<PanelLevelUpBase*>(this),
                                                     &PanelLevelUpBase::OnAdPurchased),
                WidgetProductBuy::ResultAction::Bind(this, &PanelLevelUpOdd::OnCompleteBuy));
}

void PanelLevelUpOdd::Init(std::int32_t userLevel, ChestProduct rewardItem) {
    ShowLevel(userLevel);
    reward = rewardItem;
    RewardDisplay::Show(lblAmount.Get(), sprReward.Get(), reward.type, reward.amount);
    // The level argument is 0 because an item has no block level; the amount carries the value. A
    // drawn reward of 30 coins becomes type coin, level 0, amount 30.
    SetAdProduct(ProductInfo(reward.type, 0, reward.amount, Money::DEFAULT_PRICE_AD));
}

void PanelLevelUpOdd::OnCompleteBuy(bool success) {
    // After a failed video the panel stays open, so the player can still try again or decline.
    if (!success || willDispose())
        return;
    Close(true);
}

void PanelLevelUpOdd::OnBeforeClosing() {
    // Runs on a decline too, so rewards queued elsewhere are not held back by refusing the video.
    GameData::instance().ApplyRewardQueue();
}

}  // namespace Tallyplunk

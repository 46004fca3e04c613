/*
 * Plays the stage-clear sequence: fly-in, reward choice, fly-out, close. `Init` must run before
 * `OnStart`, which uses the block reference stored there to aim the first flight. The free button
 * and the video compete for one reward, and `rewardChosen` lets only the first through. Both paths
 * end in `PlayCloseAnim`, directly or once a pushed panel has closed, and `closing` keeps that
 * animation from starting twice. A missing pivot or tween skips its flight, so the sequence cannot
 * get stuck there.
 */
#include "game/screens/board/PanelStageClear.h"

#include <algorithm>
#include <string>

#include "framework/foundation/EntityExtension.h"
#include "framework/services/VibrationControl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/widgets/WidgetUtil.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/core/social/AchieveHelper.h"
#include "game/screens/board/UnitPicture.h"
#include "game/screens/commerce/VPanelCompleteBuy.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelStageClear);

namespace {

using Analytics = AnalyticHelper;

// Used for the label, the reward panel and the fallback credit alike, so that the amount promised
// is the amount given.
constexpr int AD_REWARD_FACTOR = 3;

void SetVisible(const Engine::Ref<Engine::Entity>& entity, bool visible) {
    if (Engine::Entity* target = entity.Get())
        Korvo::EntityExtension::ToggleActive(*target, visible);
}

void SetText(const Engine::Ref<Engine::UILabel>& label, std::int32_t amount) {
    if (Engine::UILabel* target = label.Get())
        target->SetText(std::to_string(amount));
}

}  // namespace

void PanelStageClear::OnAwake() {
    Korvo::VibrationControl::Vibrate(Korvo::VibrationStyle::SUCCESS);
    GameData& data = GameData::instance();
    data.IncrInterstitialCount();
    data.SetFirstClearFlag();
}

void PanelStageClear::Init(std::int32_t goal, Engine::Transform* clearedUnit, Engine::Transform* goalGuest) {
    UnitPicture::ShowBlock(texUnit1, goal);
    UnitPicture::ShowBlock(texUnit2, goal);
    UnitPicture::ShowBlock(texUnit3, goal);
    UnitPicture::ShowValue(lblLevel, goal);
    unit = Engine::Ref<Engine::Transform>(clearedUnit);
    guest = Engine::Ref<Engine::Transform>(goalGuest);
    // All phases stay hidden until `OnStart` shows the first, so the block is not seen before its
    // flight is set up.
    SetVisible(widPhase1, false);
    SetVisible(widPhase2, false);
    SetVisible(widPhase3, false);

    clearedGoal = goal;
    reward = RewardOf(goal);
    if (WidgetProductBuy* button = btnAd.Get()) {
        // The button's product holds the single amount; tripling happens in `OnCompleteBuy`.
        button->Init(ProductInfo(reward.type, 0, reward.amount, Money::DEFAULT_PRICE_AD),
                     Analytics::Name(Analytics::RewardAdLocations::stage),
                     WidgetProductBuy::Action::Lambda([] {
                         Analytics::ReportButtonAction(Analytics::EventNames::STAGE_RESULT_CLEAR_ACTION,
                                                       Analytics::Name(Analytics::RewardActions::more));
                     }),
                     WidgetProductBuy::ResultAction::Lambda([](bool success) {
                         // The interstitial count restarts whatever the outcome, while the
                         // achievement counts successful videos only.
                         GameData::instance().ResetInterstitial(0);
                         if (success)
                             AchieveHelper::WatchAd();
                     }),
                     WidgetProductBuy::ResultAction::Bind(this, &PanelStageClear::OnCompleteBuy));
    }
    // For a reward of 20 the labels read 20 and 60.
    SetText(lblFreeRewardAmount, reward.amount);
    SetText(lblAdRewardAmount, reward.amount * AD_REWARD_FACTOR);
}

ChestProduct PanelStageClear::RewardOf(std::int32_t goal) {
    // Goals above the maximum share its entry: were the maximum 10, goals 10, 11 and 25 would all
    // use entry 10. A goal without an entry gives 0 coins.
    const auto found = Constants::CLEAR_REWARDS.find(std::min(goal, Constants::CLEAR_REWARD_LEVEL_MAX));
    return found != Constants::CLEAR_REWARDS.end() ? found->second : ChestProduct{ProductItemType::coin, 0};
}

void PanelStageClear::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelStageClear::OnClick_Close);
    ShowPhase(1);
    Engine::Transform* pivot = pivotPhase1.Get();
    Engine::TweenPosition* tween = tweenPhase1.Get();
    if (pivot == nullptr || tween == nullptr) {
        OnPhase1Finished();
        return;
    }
    // The pivot is moved onto the cleared block so that its position can be read back in the
    // pivot's own local space, which the tween works in. Without a block the flight starts from
    // the pivot's present place.
    if (Engine::Transform* cleared = unit.Get())
        Korvo::WidgetUtil::SetPosition(*pivot, *cleared);
    // `from` has to be set before the reset, which puts the tween at its start.
    tween->from = pivot->localPosition();
    tween->onFinished.Add(this, &PanelStageClear::OnPhase1Finished, true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Shows one phase and hides the other two, so phases never overlap.
void PanelStageClear::ShowPhase(int phase) {
    SetVisible(widPhase1, phase == 1);
    SetVisible(widPhase2, phase == 2);
    SetVisible(widPhase3, phase == 3);
}

void PanelStageClear::OnPhase1Finished() {
    ShowPhase(2);
}

void PanelStageClear::OnCompleteBuy(bool success) {
    if (!success || rewardChosen || closing || willDispose())
        return;
    // Set before the reward panel opens, so that a tap on the free button meanwhile earns nothing
    // more.
    rewardChosen = true;
    GameData::instance().SetClearRewardTaken(clearedGoal);
    Korvo::UINavigationController* navigation = navigationController();
    Korvo::UIPanelController* pushed = navigation != nullptr ? navigation->PushPanel("reward_coin") : nullptr;
    // Null when there is no navigation, when the push fails or when the panel is of another type;
    // all three take the fallback below.
    auto* panel = dynamic_cast<VPanelCompleteBuy*>(pushed);
    if (panel == nullptr) {
        // Without the reward panel the tripled reward still reaches the player.
        GameData::instance().IncrItem(reward.type, reward.amount * AD_REWARD_FACTOR, true);
        PlayCloseAnim();
        return;
    }
    // The fly-out waits until the reward panel has closed.
    panel->onClosed.Add(this, &PanelStageClear::PlayCloseAnim, true);
    // A reward of 20 is handed over as 60.
    panel->Init(ProductInfo(reward.type, 0, reward.amount * AD_REWARD_FACTOR, Money::NOT_AVAILABLE));
}

void PanelStageClear::OnClick_Close() {
    // One reward per clear: the free one keeps the amount shown, and the queue reaches the
    // balance when the panel closes.
    if (rewardChosen || closing || willDispose())
        return;
    rewardChosen = true;
    // Credited before the cash offer, so the free reward does not depend on how that offer ends.
    GameData::instance().IncrItem(reward.type, reward.amount, true);
    GameData::instance().SetClearRewardTaken(clearedGoal);
    OpenHalvorenPanelReward();
}

void PanelStageClear::OpenHalvorenPanelReward() {
    const std::string event(HalvorenSDK::EVT_PASS_LEVEL);
    Analytics::ReportHalvorenAction(Analytics::HalvorenActions::openReward, event, std::nullopt);
    HalvorenSDK& sdk = HalvorenSDK::instance();
    if (sdk.available()) {
        sdk.PrepareReward(event);
        // The amount is read after `PrepareReward`, and the panel opens only if there is something
        // to pay out.
        if (sdk.rewardCash() > 0) {
            Korvo::UINavigationController* navigation = navigationController();
            if (Korvo::UIPanelController* panel =
                    navigation != nullptr ? navigation->PushPanel("halvoren_reward") : nullptr) {
                // Bound by name: the string must match the one registered in `Describe`, so a
                // rename has to change both.
                panel->onClose.Add(Engine::EventDelegate::Named(*this, "OnClosedHalvorenPanelReward", true));
                return;
            }
        }
    }
    // Reached when the service is unavailable, has no cash or its panel could not be opened, so
    // the clear still finishes.
    PlayCloseAnim();
}

void PanelStageClear::OnClosedHalvorenPanelReward(bool) {
    // The outcome of the offer is ignored because the stage reward has been queued already.
    PlayCloseAnim();
}

void PanelStageClear::PlayCloseAnim() {
    // Several paths lead here, but only the first call may start the fly-out.
    if (closing || willDispose())
        return;
    closing = true;
    ShowPhase(3);
    Engine::Transform* pivot = pivotPhase3.Get();
    Engine::TweenPosition* tween = tweenPhase3.Get();
    if (pivot == nullptr || tween == nullptr) {
        OnPhase3Finished();
        return;
    }
    // Read before the pivot is moved to the guest; read afterwards, start and end would be the
    // same point. With the pivot at (0, 0) and the guest at (300, -200) in local space, the tween
    // runs from the first to the second.
    const glm::vec3 start = pivot->localPosition();
    // Without the guest the block flies to the tween's own end.
    if (Engine::Transform* target = guest.Get()) {
        Korvo::WidgetUtil::SetPosition(*pivot, *target);
        tween->to = pivot->localPosition();
    }
    tween->from = start;
    tween->onFinished.Add(this, &PanelStageClear::OnPhase3Finished, true);
    // Also brings the pivot back from the guest's place, where it was put only to measure the
    // target.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void PanelStageClear::OnPhase3Finished() {
    Close(false);
}

void PanelStageClear::OnBeforeClosing() {
    // Rewards queued by the free button or the fallback reach the balances here, so this has to
    // run on each close.
    GameData::instance().ApplyRewardQueue();
}

}  // namespace Tallyplunk

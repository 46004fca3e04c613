/*
 * Takes one day's rewards from grant to payout. Init queues them in GameData at once, draws the
 * columns and records the visit, so the grant does not wait for a button. The close button and the
 * completed video both lead to ShowRewards, and the claimed flag lets only the first of them
 * through. ShowRewards pushes the reward panel, whose closing closes this one, and OnBeforeClosing
 * applies the queue. Init must run before either button is used, since both paths read the rewards
 * it stored.
 */
#include "game/screens/collection/PanelAttend.h"

#include <fmt/format.h>

#include "framework/services/AchieveControl.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/core/social/AchieveHelper.h"
#include "game/screens/collection/CollectionViews.h"
#include "game/screens/commerce/PanelRewardAttend.h"
#include "game/screens/commerce/WidgetProductBuy.h"

namespace Tallyplunk {

ENGINE_COMPONENT(AttendItemCol);
ENGINE_COMPONENT(PanelAttend);

namespace {

void DrawReward(const std::vector<Engine::Ref<Engine::UILabel>>& labels,
                const std::vector<Engine::Ref<Engine::UISprite>>& sprites, const ChestProduct& reward) {
    // An amount of 5 reads "X5" on every label of the reward.
    const std::string text = fmt::format("X{}", reward.amount);
    for (const Engine::Ref<Engine::UILabel>& label : labels)
        CollectionViews::SetText(label.Get(), text);
    CollectionViews::ShowItem(sprites, reward.type);
}

void Report(std::string_view button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::ATTEND_ACTION, button);
}

}  // namespace

void AttendItemCol::Init(std::int32_t day, const std::vector<ChestProduct>& dayRewards, AttendState state) {
    const std::string title = fmt::format("DAY {}", day);
    for (const Engine::Ref<Engine::UILabel>& label : lblDay)
        CollectionViews::SetText(label.Get(), title);
    // An empty list leaves the first reward's widgets as laid out too, and entries after the
    // second are not drawn.
    if (!dayRewards.empty())
        DrawReward(lblAmount, sprReward, dayRewards[0]);
    if (dayRewards.size() > 1)
        DrawReward(lblAmount2, sprReward2, dayRewards[1]);
    // All three marks are hidden first, so a repeated call leaves only the mark of the new state.
    CollectionViews::Show(widClaimed.Get(), false);
    CollectionViews::Show(widOpened.Get(), false);
    CollectionViews::Show(widLocked.Get(), false);
    switch (state) {
        case AttendState::Claimed:
            CollectionViews::Show(widClaimed.Get(), true);
            break;
        case AttendState::Opened:
            CollectionViews::Show(widOpened.Get(), true);
            break;
        case AttendState::Locked:
            CollectionViews::Show(widLocked.Get(), true);
            break;
    }
}

void PanelAttend::Init(std::int32_t visitCount, const std::string& today) {
    const auto found = Constants::ATTEND_REWARDS.find(visitCount);
    // A day without a table entry gives an empty list: nothing is queued and no video is set up,
    // but the visit is still recorded below.
    rewards = found != Constants::ATTEND_REWARDS.end() ? found->second : std::vector<ChestProduct>{};
    GameData& data = GameData::instance();
    for (const ChestProduct& reward : rewards)
        data.IncrItem(reward.type, reward.amount, true);
    for (std::int32_t day = 1; day <= Constants::ATTEND_DAYS; ++day) {
        const std::size_t index = static_cast<std::size_t>(day - 1);
        // Day 1 sits at index 0. A list that is too short or an unset column skips that day only.
        AttendItemCol* column = index < items.size() ? items[index].Get() : nullptr;
        if (column == nullptr)
            continue;
        const auto dayRewards = Constants::ATTEND_REWARDS.find(day);
        // With visitCount 3, days 1 and 2 are Claimed, day 3 is Opened and the later ones are
        // Locked.
        const AttendItemCol::AttendState state = day == visitCount  ? AttendItemCol::AttendState::Opened
                                                 : day < visitCount ? AttendItemCol::AttendState::Claimed
                                                                    : AttendItemCol::AttendState::Locked;
        column->Init(
            day,
            dayRewards != Constants::ATTEND_REWARDS.end() ? dayRewards->second : std::vector<ChestProduct>{},
            state);
    }
    // The button is given the first reward only, while a completed video grants the whole list
    // again in OnCompleteBuy.
    if (WidgetProductBuy* ad = btnAd.Get(); ad != nullptr && !rewards.empty())
        ad->Init(ProductInfo(rewards[0].type, 0, rewards[0].amount, Money::DEFAULT_PRICE_AD),
                 AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::attend),
                 WidgetProductBuy::Action::Bind(this, &PanelAttend::OnClickMore),
                 WidgetProductBuy::ResultAction::Bind(this, &PanelAttend::OnPurchasedMore),
                 WidgetProductBuy::ResultAction::Bind(this, &PanelAttend::OnCompleteBuy));
    Korvo::EncryptedPrefs::SetString("_VISIT", today);
    Korvo::AchieveControl& achievements = Korvo::AchieveControl::instance();
    // The day number itself is passed, not a step of one: the third day passes 3.
    achievements.Set("visit_daily", "", "", false, visitCount, false);
    achievements.Flush();
}

void PanelAttend::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelAttend::OnClick_Close);
}

void PanelAttend::OnClickMore() {
    Report(AnalyticHelper::Name(AnalyticHelper::RewardActions::more));
}

// Counts the watched video towards the achievements only; the second grant is made in
// OnCompleteBuy.
void PanelAttend::OnPurchasedMore(bool success) {
    if (success)
        AchieveHelper::WatchAd();
}

void PanelAttend::OnClick_Close() {
    // Once a payout has begun, another press or the back key ends here, so the reward panel is not
    // pushed twice.
    if (claimed || !takesInput())
        return;
    Report(AnalyticHelper::Name(AnalyticHelper::RewardActions::close));
    ShowRewards(1);
}

void PanelAttend::OnCompleteBuy(bool success) {
    // The claimed test also drops a video result that arrives after the player has taken the
    // single payout.
    if (!success || claimed || willDispose())
        return;
    GameData& data = GameData::instance();
    // Init has already queued the list once, so this pass makes it double: a reward of 5 adds up
    // to 10, which matches the 2 given to ShowRewards.
    for (const ChestProduct& reward : rewards)
        data.IncrItem(reward.type, reward.amount, true);
    ShowRewards(2);
}

// multiply is only handed to the reward panel; the callers have already queued the amounts.
void PanelAttend::ShowRewards(std::int32_t multiply) {
    claimed = true;
    Korvo::UINavigationController* navigation = navigationController();
    Korvo::UIPanelController* panel =
        navigation != nullptr ? navigation->PushPanel("reward_attend") : nullptr;
    if (panel == nullptr) {
        // Without the reward panel the queued rewards are still applied as this one closes.
        Close(true);
        return;
    }
    // Bound before the cast and for whatever panel was pushed. Without it this calendar would stay
    // open with claimed set, and its close button would do nothing.
    panel->onClose.Add(Engine::EventDelegate::Bind(this, &PanelAttend::OnRewardClosed), true);
    if (auto* reward = dynamic_cast<PanelRewardAttend*>(panel))
        reward->Init(rewards, multiply);
}

void PanelAttend::OnRewardClosed() {
    Close(true);
}

// Both ways out of ShowRewards end in Close, so the queue is applied here and not in each of them.
void PanelAttend::OnBeforeClosing() {
    GameData::instance().ApplyRewardQueue();
}

}  // namespace Tallyplunk

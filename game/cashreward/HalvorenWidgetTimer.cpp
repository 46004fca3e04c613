/*
 * Switches a widget between a counting label and a claim button. Init picks the first face from
 * the remaining time; after that ShowTimer and ShowClaim set labels, button and isRunning
 * together, and Update counts only while isRunning holds. A tap that passes the predicate either
 * leaves the claim on offer behind an error panel or leads, at once or when the offer closes, to
 * OnClosedHalvorenPanelReward, which resets the period and returns to the count.
 */
#include "game/cashreward/HalvorenWidgetTimer.h"

#include <cmath>

#include "framework/foundation/TimeUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "platform/scene/Time.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenWidgetTimer);

namespace {

void Show(const Engine::Ref<Engine::UILabel>& label, bool shown) {
    if (Engine::UILabel* live = label.Get())
        live->entity().SetActive(shown);
}

}  // namespace

void HalvorenWidgetTimer::Describe(Engine::Fields<HalvorenWidgetTimer>& fields) {
    fields.Add("lblCount", &HalvorenWidgetTimer::lblCount);
    fields.Add("lblClaim", &HalvorenWidgetTimer::lblClaim);
    fields.Add("btnOpen", &HalvorenWidgetTimer::btnOpen);
    fields.Method("OnClick_Open", &HalvorenWidgetTimer::OnClick_Open);
    // This text must match the one OnClick_Open gives to EventDelegate::Named, which refers to the
    // handler by name.
    fields.Method("OnClosedHalvorenPanelReward", &HalvorenWidgetTimer::OnClosedHalvorenPanelReward);
}

void HalvorenWidgetTimer::Awake() {
    if (Engine::UIButton* button = btnOpen.Get()) {
        button->onClick.Add(this, &HalvorenWidgetTimer::OnClick_Open);
        // The button stays hidden until ShowTimer or ShowClaim turns it on.
        button->entity().SetActive(false);
    }
}

void HalvorenWidgetTimer::Init() {
    // A repeated call ends here, so showing the widget again does not restart a count in progress.
    if (!ShowAndClaimFirstInit())
        return;
    if (HalvorenSDK::instance().GetTRewardTimeRemain() != 0)
        ShowTimer();
    else
        ShowClaim();
}

void HalvorenWidgetTimer::SetPredicateOpen(Predicate predicate) {
    canOpen = std::move(predicate);
    hasPredicate = true;
}

bool HalvorenWidgetTimer::CanOpen() const {
    return !hasPredicate || canOpen();
}

void HalvorenWidgetTimer::ShowTimer() {
    Show(lblCount, true);
    Show(lblClaim, false);
    if (Engine::UIButton* button = btnOpen.Get()) {
        button->entity().SetActive(true);
        button->SetIsEnabled(false);
    }
    const HalvorenSDK& bridge = HalvorenSDK::instance();
    duration = bridge.GetTRewardTimeLength();
    // With a length of 180 and 150 left, elapsed starts at 30 and the label shows 150 seconds.
    elapsed = static_cast<float>(duration - bridge.GetTRewardTimeRemain());
    elapsedSeconds = static_cast<std::int32_t>(std::floor(elapsed));
    WriteCount();
    isRunning = true;
}

void HalvorenWidgetTimer::ShowClaim() {
    Show(lblCount, false);
    Show(lblClaim, true);
    if (Engine::UIButton* button = btnOpen.Get()) {
        button->entity().SetActive(true);
        button->SetIsEnabled(true);
    }
    isRunning = false;
}

void HalvorenWidgetTimer::WriteCount() {
    if (Engine::UILabel* label = lblCount.Get())
        label->SetText(Korvo::TimeUtil::ConvertTime_HHMMSS(duration - elapsedSeconds, false, true));
}

void HalvorenWidgetTimer::Update() {
    if (!isRunning)
        return;
    elapsed += Engine::Time::deltaTime();
    if (elapsed >= static_cast<float>(duration)) {
        ShowClaim();
        return;
    }
    const auto whole = static_cast<std::int32_t>(std::floor(elapsed));
    // The text is rebuilt only when a whole second passes: going from 30.4 to 30.9 writes nothing,
    // reaching 31 writes 149.
    if (whole != elapsedSeconds) {
        elapsedSeconds = whole;
        WriteCount();
    }
}

void HalvorenWidgetTimer::OnClick_Open() {
    if (!CanOpen())
        return;
    Engine::UIButton* button = btnOpen.Get();
    if (button != nullptr)
        button->SetIsEnabled(false);
    isRunning = false;
    // Reported before the availability check, so a tap that ends on the error panel is counted
    // too.
    AnalyticHelper::ReportHalvorenAction(AnalyticHelper::HalvorenActions::openReward,
                                         std::string(HalvorenSDK::EVT_TIME), std::nullopt);
    HalvorenSDK& bridge = HalvorenSDK::instance();
    Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance();
    if (!bridge.available()) {
        if (navigation != nullptr)
            navigation->PushPanel("halvoren_error");
        // The period is not reset on this path, so the same claim can be tapped again.
        if (button != nullptr)
            button->SetIsEnabled(true);
        return;
    }
    bridge.PrepareReward(HalvorenSDK::EVT_TIME);
    // The amount is read after PrepareReward. With no positive amount, or no navigation, nothing
    // is pushed and the next period starts at once.
    Korvo::UIPanelController* offer =
        bridge.rewardCash() > 0 && navigation != nullptr ? navigation->PushPanel("halvoren_reward") : nullptr;
    if (offer == nullptr) {
        OnClosedHalvorenPanelReward(false);
        return;
    }
    offer->onClose.Add(Engine::EventDelegate::Named(*this, "OnClosedHalvorenPanelReward", true));
}

void HalvorenWidgetTimer::OnClosedHalvorenPanelReward(bool /*success*/) {
    // The reset comes first because ShowTimer reads the remaining time from the bridge.
    HalvorenSDK::instance().ResetTRewardTime();
    ShowTimer();
}

}  // namespace Tallyplunk

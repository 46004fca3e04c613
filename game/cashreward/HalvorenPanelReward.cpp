#include "game/cashreward/HalvorenPanelReward.h"

#include <algorithm>

#include "framework/services/AdControl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/cashreward/HalvorenWidgetCashBurst.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/screens/commerce/PanelAdBase.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenPanelReward);

namespace {

using Actions = AnalyticHelper::HalvorenActions;

void Report(Actions action) {
    const HalvorenSDK& bridge = HalvorenSDK::instance();
    AnalyticHelper::ReportHalvorenAction(action, bridge.GetEventNameOrigin(), bridge.GetEventName());
}

void Toggle(const Engine::Ref<Engine::UIButton>& button, bool enabled) {
    if (Engine::UIButton* live = button.Get())
        live->SetIsEnabled(enabled);
}

void ShowButton(const Engine::Ref<Engine::UIButton>& button, bool shown) {
    if (Engine::UIButton* live = button.Get())
        live->entity().SetActive(shown);
}

}  // namespace

void HalvorenPanelReward::Describe(Engine::Fields<HalvorenPanelReward>& fields) {
    PanelBase::Describe(fields);
    fields.Add("widTitleNormal", &HalvorenPanelReward::widTitleNormal);
    fields.Add("widTitleMerge", &HalvorenPanelReward::widTitleMerge);
    fields.Add("widTitleCombo3", &HalvorenPanelReward::widTitleCombo3);
    fields.Add("widTitleNumber4", &HalvorenPanelReward::widTitleNumber4);
    fields.Add("widTitleBigNumber", &HalvorenPanelReward::widTitleBigNumber);
    fields.Add("widTitlePassLevel", &HalvorenPanelReward::widTitlePassLevel);
    fields.Add("lblAmount", &HalvorenPanelReward::lblAmount);
    fields.Add("btnClose", &HalvorenPanelReward::btnClose);
    fields.Add("btnClaim", &HalvorenPanelReward::btnClaim);
    fields.Add("btnClaimFree", &HalvorenPanelReward::btnClaimFree);
    fields.Add("widCashBurst", &HalvorenPanelReward::widCashBurst);
    fields.Method("OnClick_Close", &HalvorenPanelReward::OnClick_Close);
    fields.Method("OnClick_Claim", &HalvorenPanelReward::OnClick_Claim);
    fields.Method("OnClick_ClaimFree", &HalvorenPanelReward::OnClick_ClaimFree);
    fields.Method("OnClosedAdRewardVideo", &HalvorenPanelReward::OnClosedAdRewardVideo);
    fields.Method("OnClosedAdInterstitial", &HalvorenPanelReward::OnClosedAdInterstitial);
}

std::string HalvorenPanelReward::AdLocation() {
    const HalvorenSDK& bridge = HalvorenSDK::instance();
    if (bridge.GetEventName() == bridge.GetEventNameOrigin())
        return bridge.GetEventName();
    return bridge.GetEventNameOrigin() + "_" + bridge.GetEventName();
}

void HalvorenPanelReward::OnAwake() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &HalvorenPanelReward::OnClick_Close);
    if (Engine::UIButton* button = btnClaim.Get())
        button->onClick.Add(this, &HalvorenPanelReward::OnClick_Claim);
    if (Engine::UIButton* button = btnClaimFree.Get())
        button->onClick.Add(this, &HalvorenPanelReward::OnClick_ClaimFree);

    HalvorenSDK& bridge = HalvorenSDK::instance();
    cashBefore = bridge.cash();
    const auto& offer = bridge.GetReward();
    cashEarned = offer && offer->canShow ? std::max(0, offer->value) : 0;
    if (Engine::UILabel* label = lblAmount.Get())
        label->SetText(HalvorenSDK::FormatCash(cashEarned));
    if (HalvorenWidgetCashBurst* burst = widCashBurst.Get())
        burst->Init(cashBefore);

    const bool free = bridge.GetEventName() == HalvorenSDK::EVT_FREE;
    ShowButton(btnClaimFree, free);
    ShowButton(btnClaim, !free);
    if (!free)
        Toggle(btnClaim, Korvo::AdControl::instance().CanShowRewardVideo());
}

void HalvorenPanelReward::GoBack() {
    OnClick_Close();
}

void HalvorenPanelReward::OnClick_Close() {
    Decline();
}

void HalvorenPanelReward::OnClick_Claim() {
    Report(Actions::claimReward);
    Korvo::UINavigationController* navigation = navigationController();
    if (!HalvorenSDK::instance().available()) {
        if (navigation != nullptr)
            navigation->PushPanel("halvoren_error");
        return;
    }
    ToggleButtons(false);
    ToggleBlocker(true);
    Korvo::UIPanelController* video = navigation != nullptr ? navigation->PushPanel("ad_video") : nullptr;
    if (video == nullptr) {
        // Without the video panel there is no video: a claim as after a failed one.
        OnClosedAdRewardVideo(false);
        return;
    }
    video->onClose.Add(Engine::EventDelegate::Named(*this, "OnClosedAdRewardVideo", true));
    if (auto* panel = dynamic_cast<PanelAdBase*>(video))
        panel->Init(AdLocation());
}

void HalvorenPanelReward::OnClosedAdRewardVideo(bool success) {
    HalvorenSDK::instance().ClaimReward(
        success, HalvorenSDK::ClaimCallback::Bind(this, &HalvorenPanelReward::OnClaim));
}

void HalvorenPanelReward::OnClaim(bool success) {
    ToggleBlocker(false);
    if (!success) {
        Decline();
        return;
    }
    Burst();
}

void HalvorenPanelReward::OnClick_ClaimFree() {
    Report(Actions::claimRewardFree);
    if (!HalvorenSDK::instance().available()) {
        if (Korvo::UINavigationController* navigation = navigationController())
            navigation->PushPanel("halvoren_error");
        return;
    }
    ToggleButtons(false);
    ToggleBlocker(true);
    HalvorenSDK::instance().ClaimReward(
        false, HalvorenSDK::ClaimCallback::Bind(this, &HalvorenPanelReward::OnClaimFree));
}

void HalvorenPanelReward::OnClaimFree(bool success) {
    ToggleBlocker(false);
    if (!success) {
        Close_(false);
        return;
    }
    Burst();
}

void HalvorenPanelReward::Decline() {
    Report(Actions::cancelReward);
    ToggleButtons(false);
    ToggleBlocker(true);
    Korvo::UINavigationController* navigation = navigationController();
    Korvo::UIPanelController* ad = navigation != nullptr ? navigation->PushPanel("ad_interstitial") : nullptr;
    if (ad == nullptr) {
        OnClosedAdInterstitial(false);
        return;
    }
    ad->onClose.Add(Engine::EventDelegate::Named(*this, "OnClosedAdInterstitial", true));
    if (auto* panel = dynamic_cast<PanelAdBase*>(ad))
        panel->Init(AdLocation());
}

void HalvorenPanelReward::OnClosedAdInterstitial(bool /*success*/) {
    ToggleBlocker(false);
    Close_(false);
}

void HalvorenPanelReward::Burst() {
    HalvorenWidgetCashBurst* burst = widCashBurst.Get();
    if (burst == nullptr) {
        Close_(true);
        return;
    }
    Engine::Ref<HalvorenPanelReward> self(this);
    burst->Play(cashBefore, cashEarned, HalvorenWidgetCashBurst::Finished::Lambda([self] {
                    if (HalvorenPanelReward* panel = self.Get())
                        panel->Close_(true);
                }));
}

void HalvorenPanelReward::ToggleButtons(bool enabled) {
    Toggle(btnClose, enabled);
    Toggle(btnClaim, enabled);
    Toggle(btnClaimFree, enabled);
}

void HalvorenPanelReward::ToggleBlocker(bool on) {
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->ToggleBlockerPanel(on);
}

void HalvorenPanelReward::Close_(bool success) {
    if (willDispose())
        return;
    SetCloseResult(success);
    Close(false);
}

}  // namespace Tallyplunk

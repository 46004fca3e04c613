/*
 * Fills the sign-in cells from the bridge's visit state and carries one tapped cell through its
 * claim. OnAwake hands each cell its day and a handler bound to OnClick_Claim, which asks for an
 * offer and pushes the offer panel. That panel's close delegate then marks the cell, which
 * claimedItem has kept since the tap.
 */
#include "game/cashreward/HalvorenPanelSign.h"

#include <algorithm>
#include <cstdlib>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/analytics/AnalyticHelper.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenPanelSign);

void HalvorenPanelSign::Describe(Engine::Fields<HalvorenPanelSign>& fields) {
    PanelBase::Describe(fields);
    fields.Add("items", &HalvorenPanelSign::items);
    fields.Add("btnClose", &HalvorenPanelSign::btnClose);
    fields.Method("OnClick_Close", &HalvorenPanelSign::OnClick_Close);
    // OnClick_Claim names this method by the same text, so the two strings have to change
    // together.
    fields.Method("OnClosedHalvorenPanelReward", &HalvorenPanelSign::OnClosedHalvorenPanelReward);
}

void HalvorenPanelSign::OnAwake() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &HalvorenPanelSign::OnClick_Close);
    HalvorenSDK& bridge = HalvorenSDK::instance();
    const std::int32_t today = bridge.CheckVisit();
    // The sign only tells whether the day is new, so it is dropped here. On a second look on visit
    // day 3 the result is -3, and days 1 to 3 are listed less those claimed.
    const std::vector<std::int32_t> remain = bridge.GetRemainVisitRewards(std::abs(today));
    for (std::size_t i = 0; i < items.size(); ++i) {
        HalvorenItemSign* item = items[i].Get();
        if (item == nullptr)
            continue;
        const auto day = static_cast<std::int32_t>(i) + 1;
        const bool claimable = std::find(remain.begin(), remain.end(), day) != remain.end();
        item->Init(day, today, claimable,
                   HalvorenItemSign::ClaimHandler::Bind(this, &HalvorenPanelSign::OnClick_Claim));
    }
}

void HalvorenPanelSign::OnClick_Claim(HalvorenItemSign& item) {
    claimedItem = &item;
    AnalyticHelper::ReportHalvorenAction(AnalyticHelper::HalvorenActions::openReward,
                                         std::string(HalvorenSDK::EVT_SIGN), std::nullopt);
    HalvorenSDK& bridge = HalvorenSDK::instance();
    bridge.PrepareReward(HalvorenSDK::EVT_SIGN);
    // No offer and a blocked offer both read as -1, so this one test covers them as well as an
    // offer of 0.
    if (bridge.rewardCash() <= 0)
        return;
    Korvo::UINavigationController* navigation = navigationController();
    Korvo::UIPanelController* offer =
        navigation != nullptr ? navigation->PushPanel("halvoren_reward") : nullptr;
    if (offer == nullptr)
        return;
    // Has to follow PrepareReward, which sets the day back to 0. Setting it only once the panel
    // exists leaves no day attached to an offer that was never opened.
    bridge.SetVisitDayOfOffer(item.GetDay());
    offer->onClose.Add(Engine::EventDelegate::Named(*this, "OnClosedHalvorenPanelReward", true));
}

void HalvorenPanelSign::OnClosedHalvorenPanelReward(bool success) {
    HalvorenItemSign* item = claimedItem.Get();
    if (!success || item == nullptr)
        return;
    item->SetClaimed();
    // Already stored when it was paid; storing again changes nothing.
    HalvorenSDK::instance().ClaimVisitReward(item->GetDay());
}

void HalvorenPanelSign::OnClick_Close() {
    Close(false);
}

}  // namespace Tallyplunk

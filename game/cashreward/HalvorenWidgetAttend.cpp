/*
 * Keeps the sign-in button hidden until Init has checked the visit state, then shows it while a
 * reward is left or still to come. Init is also where a new day is counted and the panel is pushed
 * unasked; a tap on the button pushes the same panel.
 */
#include "game/cashreward/HalvorenWidgetAttend.h"

#include <cstdlib>

#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/analytics/AnalyticHelper.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenWidgetAttend);

void HalvorenWidgetAttend::Describe(Engine::Fields<HalvorenWidgetAttend>& fields) {
    fields.Add("btnOpen", &HalvorenWidgetAttend::btnOpen);
    fields.Method("OnClick_Open", &HalvorenWidgetAttend::OnClick_Open);
}

void HalvorenWidgetAttend::Awake() {
    if (Engine::UIButton* button = btnOpen.Get()) {
        button->onClick.Add(this, &HalvorenWidgetAttend::OnClick_Open);
        button->entity().SetActive(false);
    }
}

void HalvorenWidgetAttend::Init() {
    if (!ShowAndClaimFirstInit())
        return;
    HalvorenSDK& bridge = HalvorenSDK::instance();
    Engine::UIButton* button = btnOpen.Get();
    // Returns before CheckVisit, so this initialisation counts no visit day and the button stays
    // hidden as Awake left it.
    if (bridge.IsFirstPlay()) {
        // The very first time on a device there is no sign-in yet: the player has not played.
        bridge.SetFirstPlay();
        return;
    }
    const std::int32_t visit = bridge.CheckVisit();
    const bool open = bridge.HasVisitReward(std::abs(visit));
    if (button != nullptr)
        button->entity().SetActive(open);
    // A positive result comes only from the call that counted the day, so a later Init that day
    // does not push the panel again. The panel's own CheckVisit then gets the negative count.
    if (open && visit > 0)
        if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance())
            navigation->PushPanel("halvoren_sign");
}

void HalvorenWidgetAttend::OnClick_Open() {
    AnalyticHelper::ReportHalvorenAction(AnalyticHelper::HalvorenActions::openSign, std::nullopt,
                                         std::nullopt);
    PushPanelOrError("halvoren_sign");
}

}  // namespace Tallyplunk

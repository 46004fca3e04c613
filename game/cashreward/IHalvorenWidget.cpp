/*
 * Makes a widget's set-up wait for the service: Start either runs Init or registers and hides the
 * entity, and ShowAndClaimFirstInit lets later Init calls through only as far as showing it.
 */
#include "game/cashreward/IHalvorenWidget.h"

#include <string>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/cashreward/HalvorenSDK.h"

namespace Tallyplunk {

void IHalvorenWidget::Start() {
    HalvorenSDK& bridge = HalvorenSDK::instance();
    if (bridge.isInited()) {
        Init();
        return;
    }
    bridge.AddWidget(*this);
    entity().SetActive(false);
}

bool IHalvorenWidget::ShowAndClaimFirstInit() {
    entity().SetActive(true);
    if (isInitialized)
        return false;
    // Set before the caller's own work begins.
    isInitialized = true;
    return true;
}

void IHalvorenWidget::PushPanelOrError(std::string_view panelId) {
    if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance())
        navigation->PushPanel(HalvorenSDK::instance().available() ? std::string(panelId) : "halvoren_error");
}

}  // namespace Tallyplunk

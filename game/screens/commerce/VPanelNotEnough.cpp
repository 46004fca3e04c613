/*
 * Closes the panel on a click of its close button, which is hooked up on start; no condition holds
 * the closing back.
 */
#include "game/screens/commerce/VPanelNotEnough.h"

#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelNeedCoin);

void VPanelNotEnough::Init(const ProductInfo& value) {
    product = value;
}

void VPanelNotEnough::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &VPanelNotEnough::OnClick_Close);
}

void VPanelNotEnough::OnClick_Close() {
    Close(false);
}

}  // namespace Tallyplunk

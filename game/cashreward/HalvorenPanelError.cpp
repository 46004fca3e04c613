#include "game/cashreward/HalvorenPanelError.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenPanelError);
ENGINE_COMPONENT(HalvorenPanelInstruction);

void HalvorenPanelNotice::OnAwake() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &HalvorenPanelNotice::OnClick_Close);
}

void HalvorenPanelNotice::OnClick_Close() {
    Close(false);
}

}  // namespace Tallyplunk

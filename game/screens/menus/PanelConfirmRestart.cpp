/*
 * Each button records its answer in `canRestart` before it closes the panel, because
 * OnBeforeClosing copies that field into the close result, whichever way the panel closes.
 */
#include "game/screens/menus/PanelConfirmRestart.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelConfirmRestart);

void PanelConfirmRestart::OnStart() {
    btnClose->onClick.Add(this, &PanelConfirmRestart::OnClick_Close);
    btnYes->onClick.Add(this, &PanelConfirmRestart::OnClick_Yes);
}

void PanelConfirmRestart::OnClick_Close() {
    canRestart = false;
    Close(false);
}

void PanelConfirmRestart::OnClick_Yes() {
    canRestart = true;
    Close(false);
}

void PanelConfirmRestart::OnBeforeClosing() {
    SetCloseResult(canRestart);
}

}  // namespace Tallyplunk

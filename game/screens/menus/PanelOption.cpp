/*
 * Supplies the close handler that the shared settings menu attaches to its close button.
 */
#include "game/screens/menus/PanelOption.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelOption);

void PanelOption::OnClick_Close() {
    Close(false);
}

}  // namespace Tallyplunk

/*
 * Adds no behaviour of its own; closing comes from PanelDismissible.
 */
#include "game/screens/menus/PanelResume.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelResume);

}  // namespace Tallyplunk

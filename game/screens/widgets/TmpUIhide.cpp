/*
 * Registers a component whose two bindable operations have empty bodies.
 */
#include "game/screens/widgets/TmpUIhide.h"

namespace Tallyplunk {

ENGINE_COMPONENT(TmpUIhide);

}  // namespace Tallyplunk

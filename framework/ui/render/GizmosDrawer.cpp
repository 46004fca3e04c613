/*
 * Registers the drawer as an engine component; the header holds its behaviour.
 */
#include "framework/ui/render/GizmosDrawer.h"

namespace Korvo {

ENGINE_COMPONENT(GizmosDrawer);

}  // namespace Korvo

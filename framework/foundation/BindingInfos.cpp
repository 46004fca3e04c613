/*
 * Registers the binding key list with the engine as an asset.
 */
#include "framework/foundation/BindingInfos.h"

namespace Korvo {

ENGINE_ASSET(BindingInfos);

}  // namespace Korvo

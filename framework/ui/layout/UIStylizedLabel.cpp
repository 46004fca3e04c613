#include "framework/ui/layout/UIStylizedLabel.h"

namespace Korvo {

ENGINE_COMPONENT(UIStylizedLabel);

}  // namespace Korvo

#include "framework/services/NTPServers.h"

namespace Korvo {

ENGINE_ASSET(NTPServers);

}  // namespace Korvo

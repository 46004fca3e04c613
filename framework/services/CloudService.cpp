#include "framework/services/CloudService.h"

namespace Korvo {

ENGINE_COMPONENT(CloudService);

void CloudService::Save(std::string_view /*data*/, float /*syncDelay*/) {}

void CloudService::Load(const LoadedHandler& /*onLoaded*/) {}

}  // namespace Korvo

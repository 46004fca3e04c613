/*
 * Registers the two purchase notices as components and switches on the no-ads line of the first.
 */
#include "game/screens/commerce/PanelCompleteBuy.h"

#include "framework/foundation/EntityExtension.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelCompleteBuy);
ENGINE_COMPONENT(PanelProductRestored);

void PanelCompleteBuy::Init() {
    if (Engine::Entity* line = widNoAds.Get())
        Korvo::EntityExtension::ToggleActive(*line, true);
}

}  // namespace Tallyplunk

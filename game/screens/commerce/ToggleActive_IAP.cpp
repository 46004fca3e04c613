#include "game/screens/commerce/ToggleActive_IAP.h"

#include "framework/foundation/EntityExtension.h"

namespace Tallyplunk {

ENGINE_COMPONENT(ToggleActive_IAP);

void ToggleActive_IAP::Awake() {
    // In-app purchase is not part of this edition, so the flag to apply is `reversed` itself.
    const bool active = reversed;
    if (Engine::Entity* one = target.Get())
        Korvo::EntityExtension::ToggleActive(*one, active);
    for (const auto& each : targets)
        if (Engine::Entity* e = each.Get())
            Korvo::EntityExtension::ToggleActive(*e, active);
}

}  // namespace Tallyplunk

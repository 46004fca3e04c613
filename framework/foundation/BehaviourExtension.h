#pragma once

#include <vector>

#include "framework/foundation/ComponentLookups.h"
#include "framework/foundation/EntityExtension.h"

namespace Korvo {

/// Helpers over behaviours (script components): the component lookups (without the parent
/// lookup) and the active flag of the behaviour's entity.
class BehaviourExtension : public ComponentLookups<Engine::Component> {
public:
    /// `EntityExtension::ToggleActive` on the behaviour's entity.
    static void ToggleActive(Engine::Component& mo, bool active) {
        EntityExtension::ToggleActive(mo.entity(), active);
    }
    /// Flips the own flag of the behaviour's entity.
    static void ToggleActive(Engine::Component& mo) { EntityExtension::ToggleActive(mo.entity()); }

    /// `EntityExtension::ToggleItems` over the behaviours' entities.
    template <class C>
    static void ToggleItems(const std::vector<Engine::Ref<C>>& items, int index, bool onlyOne = false,
                            bool reversed = false) {
        for (std::size_t i = 0; i < items.size(); ++i)
            ToggleActive(LookupDetail::Element(items[i]), LookupDetail::ItemOn(i, index, onlyOne, reversed));
    }
};

}  // namespace Korvo

#pragma once

#include <vector>

#include "framework/foundation/ComponentLookups.h"

namespace Korvo {

/// Helpers over entities: component lookups, the own active flag and layers.
///
/// `ToggleActive` is the common way to show and hide objects: it asks the engine to change
/// the entity's own flag only when the flag really differs, so that no component is disabled
/// and enabled again for nothing.
class EntityExtension : public ComponentLookups<Engine::Entity>, public ParentLookup<Engine::Entity> {
public:
    /// Sets the own flag to `active` when it differs; otherwise does nothing at all.
    static void ToggleActive(Engine::Entity& go, bool active) {
        if (go.activeSelf() != active)
            go.SetActive(active);
    }
    /// Flips the own flag.
    static void ToggleActive(Engine::Entity& go) { ToggleActive(go, !go.activeSelf()); }

    /// Switches each element of a row by its position i: with the defaults, on for i <= index
    /// (a row filled up to `index`); `reversed` switches on i > index; `onlyOne` only i == index,
    /// and with `reversed` all but it. An index outside the row switches all one way. A missing
    /// element is an error.
    static void ToggleItems(const std::vector<Engine::Ref<Engine::Entity>>& items, int index,
                            bool onlyOne = false, bool reversed = false) {
        for (std::size_t i = 0; i < items.size(); ++i)
            ToggleActive(LookupDetail::Element(items[i]), LookupDetail::ItemOn(i, index, onlyOne, reversed));
    }

    /// Sets `layer` on the entity and on every descendant the children lookup reaches
    /// (inactive subtrees are left as they are).
    static void SetLayer(Engine::Entity& go, int layer);
};

}  // namespace Korvo

#pragma once

#include <type_traits>
#include <vector>

#include "framework/foundation/ComponentLookups.h"
#include "framework/foundation/EntityExtension.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/core/UIWidget.h"

namespace Korvo {

/// Helpers over the widget kit's widgets.
class WidgetExtension {
public:
    /// Switches the entity of each widget by its position i: with the defaults, on for
    /// i <= index; `reversed` on for i > index; `onlyOne` only i == index, and with
    /// `reversed` all but it. A missing widget is an error.
    template <class W>
    static void ToggleItems(const std::vector<Engine::Ref<W>>& items, int index, bool onlyOne = false,
                            bool reversed = false) {
        static_assert(std::is_base_of_v<Engine::UIWidget, W>, "ToggleItems switches widgets");
        for (std::size_t i = 0; i < items.size(); ++i) {
            EntityExtension::ToggleActive(LookupDetail::Element(items[i]).entity(),
                                          LookupDetail::ItemOn(i, index, onlyOne, reversed));
        }
    }

    /// The T of the widget's entity, added to the entity when it has none.
    template <class T>
    static T& GetOrAddComponent(Engine::UIWidget& widget) {
        if (T* found = widget.entity().GetComponent<T>())
            return *found;
        return widget.entity().AddComponent<T>();
    }
};

}  // namespace Korvo

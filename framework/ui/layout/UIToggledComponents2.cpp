/*
 * Hooks the toggle's change event at wake; the handler then reads the toggle's value and sets both
 * lists of objects from it. References whose object is gone are skipped.
 */
#include "framework/ui/layout/UIToggledComponents2.h"

#include "framework/foundation/EntityExtension.h"
#include "platform/widgets/controls/UIToggle.h"

namespace Korvo {

ENGINE_COMPONENT(UIToggledComponents2);

void UIToggledComponents2::Awake() {
    if (auto* toggle = GetComponent<Engine::UIToggle>())
        toggle->onChange.Add(this, &UIToggledComponents2::Toggle);
}

void UIToggledComponents2::Toggle() {
    if (!enabled())
        return;
    // When no toggle is current, as in a direct call, the one on this object supplies the value.
    const Engine::UIToggle* toggle = Engine::UIToggle::current();
    if (toggle == nullptr)
        toggle = GetComponent<Engine::UIToggle>();
    if (toggle == nullptr)
        return;
    const bool v = toggle->value();
    for (const auto& item : activate) {
        if (Engine::Entity* entity = item.Get())
            EntityExtension::ToggleActive(*entity, v);
    }
    for (const auto& item : deactivate) {
        if (Engine::Entity* entity = item.Get())
            EntityExtension::ToggleActive(*entity, !v);
    }
}

}  // namespace Korvo

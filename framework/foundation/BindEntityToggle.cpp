/*
 * Hands each changed flag to the entity's activation, inverting it when `reversed` is set.
 */
#include "framework/foundation/BindEntityToggle.h"

#include "framework/foundation/EntityExtension.h"

namespace Korvo {

ENGINE_COMPONENT(BindEntityToggle);

void BindEntityToggle::OnValueChanged(bool newValue) {
    EntityExtension::ToggleActive(*go, newValue != reversed);
}

}  // namespace Korvo

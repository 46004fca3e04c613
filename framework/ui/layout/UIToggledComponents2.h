#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Entity.h"

namespace Korvo {

/// Switches two lists of objects with the toggle on its own object: `activate` follows the
/// toggle's value and `deactivate` the opposite. Nothing while the component is disabled.
class UIToggledComponents2 : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIToggledComponents2>& fields) {
        fields.Add("activate", &UIToggledComponents2::activate);
        fields.Add("deactivate", &UIToggledComponents2::deactivate);
        fields.Method("Toggle", &UIToggledComponents2::Toggle);
    }

    std::vector<Engine::Ref<Engine::Entity>> activate;
    std::vector<Engine::Ref<Engine::Entity>> deactivate;

    void Toggle();
    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Korvo

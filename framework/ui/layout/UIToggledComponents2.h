#pragma once

#include <vector>

#include "platform/async/Routine.h"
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

/// Lays the kit grid on its own object out when it starts, again at the end of that frame,
/// and then disables itself.
class UIGridReposition : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIGridReposition>& fields) {
        fields.Method("Reposition", &UIGridReposition::Reposition);
    }

    /// Runs the two layouts again.
    void Reposition();
    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    static Engine::Routine DoReposition(Engine::Ref<UIGridReposition> self);
    Engine::Ref<Engine::Component> widGrid;
};

}  // namespace Korvo

#pragma once

#include "platform/async/Routine.h"
#include "platform/scene/Component.h"

namespace Korvo {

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

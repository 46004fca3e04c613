// The toggled object lists and the grid that lays itself out again.
#include "framework/ui/layout/UIToggledComponents2.h"

#include "framework/foundation/EntityExtension.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/widgets/controls/UIToggle.h"
#include "platform/widgets/scroll/UIGrid.h"

namespace Korvo {

ENGINE_COMPONENT(UIToggledComponents2);
ENGINE_COMPONENT(UIGridReposition);

void UIToggledComponents2::Awake() {
    if (auto* toggle = GetComponent<Engine::UIToggle>())
        toggle->onChange.Add(this, &UIToggledComponents2::Toggle);
}

void UIToggledComponents2::Toggle() {
    if (!enabled())
        return;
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

void UIGridReposition::Awake() {
    widGrid = GetComponent<Engine::UIGrid>();
}

void UIGridReposition::Start() {
    Reposition();
}

void UIGridReposition::Reposition() {
    Engine::Scheduler::Start(DoReposition(Engine::Ref<UIGridReposition>(this)), Engine::Ref<Object>(this));
}

Engine::Routine UIGridReposition::DoReposition(Engine::Ref<UIGridReposition> self) {
    for (int pass = 0; pass < 2; ++pass) {
        UIGridReposition* me = self.Get();
        if (me == nullptr)
            co_return;
        if (auto* grid = dynamic_cast<Engine::UIGrid*>(me->widGrid.Get()))
            grid->Reposition();
        if (pass == 0)
            co_await Engine::WaitForEndOfFrame{};
    }
    if (UIGridReposition* me = self.Get())
        me->SetEnabled(false);
}

}  // namespace Korvo

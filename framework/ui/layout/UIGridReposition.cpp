/*
 * Runs the grid's layout twice through a routine, once at once and once at the end of the frame,
 * then switches the component off. Without a grid the layouts are skipped, but the component is
 * still disabled.
 */
#include "framework/ui/layout/UIGridReposition.h"

#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/scroll/UIGrid.h"

namespace Korvo {

ENGINE_COMPONENT(UIGridReposition);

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
        // Looked up anew in each pass, because the component may be destroyed during the wait.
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

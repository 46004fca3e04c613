/*
 * Opens a panel on a click and reports its opening and closing through two delegate lists. The
 * close callback and the delayed open callback share one flag per opening, which tells the later
 * one whether the panel has already gone.
 */
#include "game/screens/widgets/WidgetOpenPanel.h"

#include <memory>

#include "framework/foundation/TaskUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"

namespace Tallyplunk {

ENGINE_COMPONENT(WidgetOpenPanel);

void WidgetOpenPanel::Awake() {
    if (Engine::UIButton* button = btnOpen.Get())
        button->onClick.Add(this, &WidgetOpenPanel::OnClick_Open);
}

bool WidgetOpenPanel::isEnabled() const {
    const Engine::UIButton* button = btnOpen.Get();
    return button != nullptr && button->isEnabled();
}

void WidgetOpenPanel::SetIsEnabled(bool value) {
    if (Engine::UIButton* button = btnOpen.Get())
        button->SetIsEnabled(value);
}

void WidgetOpenPanel::OnClick_Open() {
    Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance();
    if (navigation == nullptr)
        return;
    Korvo::UIPanelController* panel = navigation->PushPanel(panelType, Korvo::PanelBackdropType::None);
    // Without a panel neither list runs for this click.
    if (panel == nullptr)
        return;
    // Each opening has its own flag, so a second opening does not mark the first closed.
    auto closed = std::make_shared<bool>(false);
    // Both callbacks may run after this component is gone, so they test a reference instead of
    // using a bare pointer.
    Engine::Ref<WidgetOpenPanel> self(this);
    panel->onClose.Add(Engine::EventDelegate::Lambda(
                           [self, closed] {
                               *closed = true;
                               if (self)
                                   self->onClosed.Execute();
                           },
                           nullptr, nullptr, true),
                       true);
    // The close callback is already subscribed here, so an empty list skips only the timer.
    if (onOpened.empty())
        return;
    // A panel closed after 0.05 s has set the flag, so this call does nothing at 0.1 s.
    Korvo::TaskUtil::DelayCall(0.1f, Engine::Delegate<void()>::Lambda([self, closed] {
                                   if (self && !*closed)
                                       self->onOpened.Execute();
                               }));
}

}  // namespace Tallyplunk

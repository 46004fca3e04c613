// Buttons that swap child objects with their state, and the button that shows and hides a target.
#include "framework/ui/layout/UIButton2.h"

#include "framework/foundation/EntityExtension.h"
#include "platform/widgets/tween/UITweens.h"

namespace Korvo {

ENGINE_COMPONENT(UIButton2);
ENGINE_COMPONENT(UIButtonWidget);
ENGINE_COMPONENT(UIButtonToggleTarget);

void UIButton2::SetState(State next, bool immediate) {
    // Read before the base call, which may change it. A repeated request for the same state then
    // leaves the children alone.
    const State before = state();
    Engine::UIButton::SetState(next, immediate);
    if (next == before)
        return;
    if (Engine::Entity* normal = normalWidget.Get())
        EntityExtension::ToggleActive(*normal, next != State::Disabled);
    if (Engine::Entity* disabled = disabledWidget.Get())
        EntityExtension::ToggleActive(*disabled, next == State::Disabled);
}

void UIButton2::OnDisable() {
    Engine::UIButton::OnDisable();
    // Only a hover or press is undone; a disabled button keeps its state and its disabled child.
    if (!initialised || (state() != State::Hover && state() != State::Pressed))
        return;
    // Goes through the override, so the child objects follow the state as well.
    SetState(State::Normal, true);
    // A colour change still under way is put straight at the default colour and stopped, so it
    // can't carry on from the old state.
    if (auto* tween = target().GetComponent<Engine::TweenColor>()) {
        tween->SetValue(defaultColor());
        tween->SetEnabled(false);
    }
}

void UIButtonWidget::SetState(State next, bool immediate) {
    Engine::UIButton::SetState(next, immediate);
    // Hides all four before showing one, so an entity that fills several slots still ends up
    // active.
    for (const auto* child : {&normalWidget, &hoverWidget, &pressedWidget, &disabledWidget}) {
        if (Engine::Entity* entity = child->Get())
            entity->SetActive(false);
    }
    const Engine::Ref<Engine::Entity>* shown = nullptr;
    switch (next) {
        case State::Normal:
            shown = &normalWidget;
            break;
        case State::Hover:
            // The fallback tests whether the slot is set: a button without a hover child keeps its
            // normal child visible, and one without either shows nothing.
            shown = hoverWidget ? &hoverWidget : &normalWidget;
            break;
        case State::Pressed:
            shown = pressedWidget ? &pressedWidget : &normalWidget;
            break;
        case State::Disabled:
            shown = disabledWidget ? &disabledWidget : &normalWidget;
            break;
    }
    if (shown != nullptr) {
        if (Engine::Entity* entity = shown->Get())
            entity->SetActive(true);
    }
}

void UIButtonToggleTarget::Start() {
    auto* button = GetComponent<Engine::UIButton>();
    // Both the button and the target have to be there at this moment; a target assigned later gets
    // no click handler.
    if (button != nullptr && target)
        button->onClick.Add(this, &UIButtonToggleTarget::OnClick_Toggle);
}

void UIButtonToggleTarget::OnClick_Toggle() {
    if (Engine::Entity* entity = target.Get())
        entity->SetActive(!entity->activeSelf());
}

}  // namespace Korvo

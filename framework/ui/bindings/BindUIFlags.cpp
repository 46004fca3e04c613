// The three flag bindings: a toggle, a span and a button.
#include "framework/ui/bindings/BindUIButton.h"
#include "framework/ui/bindings/BindUISpan.h"
#include "framework/ui/bindings/BindUIToggle.h"
#include "framework/ui/widgets/WidgetExtension.h"

namespace Korvo {

ENGINE_COMPONENT(BindUIToggle);
ENGINE_COMPONENT(BindUISpan);
ENGINE_COMPONENT(BindUIButton);

void BindUIToggle::OnValueChanged(bool newValue) {
    // Comparing with reversed flips the flag only when reversed is true: true stays true with
    // false, and becomes false with true.
    const bool t = newValue != reversed;
    // A toggle already at the wanted value is not set again.
    if (Engine::UIToggle* target = toggle.Get(); target != nullptr && target->value() != t)
        target->Set(t);
}

void BindUISpan::OnValueChanged(bool newValue) {
    if (UISpan* target = span.Get())
        target->Apply(newValue != reversed);
}

void BindUIButton::OnValueChanged(bool newValue) {
    const bool t = newValue != reversed;
    Engine::UIButton* target = button.Get();
    if (target == nullptr)
        return;
    // toggleEnable changes the button's own state, while toggleActive goes through the widget
    // helper. A controlType outside these two changes nothing.
    switch (controlType) {
        case ControlType::toggleEnable:
            target->SetIsEnabled(t);
            break;
        case ControlType::toggleActive:
            WidgetExtension::ToggleActive(*target, t);
            break;
    }
}

}  // namespace Korvo

#pragma once

#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"

namespace Korvo {

/// A button that shows `normalWidget` in every state but disabled and `disabledWidget`
/// only when disabled; disabling the component drops a hover or press back to normal.
class UIButton2 : public Engine::UIButton {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        Engine::UIButton::Describe(fields);
        fields.Add("normalWidget", &UIButton2::normalWidget);
        fields.Add("disabledWidget", &UIButton2::disabledWidget);
    }

    Engine::Ref<Engine::Entity> normalWidget;
    Engine::Ref<Engine::Entity> disabledWidget;

    void SetState(State state, bool immediate) override;
    void OnDisable() override;
};

/// A button that shows one child object per state: the hover, pressed and disabled
/// children fall back to the normal one when not set.
class UIButtonWidget : public Engine::UIButton {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        Engine::UIButton::Describe(fields);
        fields.Add("normalWidget", &UIButtonWidget::normalWidget);
        fields.Add("hoverWidget", &UIButtonWidget::hoverWidget);
        fields.Add("pressedWidget", &UIButtonWidget::pressedWidget);
        fields.Add("disabledWidget", &UIButtonWidget::disabledWidget);
    }

    Engine::Ref<Engine::Entity> normalWidget;
    Engine::Ref<Engine::Entity> hoverWidget;
    Engine::Ref<Engine::Entity> pressedWidget;
    Engine::Ref<Engine::Entity> disabledWidget;

    void SetState(State state, bool immediate) override;
};

/// Adds a click handler to the button on its own object that flips `target`'s own flag.
class UIButtonToggleTarget : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIButtonToggleTarget>& fields) {
        fields.Add("target", &UIButtonToggleTarget::target);
        fields.Method("OnClick_Toggle", &UIButtonToggleTarget::OnClick_Toggle);
    }

    Engine::Ref<Engine::Entity> target;

    void OnClick_Toggle();
    void Start() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Korvo

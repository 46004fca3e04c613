#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "platform/render/scene/ColorField.h"
#include "platform/scene/Component.h"
#include "platform/widgets/events/EventDelegate.h"
#include "platform/widgets/events/UIEventReceiver.h"

namespace Engine {

/// Tints a target widget by the state of the touch on its own entity: normal, hover
/// (the mouse over it), pressed, disabled. The colour eases over `duration` seconds
/// through the target's colour tween. The entity needs a widget with `raycastTarget`
/// (usually the target itself) to receive touches.
class UIButtonColor : public Component, public IUIEventReceiver {
public:
    enum class State : std::uint8_t { Normal, Hover, Pressed, Disabled };

    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("tweenTarget", &UIButtonColor::tweenTarget);
        fields.Add("hover", &UIButtonColor::hover);
        fields.Add("pressed", &UIButtonColor::pressed);
        fields.Add("disabledColor", &UIButtonColor::disabledColor);
        fields.Add("duration", &UIButtonColor::duration);
    }

    /// The entity whose widget is tinted (and, for buttons, scaled); its own when empty.
    Ref<Entity> tweenTarget;
    Color hover = Color::FromRgba(0xE1C8B4FF);
    Color pressed = Color::FromRgba(0xB79F8CFF);
    Color disabledColor = Color::FromRgba(0x808080FF);
    float duration = 0.2f;

    State state() const { return mState; }
    /// Moves to a state, easing the colour unless `immediate`.
    virtual void SetState(State state, bool immediate);
    /// The target's colour in the normal state (taken when the button wakes).
    Color defaultColor() const { return mDefaultColor; }
    void SetDefaultColor(Color colour);
    /// Whether it reacts to touches now.
    virtual bool isEnabled() const { return IsActiveAndEnabled(); }
    /// The entity it tints.
    Entity& target() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnDragOver(Entity* dragged) override;
    void OnDragOut(Entity* dragged) override;

protected:
    Color ColorOf(State state) const;
    bool initialised = false;

private:
    State mState = State::Normal;
    Color mDefaultColor = Color::White();
};

/// A button: a tinted target that also swaps its sprite by state (when names are given),
/// gives under the finger (its target shrinks to `pressScale` while pressed) and runs
/// `onClick` when tapped while enabled. `isEnabled` off shows the disabled state and
/// ignores taps; the button still takes the touch, so nothing beneath it is tapped.
class UIButton : public UIButtonColor {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UIButtonColor::Describe(fields);
        fields.Add("isEnabled", &UIButton::enabledFlag);
        fields.Add("normalSprite", &UIButton::normalSprite);
        fields.Add("hoverSprite", &UIButton::hoverSprite);
        fields.Add("pressedSprite", &UIButton::pressedSprite);
        fields.Add("disabledSprite", &UIButton::disabledSprite);
        fields.Add("pressScale", &UIButton::pressScale);
        fields.Add("scaleDuration", &UIButton::scaleDuration);
        fields.Add("onClick", &UIButton::onClick);
        fields.Method("SetIsEnabled", &UIButton::SetIsEnabled);
    }

    std::string normalSprite;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    float pressScale = 0.92f;
    float scaleDuration = 0.08f;
    EventDelegateList onClick;

    /// The button whose click list is running, or null.
    static UIButton* current();

    bool isEnabled() const override { return enabledFlag && IsActiveAndEnabled(); }
    void SetIsEnabled(bool value);
    void SetState(State state, bool immediate) override;

    void Awake() override;
    void OnClick() override;
    void OnPress(bool isPressed) override;

private:
    bool enabledFlag = true;
    glm::vec3 defaultScale{1.0f};
};

template <>
struct EnumNames<UIButtonColor::State> {
    static const std::vector<std::pair<std::string_view, UIButtonColor::State>>* Table() {
        static const std::vector<std::pair<std::string_view, UIButtonColor::State>> table = {
            {"Normal", UIButtonColor::State::Normal},
            {"Hover", UIButtonColor::State::Hover},
            {"Pressed", UIButtonColor::State::Pressed},
            {"Disabled", UIButtonColor::State::Disabled}};
        return &table;
    }
};

}  // namespace Engine

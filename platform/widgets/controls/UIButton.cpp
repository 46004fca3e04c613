/*
 * Shows touch states on a target widget through its colour, sprite and scale. Event handlers and
 * the enable hooks choose a state and hand it to the virtual SetState, where the base tints and
 * the button then swaps the sprite. Awake takes the resting look from the target, and initialised
 * keeps the enable hooks from tinting before that.
 */
#include "platform/widgets/controls/UIButton.h"

#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/tween/UITweens.h"
#include "platform/widgets/visual/UISprite.h"

namespace Engine {

ENGINE_COMPONENT(UIButtonColor);
ENGINE_COMPONENT(UIButton);

namespace {

UIButton* clicking = nullptr;

}  // namespace

Entity& UIButtonColor::target() const {
    if (Entity* set = tweenTarget.Get())
        return *set;
    return entity();
}

void UIButtonColor::Awake() {
    if (const UIWidget* widget = target().GetComponent<UIWidget>())
        mDefaultColor = widget->color;
    initialised = true;
}

void UIButtonColor::SetDefaultColor(Color colour) {
    mDefaultColor = colour;
    // Other states do not show the default colour; they pick up the new one on their return to
    // Normal.
    if (mState == State::Normal)
        SetState(State::Normal, true);
}

Color UIButtonColor::ColorOf(State of) const {
    switch (of) {
        case State::Hover:
            return hover;
        case State::Pressed:
            return pressed;
        case State::Disabled:
            return disabledColor;
        case State::Normal:
            break;
    }
    return mDefaultColor;
}

void UIButtonColor::SetState(State next, bool immediate) {
    // Recorded before the widget check, so state() is right even for a target with nothing to
    // tint.
    mState = next;
    Entity& tinted = target();
    UIWidget* widget = tinted.GetComponent<UIWidget>();
    if (widget == nullptr)
        return;
    if (!immediate && duration > 0.0f) {
        TweenColor::Begin(tinted, duration, ColorOf(next));
        return;
    }
    // No tween is added for a jump, so that a button at rest carries no tweener of its own.
    if (TweenColor* running = tinted.GetComponent<TweenColor>())
        running->SetEnabled(false);
    // A colour tween still running would write over this value, hence the stop just before.
    widget->color = ColorOf(next);
}

void UIButtonColor::OnEnable() {
    // Before Awake the default colour is still its initial white, which would be painted over the
    // target's own.
    if (!initialised)
        return;
    SetState(isEnabled() ? State::Normal : State::Disabled, true);
}

void UIButtonColor::OnDisable() {
    if (initialised && (mState == State::Hover || mState == State::Pressed))
        SetState(State::Normal, true);
}

void UIButtonColor::OnHover(bool isOver) {
    // Pressed wins over hover, so a held button keeps its pressed look while the mouse moves.
    if (isEnabled() && mState != State::Pressed)
        SetState(isOver ? State::Hover : State::Normal, false);
}

void UIButtonColor::OnPress(bool isPressed) {
    if (!isEnabled())
        return;
    if (isPressed)
        SetState(State::Pressed, false);
    else
        SetState(UICamera::hoveredObject() == &entity() ? State::Hover : State::Normal, false);
}

void UIButtonColor::OnDragOver(Entity* dragged) {
    // A drag that belongs to another entity changes nothing here. The button's own drag goes to
    // Normal on leaving and back to Pressed on return.
    if (isEnabled() && dragged == &entity())
        SetState(State::Pressed, false);
}

void UIButtonColor::OnDragOut(Entity* dragged) {
    if (isEnabled() && dragged == &entity())
        SetState(State::Normal, false);
}

UIButton* UIButton::current() {
    return clicking;
}

void UIButton::Awake() {
    UIButtonColor::Awake();
    // Presses scale from this resting size: at 2.0 with a pressScale of 0.92 the target shrinks to
    // 1.84.
    defaultScale = target().transform().localScale();
    if (normalSprite.empty())
        if (const UISprite* sprite = target().GetComponent<UISprite>())
            normalSprite = sprite->spriteName;
}

void UIButton::SetIsEnabled(bool value) {
    if (value == enabledFlag)
        return;
    enabledFlag = value;
    // Before Awake only the flag is stored; OnEnable reads it through isEnabled.
    if (initialised)
        SetState(value ? State::Normal : State::Disabled, true);
}

void UIButton::SetState(State next, bool immediate) {
    UIButtonColor::SetState(next, immediate);
    UISprite* sprite = target().GetComponent<UISprite>();
    if (sprite == nullptr)
        return;
    // A state without a sprite name falls back to the normal one, so leaving a named state
    // restores the sprite. If that is empty too, the sprite is left as it is.
    const std::string* name = &normalSprite;
    if (next == State::Hover && !hoverSprite.empty())
        name = &hoverSprite;
    else if (next == State::Pressed && !pressedSprite.empty())
        name = &pressedSprite;
    else if (next == State::Disabled && !disabledSprite.empty())
        name = &disabledSprite;
    if (!name->empty())
        sprite->SetSpriteName(*name);
}

void UIButton::OnPress(bool isPressed) {
    UIButtonColor::OnPress(isPressed);
    // A release always gives the size back, even when the button was disabled meanwhile.
    if (pressScale == 1.0f || (isPressed && !isEnabled()))
        return;
    TweenScale::Begin(target(), scaleDuration, isPressed ? defaultScale * pressScale : defaultScale);
}

void UIButton::OnClick() {
    if (!isEnabled())
        return;
    // Put back afterwards, so a click list that clicks another button still finds itself in
    // current() when the inner one returns.
    UIButton* previous = clicking;
    clicking = this;
    onClick.Execute();
    clicking = previous;
}

}  // namespace Engine

/*
 * Binds the tweener's shaped factor to concrete properties: position, scale, rotation, alpha,
 * colour and size. In each class OnUpdate blends `from` and `to` and passes the result to
 * SetValue, while value() reads the same property back. The Begin functions restart the tweener on
 * the target, capture the present value as `from`, set `to`, and apply the end at once when the
 * duration is 0 or less.
 */
#include "platform/widgets/tween/UITweens.h"

#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIWidget.h"

namespace Engine {

ENGINE_COMPONENT(TweenPosition);
ENGINE_COMPONENT(TweenScale);
ENGINE_COMPONENT(TweenRotation);
ENGINE_COMPONENT(TweenAlpha);
ENGINE_COMPONENT(TweenColor);
ENGINE_COMPONENT(TweenWidth);
ENGINE_COMPONENT(TweenHeight);

namespace {

// The weights sum to 1 even outside the 0 to 1 range: from 10 to 20 at factor 1.1 gives -1 + 22 =
// 21, an overshoot past the end.
template <class V>
V Blend(const V& from, const V& to, float factor) {
    return from * (1.0f - factor) + to * factor;
}

// The order matters: `from` is read before anything is written to the property, and both ends must
// be set before FinishAtOnce samples them.
template <class T, class V>
T& Started(Entity& target, float duration, const V& end) {
    T& tween = UITweener::Begin<T>(target, duration);
    tween.from = tween.value();
    tween.to = end;
    if (duration <= 0.0f)
        tween.FinishAtOnce();
    return tween;
}

}  // namespace

glm::vec3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(glm::vec3 position) {
    Transform& own = transform();
    if (worldSpace) {
        own.SetPosition(position);
        return;
    }
    // MoveRect takes an offset, not a place: with x now at 30 and a wanted x of 50, it is given
    // 20.
    UIRect* rect = GetComponent<UIRect>();
    if (rect != nullptr && rect->isAnchored()) {
        const glm::vec3 now = own.localPosition();
        rect->MoveRect(position.x - now.x, position.y - now.y);
        // MoveRect is given no depth, so z is set separately. The local position is read again
        // here to keep the x and y that the move produced.
        own.SetLocalPosition({own.localPosition().x, own.localPosition().y, position.z});
        return;
    }
    own.SetLocalPosition(position);
}

void TweenPosition::OnUpdate(float factor, bool) {
    SetValue(Blend(from, to, factor));
}

// Does not go through Started because `worldSpace` has to be set before value() is called;
// otherwise `from` could be read in the wrong space.
TweenPosition& TweenPosition::Begin(Entity& target, float duration, glm::vec3 position, bool worldSpace) {
    TweenPosition& tween = UITweener::Begin<TweenPosition>(target, duration);
    tween.worldSpace = worldSpace;
    tween.from = tween.value();
    tween.to = position;
    if (duration <= 0.0f)
        tween.FinishAtOnce();
    return tween;
}

glm::vec3 TweenScale::value() const {
    return transform().localScale();
}

void TweenScale::SetValue(glm::vec3 scale) {
    transform().SetLocalScale(scale);
}

void TweenScale::OnUpdate(float factor, bool) {
    SetValue(Blend(from, to, factor));
}

TweenScale& TweenScale::Begin(Entity& target, float duration, glm::vec3 scale) {
    return Started<TweenScale>(target, duration, scale);
}

glm::vec3 TweenRotation::value() const {
    return transform().localEulerAngles();
}

void TweenRotation::SetValue(glm::vec3 degrees) {
    transform().SetLocalEulerAngles(degrees);
}

// Each angle is blended as a plain number, with no search for the shorter way round: 350 to 10
// passes through 180 at the halfway point.
void TweenRotation::OnUpdate(float factor, bool) {
    SetValue(Blend(from, to, factor));
}

TweenRotation& TweenRotation::Begin(Entity& target, float duration, glm::vec3 degrees) {
    return Started<TweenRotation>(target, duration, degrees);
}

// A rect on the entity itself wins over one found through its children. The lookup is repeated on
// each call, so no pointer is held between frames.
UIRect* TweenAlpha::Target() const {
    if (UIRect* own = GetComponent<UIRect>())
        return own;
    return entity().GetComponentInChildren<UIRect>();
}

// Without a rect this reads as opaque, and SetValue does nothing.
float TweenAlpha::value() const {
    const UIRect* rect = Target();
    return rect != nullptr ? rect->alpha() : 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
    if (UIRect* rect = Target())
        rect->SetAlpha(alpha);
}

void TweenAlpha::OnUpdate(float factor, bool) {
    SetValue(Blend(from, to, factor));
}

TweenAlpha& TweenAlpha::Begin(Entity& target, float duration, float alpha) {
    return Started<TweenAlpha>(target, duration, alpha);
}

Color TweenColor::value() const {
    const UIWidget* widget = GetComponent<UIWidget>();
    return widget != nullptr ? widget->color : Color::White();
}

void TweenColor::SetValue(Color colour) {
    if (UIWidget* widget = GetComponent<UIWidget>())
        widget->color = colour;
}

// Uses the same weights as Blend, applied per channel. Alpha is blended too, and no channel is
// clamped here.
void TweenColor::OnUpdate(float factor, bool) {
    const float keep = 1.0f - factor;
    SetValue({from.r * keep + to.r * factor, from.g * keep + to.g * factor, from.b * keep + to.b * factor,
              from.a * keep + to.a * factor});
}

TweenColor& TweenColor::Begin(Entity& target, float duration, Color colour) {
    return Started<TweenColor>(target, duration, colour);
}

float TweenWidth::value() const {
    const UIWidget* widget = GetComponent<UIWidget>();
    return widget != nullptr ? widget->width : 0.0f;
}

// Passes the widget's present height along, so a width tween and a height tween can run on the
// same widget without undoing each other.
void TweenWidth::SetValue(float width) {
    if (UIWidget* widget = GetComponent<UIWidget>())
        widget->SetDimensions(width, widget->height);
}

void TweenWidth::OnUpdate(float factor, bool) {
    SetValue(Blend(from, to, factor));
}

// The tween is placed on the widget's entity, and value() and SetValue then find the widget
// through that entity.
TweenWidth& TweenWidth::Begin(UIWidget& target, float duration, float width) {
    return Started<TweenWidth>(target.entity(), duration, width);
}

// Reads 0 when the entity has no widget, which then becomes `from` if captured.
float TweenHeight::value() const {
    const UIWidget* widget = GetComponent<UIWidget>();
    return widget != nullptr ? widget->height : 0.0f;
}

void TweenHeight::SetValue(float height) {
    if (UIWidget* widget = GetComponent<UIWidget>())
        widget->SetDimensions(widget->width, height);
}

void TweenHeight::OnUpdate(float factor, bool) {
    SetValue(Blend(from, to, factor));
}

TweenHeight& TweenHeight::Begin(UIWidget& target, float duration, float height) {
    return Started<TweenHeight>(target.entity(), duration, height);
}

}  // namespace Engine

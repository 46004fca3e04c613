/*
 * Keeps a value from 0 to 1 and lays out a foreground and a thumb to match. Awake measures the
 * full length, ShareAt turns a touch into a share of it, and SetValue stores the result, calls the
 * virtual ForceUpdate and runs onChange. The scroll bar overrides that layout to slide a bar of
 * fixed share along the same length.
 */
#include "platform/widgets/controls/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/render/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/visual/UISprite.h"

namespace Engine {

ENGINE_COMPONENT(UIProgressBar);
ENGINE_COMPONENT(UISlider);
ENGINE_COMPONENT(UIScrollBar);

namespace {

UIProgressBar* changing = nullptr;

}  // namespace

UIProgressBar* UIProgressBar::current() {
    return changing;
}

float UIProgressBar::value() const {
    if (numberOfSteps > 1) {
        // The count includes both ends: 5 steps give 0, 0.25, 0.5, 0.75 and 1, so a raw 0.6
        // becomes 2.4, rounds to 2 and shows 0.5.
        const float steps = static_cast<float>(numberOfSteps - 1);
        return std::nearbyint(rawValue * steps) / steps;
    }
    return rawValue;
}

void UIProgressBar::SetValue(float next) {
    next = std::clamp(next, 0.0f, 1.0f);
    // Snapped values are compared, so a drag within one step stores the raw value but neither
    // redraws nor runs onChange.
    const float before = value();
    rawValue = next;
    if (before == value())
        return;
    // Until Awake has measured the bar there is no length to lay out against; Start draws the
    // stored value.
    if (measured)
        ForceUpdate();
    UIProgressBar* previous = changing;
    changing = this;
    onChange.Execute();
    changing = previous;
}

void UIProgressBar::Awake() {
    UIWidget* foreground = foregroundWidget.Get();
    if (foreground == nullptr)
        return;
    // Measured in the foreground's parent space, the one its local position uses. Without a
    // background this must come before the first layout, which resizes the foreground.
    const Transform* space = foreground->transform().parent();
    const UIWidget* background = backgroundWidget.Get();
    const RectF full = background != nullptr ? background->RectIn(space) : foreground->RectIn(space);
    fullOrigin = {full.x, full.y};
    fullSize = {full.w, full.h};
    measured = true;
}

void UIProgressBar::Start() {
    ForceUpdate();
}

void UIProgressBar::PlaceForeground(float start, float share) {
    UIWidget* foreground = foregroundWidget.Get();
    if (foreground == nullptr || !measured)
        return;
    // A fill amount can only express a span that begins at 0; any other span is sized below.
    if (auto* sprite = dynamic_cast<UISprite*>(foreground);
        sprite != nullptr && sprite->type == UISprite::Type::Filled && start == 0.0f) {
        sprite->invert = inverted();
        sprite->SetFillAmount(share);
        return;
    }
    const int axis = horizontal() ? 0 : 1;
    const float full = fullSize[axis];
    const float length = full * share;
    // Inverted bars count from the far end: origin 0, full 200, start 0 and share 0.25 give 150,
    // so the bar covers 150 to 200.
    const float from =
        inverted() ? fullOrigin[axis] + full - (start + share) * full : fullOrigin[axis] + start * full;
    Transform& place = foreground->transform();
    glm::vec3 position = place.localPosition();
    // Dimensions are set before the widget's own scale applies: a length of 50 at scale 2 needs
    // 25. A zero scale counts as 1 to avoid dividing by it.
    const float scale = place.localScale()[axis] != 0.0f ? place.localScale()[axis] : 1.0f;
    // The position is that of the pivot, not the edge: from 150 with length 50 and pivot 0.5 it is
    // 175.
    position[axis] = from + foreground->pivot[axis] * length;
    if (axis == 0)
        foreground->SetDimensions(length / scale, foreground->height);
    else
        foreground->SetDimensions(foreground->width, length / scale);
    place.SetLocalPosition(position);
}

void UIProgressBar::PlaceThumb(float share) {
    Entity* knob = thumb.Get();
    if (knob == nullptr)
        return;
    const UIWidget* along =
        backgroundWidget.Get() != nullptr ? backgroundWidget.Get() : foregroundWidget.Get();
    if (along == nullptr)
        return;
    // Read afresh in the thumb's own parent space, which may differ from the foreground's.
    const RectF r = along->RectIn(knob->transform().parent());
    const float t = inverted() ? 1.0f - share : share;
    glm::vec3 position = knob->transform().localPosition();
    if (horizontal())
        position.x = r.x + r.w * t;
    else
        position.y = r.y + r.h * t;
    knob->transform().SetLocalPosition(position);
}

void UIProgressBar::ForceUpdate() {
    const float shown = value();
    PlaceForeground(0.0f, shown);
    PlaceThumb(shown);
}

float UIProgressBar::ShareAt(glm::vec2 pixel) const {
    const UIWidget* foreground = foregroundWidget.Get();
    if (foreground == nullptr || !measured)
        return value();
    const Camera* eye = UICamera::FindCameraForLayer(entity().layer);
    if (eye == nullptr)
        return value();
    const glm::vec2 world = eye->ScreenToWorldPoint(pixel);
    const Transform* space = foreground->transform().parent();
    const glm::vec3 local = space != nullptr ? space->InverseTransformPoint({world.x, world.y, 0.0f})
                                             : glm::vec3(world.x, world.y, 0.0f);
    const int axis = horizontal() ? 0 : 1;
    // Written as a negation so that NaN is turned away along with zero and negative lengths.
    if (!(fullSize[axis] > 0.0f))
        return value();
    // With origin -100 and size 200, a local -50 gives 0.25, or 0.75 when inverted.
    float t = (local[axis] - fullOrigin[axis]) / fullSize[axis];
    if (inverted())
        t = 1.0f - t;
    return std::clamp(t, 0.0f, 1.0f);
}

void UISlider::OnPress(bool isPressed) {
    if (isPressed && UICamera::currentTouch() != nullptr)
        SetValue(ShareAt(UICamera::currentTouch()->position));
}

// The touch's position is used rather than the delta, so no error builds up over a drag.
void UISlider::OnDrag(glm::vec2) {
    if (UICamera::currentTouch() != nullptr)
        SetValue(ShareAt(UICamera::currentTouch()->position));
}

void UIScrollBar::SetBarSize(float size) {
    size = std::clamp(size, 0.0f, 1.0f);
    if (size != barSize) {
        barSize = size;
        ForceUpdate();
    }
}

void UIScrollBar::ForceUpdate() {
    const float size = std::clamp(barSize, 0.0f, 1.0f);
    // The bar travels over what its size leaves free: size 0.2 at value 0.5 covers 0.4 to 0.6, and
    // value 1 ends exactly at 1.
    PlaceForeground((1.0f - size) * value(), size);
}

void UIScrollBar::Follow() {
    const UITouchState* touch = UICamera::currentTouch();
    if (touch == nullptr)
        return;
    const float size = std::clamp(barSize, 0.0f, 1.0f);
    // A full-length bar has no travel, and the division below would be by zero. Otherwise size 0.2
    // with the finger at 0.6 gives 0.5 / 0.8 = 0.625; SetValue clamps results past the ends.
    if (size >= 1.0f)
        return;
    // The middle of the bar follows the finger.
    SetValue((ShareAt(touch->position) - size * 0.5f) / (1.0f - size));
}

void UIScrollBar::OnPress(bool isPressed) {
    if (isPressed)
        Follow();
}

void UIScrollBar::OnDrag(glm::vec2) {
    Follow();
}

}  // namespace Engine

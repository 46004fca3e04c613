/*
 * Scrolls content by moving the entity's transform and shifting the panel's clip offset the
 * opposite way, so the window stays still while the content passes behind it. Input comes through
 * `UIDragScrollView` to `Press`, `Drag` and `Scroll`, which move the view or feed `momentum`;
 * `LateUpdate` spends that momentum once the press ends. `SpringPanel` pulls the same view towards
 * a fixed local position, so an accepted press or wheel push disables it first. Scroll bars both
 * follow the content and drive it.
 */
#include "platform/widgets/scroll/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/render/scene/Camera.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UICamera.h"

namespace Engine {

ENGINE_COMPONENT(UIScrollView);
ENGINE_COMPONENT(UIDragScrollView);
ENGINE_COMPONENT(SpringPanel);

namespace {

/// The share of the way a spring of `strength` closes in `seconds`, stepped per millisecond
/// so that it is the same at any frame rate.
float SpringLerp(float strength, float seconds) {
    // Caps a long frame at one second. Strength 13 over 0.016 seconds gives 16 steps and 1 -
    // 0.987^16, about 0.19 of the way.
    seconds = std::min(seconds, 1.0f);
    const int steps = static_cast<int>(std::nearbyint(seconds * 1000.0f));
    return 1.0f - std::pow(1.0f - 0.001f * strength, static_cast<float>(steps));
}

/// Lets a velocity die away over `seconds` and gives the distance it covers meanwhile.
glm::vec3 SpringDampen(glm::vec3& velocity, float strength, float seconds) {
    seconds = std::min(seconds, 1.0f);
    const float factor = 1.0f - strength * 0.001f;
    const int steps = static_cast<int>(std::nearbyint(seconds * 1000.0f));
    const float total = std::pow(factor, static_cast<float>(steps));
    // Integrates the decaying velocity over the steps: (factor^steps - 1) / ln(factor). With
    // strength 9, 16 steps take a velocity of 10 down to about 8.65 and cover about 149, or 8.9
    // after the 0.06 scale. A strength of 0 would divide zero by zero.
    const glm::vec3 covered = velocity * ((total - 1.0f) / std::log(factor));
    velocity *= total;
    return covered * 0.06f;
}

// Its value is never read: its address and the one after it are the keys of the vertical and
// horizontal bar callbacks.
const int scrollBarKey = 0;

}  // namespace

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

// Measured in this transform's space from the enabled widgets and worked out anew on each call, so
// changes to the children count at once.
RectF UIScrollView::bounds() const {
    BoundsF bounds;
    for (const UIWidget* widget : entity().GetComponentsInChildren<UIWidget>()) {
        if (widget->enabled())
            bounds.Add(widget->RectIn(&transform()));
    }
    return bounds.rect();
}

bool UIScrollView::shouldMove() const {
    const UIPanel* window = panel();
    if (window == nullptr)
        return false;
    const RectF content = bounds();
    const RectF view = window->LocalRect();
    // The half unit of slack keeps rounding from making content that just fits scrollable.
    return (canMoveHorizontally() && content.w > view.w + 0.5f) ||
           (canMoveVertically() && content.h > view.h + 0.5f);
}

glm::vec2 UIScrollView::ConstrainOffset() const {
    const UIPanel* window = panel();
    if (window == nullptr)
        return {0.0f, 0.0f};
    const RectF content = bounds();
    if (content.w <= 0.0f && content.h <= 0.0f)
        return {0.0f, 0.0f};
    glm::vec2 offset =
        window->CalculateConstrainOffset({content.x, content.y}, {content.Right(), content.Bottom()});
    if (!canMoveHorizontally())
        offset.x = 0.0f;
    if (!canMoveVertically())
        offset.y = 0.0f;
    return offset;
}

void UIScrollView::MoveRelative(glm::vec3 offset) {
    Transform& own = transform();
    own.SetLocalPosition(own.localPosition() + offset);
    if (UIPanel* window = panel())
        window->SetClipOffset(window->clipOffset - glm::vec2(offset.x, offset.y));
    UpdateScrollbars();
}

void UIScrollView::MoveAbsolute(glm::vec3 offset) {
    const Transform* parent = transform().parent();
    if (parent == nullptr) {
        MoveRelative(offset);
        return;
    }
    // Subtracting the transformed origin drops the parent's translation and leaves its rotation
    // and scale: under a parent scaled by 2, a world offset of 10 becomes 5.
    MoveRelative(parent->InverseTransformPoint(offset) - parent->InverseTransformPoint(glm::vec3(0.0f)));
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    glm::vec2 c = ConstrainOffset();
    if (!horizontal)
        c.x = 0.0f;
    if (!vertical)
        c.y = 0.0f;
    // Compares a squared length, so corrections of up to about 0.32 units are ignored.
    if (c.x * c.x + c.y * c.y <= 0.1f)
        return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        SpringPanel::Begin(entity(), transform().localPosition() + glm::vec3(c, 0.0f), 13.0f);
    } else {
        MoveRelative({c, 0.0f});
        momentum = glm::vec3(0.0f);
    }
    return true;
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    UIPanel* window = panel();
    if (window == nullptr)
        return;
    const RectF content = bounds();
    const glm::vec4 clip = window->finalClipRegion();
    const float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
    // These are the clip centres at either end of the travel. Content from -1000 to 0 in a window
    // 400 high gives a top of -200 and a bottom of -800; `y` 0.5 asks for -500, so from a clip
    // centre of -200 the content moves up by 300.
    const float left = content.x + hx, right = content.Right() - hx;
    const float bottom = content.y + hy, top = content.Bottom() - hy;
    glm::vec3 offset{0.0f};
    if (canMoveHorizontally() && content.w > 0.0f)
        offset.x = clip.x - (left + (right - left) * std::clamp(x, 0.0f, 1.0f));
    if (canMoveVertically() && content.h > 0.0f)
        offset.y = clip.y - (top + (bottom - top) * std::clamp(y, 0.0f, 1.0f));
    Transform& own = transform();
    own.SetLocalPosition(own.localPosition() + offset);
    window->SetClipOffset(window->clipOffset - glm::vec2(offset.x, offset.y));
    if (updateScrollbars)
        UpdateScrollbars();
}

void UIScrollView::ResetPosition() {
    // The pivot counts y from the bottom and the drag amount from the top, so a pivot of (0, 1)
    // becomes (0, 0), the top left.
    SetDragAmount(contentPivot.x, 1.0f - contentPivot.y, false);
    UpdateScrollbars();
}

void UIScrollView::UpdateScrollbars() {
    const UIPanel* window = panel();
    if (window == nullptr)
        return;
    const RectF content = bounds();
    const RectF view = window->LocalRect();
    auto update = [](UIScrollBar* bar, float contentMin, float contentSize, float viewMin, float viewSize,
                     bool fromTop) {
        if (bar == nullptr)
            return;
        // Content that fits has no travel, and the division below needs a positive one.
        if (contentSize <= viewSize || contentSize <= 0.0f) {
            bar->SetBarSize(1.0f);
            return;
        }
        bar->SetBarSize(viewSize / contentSize);
        // Y grows upwards, so the vertical bar measures from the top edges. Content of 1000 in a
        // view of 400, moved 300 from its start, gives a size of 0.4 and a value of 300 / 600 =
        // 0.5.
        const float travelled =
            fromTop ? (contentMin + contentSize) - (viewMin + viewSize) : viewMin - contentMin;
        // Silence the bar's own change list while following the content.
        EventDelegateList kept = std::move(bar->onChange);
        // A moved-from list may still hold entries, so an empty one is assigned explicitly before
        // the value changes.
        bar->onChange = EventDelegateList();
        bar->SetValue(travelled / (contentSize - viewSize));
        bar->onChange = std::move(kept);
    };
    update(horizontalScrollBar.Get(), content.x, content.w, view.x, view.w, false);
    update(verticalScrollBar.Get(), content.y, content.h, view.y, view.h, true);
}

void UIScrollView::DisableSpring() {
    if (SpringPanel* spring = GetComponent<SpringPanel>())
        spring->SetEnabled(false);
}

// Gives the point in the space `localPosition` uses. Without a camera both points of a drag are
// zero, so it moves nothing.
glm::vec3 UIScrollView::ToParentLocal(glm::vec2 pixel) const {
    const Camera* eye = UICamera::FindCameraForLayer(entity().layer);
    if (eye == nullptr)
        return glm::vec3(0.0f);
    const glm::vec2 world = eye->ScreenToWorldPoint(pixel);
    const Transform* parent = transform().parent();
    return parent != nullptr ? parent->InverseTransformPoint({world.x, world.y, 0.0f})
                             : glm::vec3(world.x, world.y, 0.0f);
}

void UIScrollView::Press(bool down) {
    if (down) {
        // A press refused here leaves `pressed` unset, so the drags and release that follow are
        // ignored too.
        if (disableDragIfFits && !shouldMove())
            return;
        pressed = true;
        momentum = glm::vec3(0.0f);
        DisableSpring();
        return;
    }
    if (!pressed)
        return;
    pressed = false;
    if (dragging) {
        dragging = false;
        if (restrictWithinPanel)
            RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
        // Runs after the bounds check, so a listener that begins its own spring, as
        // `UICenterOnChild` does, replaces the target set there.
        onDragFinished.Execute();
    }
}

void UIScrollView::Drag(glm::vec2 pixelDelta) {
    const UITouchState* touch = UICamera::currentTouch();
    if (!pressed || touch == nullptr)
        return;
    if (!dragging) {
        dragging = true;
        onDragStarted.Execute();
    }
    glm::vec3 offset = ToParentLocal(touch->position) - ToParentLocal(touch->position - pixelDelta);
    offset.z = 0.0f;
    if (!canMoveHorizontally())
        offset.x = 0.0f;
    if (!canMoveVertically())
        offset.y = 0.0f;
    // Past the bounds the content follows the finger at half speed, then springs back.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring &&
        ConstrainOffset() != glm::vec2(0.0f))
        offset *= 0.5f;
    // Works out to adding 0.67 * 0.01 * `momentumAmount` * offset: with an amount of 35, a move of
    // 10 adds about 2.3.
    momentum = momentum + (momentum + offset * (0.01f * momentumAmount) - momentum) * 0.67f;
    MoveRelative(offset);
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void UIScrollView::Scroll(float delta) {
    if (disableDragIfFits && !shouldMove())
        return;
    DisableSpring();
    // The wheel only adds momentum: a delta of 1 with a factor of 0.25 pushes by 10. When both
    // axes can move, the vertical one takes it.
    const float push = delta * scrollWheelFactor * 40.0f;
    if (canMoveVertically())
        momentum.y -= push;
    else
        momentum.x += push;
}

void UIScrollView::Start() {
    // The callbacks pass false so that the bar is not written back to while it reports its value.
    if (UIScrollBar* bar = verticalScrollBar.Get())
        bar->onChange.Add(EventDelegate::Lambda([this, bar] { SetDragAmount(0.0f, bar->value(), false); },
                                                this, &scrollBarKey));
    if (UIScrollBar* bar = horizontalScrollBar.Get())
        bar->onChange.Add(EventDelegate::Lambda([this, bar] { SetDragAmount(bar->value(), 0.0f, false); },
                                                this, &scrollBarKey + 1));
    UpdateScrollbars();
}

void UIScrollView::LateUpdate() {
    if (pressed)
        return;
    const float seconds = Time::unscaledDeltaTime();
    if (glm::length(momentum) > 0.0001f) {
        glm::vec3 offset = SpringDampen(momentum, 9.0f, seconds);
        if (!canMoveHorizontally())
            offset.x = 0.0f;
        if (!canMoveVertically())
            offset.y = 0.0f;
        MoveRelative(offset);
        if (restrictWithinPanel && ConstrainOffset() != glm::vec2(0.0f)) {
            if (dragEffect == DragEffect::MomentumAndSpring) {
                RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
                // The spring takes over from here; leftover momentum would push against it and
                // begin it again on later frames.
                momentum = glm::vec3(0.0f);
            } else {
                RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
            }
        }
        moving = true;
        onMomentumMove.Execute();
        return;
    }
    const SpringPanel* spring = GetComponent<SpringPanel>();
    // Only the momentum branch sets `moving`, so the stop is reported once, after both the
    // momentum and any spring have ended.
    if (moving && (spring == nullptr || !spring->enabled())) {
        moving = false;
        onStoppedMoving.Execute();
    }
}

// An explicitly set view wins; otherwise each event searches the parents again, so a reparented
// entity finds its new view.
UIScrollView* UIDragScrollView::Target() {
    if (UIScrollView* set = scrollView.Get())
        return set;
    return entity().GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* view = Target())
        view->Press(pressed);
}

void UIDragScrollView::OnDrag(glm::vec2 delta) {
    if (UIScrollView* view = Target())
        view->Drag(delta);
}

void UIDragScrollView::OnScroll(float delta) {
    if (UIScrollView* view = Target())
        view->Scroll(delta);
}

SpringPanel& SpringPanel::Begin(Entity& entity, glm::vec3 position, float strength) {
    SpringPanel* spring = entity.GetComponent<SpringPanel>();
    if (spring == nullptr)
        spring = &entity.AddComponent<SpringPanel>();
    spring->target = position;
    spring->strength = strength;
    // The entity's spring is reused, so callbacks from the previous move are dropped here; a
    // caller adds its own to the returned spring afterwards.
    spring->onFinished.Clear();
    spring->SetEnabled(true);
    return *spring;
}

void SpringPanel::Update() {
    Transform& own = transform();
    const glm::vec3 before = own.localPosition();
    glm::vec3 after = before + (target - before) * SpringLerp(strength, Time::unscaledDeltaTime());
    const glm::vec3 left = target - after;
    // Within 0.1 units (0.01 squared) the rest is closed in one step, since the easing alone would
    // only approach the target.
    const bool arrived = glm::dot(left, left) < 0.01f;
    if (arrived)
        after = target;
    // Going through the view keeps its clip offset and scroll bars in step.
    if (UIScrollView* view = GetComponent<UIScrollView>())
        view->MoveRelative(after - before);
    else
        own.SetLocalPosition(after);
    if (arrived) {
        // Disabled before the callbacks run, so one that enables the spring again is not undone.
        SetEnabled(false);
        onFinished.Execute();
    }
}

}  // namespace Engine

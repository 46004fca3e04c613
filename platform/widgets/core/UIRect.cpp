/*
 * Places UI rects by their anchors and answers where a rect lies and which rect, panel or root is
 * above it. UpdateAnchors works in the parent's local space: it reads the current sides, lets
 * SideValue replace those whose anchors resolve, and passes the result to the virtual SetSides,
 * which applies it. OnEnable, OnInit or LateUpdate start this, depending on updateAnchors. Extents
 * are measured through world corners, so rects under different parents can be compared.
 */
#include "platform/widgets/core/UIRect.h"

#include <algorithm>

#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"

namespace Engine {

float UIRect::finalAlpha() const {
    const UIRect* above = parentRect();
    // Recomputed up the whole chain on each call, with nothing cached: a rect at 0.5 under a panel
    // at 0.5 gives 0.25.
    return alpha() * (above != nullptr ? above->finalAlpha() : 1.0f);
}

std::array<glm::vec3, 4> UIRect::WorldCorners() const {
    const RectF r = LocalRect();
    const Transform& own = transform();
    // With y up, RectF's Bottom(), the far end of y, is the top side here.
    return {own.TransformPoint({r.x, r.y, 0.0f}), own.TransformPoint({r.x, r.Bottom(), 0.0f}),
            own.TransformPoint({r.Right(), r.Bottom(), 0.0f}), own.TransformPoint({r.Right(), r.y, 0.0f})};
}

RectF UIRect::RectIn(const Transform* space) const {
    BoundsF bounds;
    for (const glm::vec3& world : WorldCorners()) {
        // A null space means world space, which suits rects whose transform has no parent. A
        // rotated rect yields its larger bounding box.
        const glm::vec3 p = space != nullptr ? space->InverseTransformPoint(world) : world;
        bounds.Add(p.x, p.y);
    }
    return bounds.rect();
}

RectF UIRect::SidesInParent() const {
    return RectIn(transform().parent());
}

glm::vec2 UIRect::SizeInParent() const {
    const RectF sides = SidesInParent();
    return {sides.w, sides.h};
}

UIRect* UIRect::parentRect() const {
    // Starts above the own entity, unlike panel() and root(), so a panel on the same entity does
    // not count as the parent.
    for (Entity* at = entity().parent(); at != nullptr; at = at->parent()) {
        if (UIRect* found = ComponentLookup::Find<UIRect>(*at))
            return found;
    }
    return nullptr;
}

UIPanel* UIRect::panel() const {
    for (const Entity* at = &entity(); at != nullptr; at = at->parent()) {
        if (UIPanel* found = ComponentLookup::Find<UIPanel>(*at))
            return found;
    }
    return nullptr;
}

UIRoot* UIRect::root() const {
    for (const Entity* at = &entity(); at != nullptr; at = at->parent()) {
        if (UIRoot* found = ComponentLookup::Find<UIRoot>(*at))
            return found;
    }
    return nullptr;
}

void UIRect::SetAnchor(Entity* target, float left, float bottom, float right, float top) {
    auto set = [target](UIAnchor& anchor, float relative, float absolute) {
        // The offsets are added, not inset: against a target from 0 to 400, a right offset of -20
        // puts that side at 380.
        anchor.target = Ref<Entity>(target);
        anchor.toParent = target == nullptr;
        anchor.relative = relative;
        anchor.absolute = absolute;
    };
    set(leftAnchor, 0.0f, left);
    set(bottomAnchor, 0.0f, bottom);
    set(rightAnchor, 1.0f, right);
    set(topAnchor, 1.0f, top);
    UpdateAnchors();
}

void UIRect::ClearAnchors() {
    leftAnchor = rightAnchor = bottomAnchor = topAnchor = UIAnchor{};
}

void UIRect::MoveRect(float dx, float dy) {
    Transform& own = transform();
    own.SetLocalPosition(own.localPosition() + glm::vec3(dx, dy, 0.0f));
    // Without shifting the offsets too, the next UpdateAnchors would pull the rect back to its old
    // place.
    for (UIAnchor* side : {&leftAnchor, &rightAnchor})
        if (side->IsActive())
            side->absolute += dx;
    for (UIAnchor* side : {&bottomAnchor, &topAnchor})
        if (side->IsActive())
            side->absolute += dy;
}

// On false, value is left untouched, and UpdateAnchors relies on this to keep the current side.
bool UIRect::SideValue(const UIAnchor& anchor, bool horizontal, float& value) const {
    if (!anchor.IsActive())
        return false;
    const Transform* space = transform().parent();
    RectF extent;
    // An assigned target wins over toParent. If it no longer resolves, the side counts as free and
    // does not fall back to the parent.
    if (anchor.toParent && !anchor.target.WasAssigned()) {
        const UIRect* above = parentRect();
        if (above == nullptr)
            return false;
        extent = above->RectIn(space);
    } else {
        Entity* target = anchor.target.Get();
        if (target == nullptr)
            return false;
        if (const UIRect* rect = target->GetComponent<UIRect>()) {
            extent = rect->RectIn(space);
        } else {
            const glm::vec3 world = target->transform().position();
            const glm::vec3 p = space != nullptr ? space->InverseTransformPoint(world) : world;
            // A target without a rect is a point, so relative has no effect on it.
            extent = {p.x, p.y, 0.0f, 0.0f};
        }
    }
    value = horizontal ? extent.x + extent.w * anchor.relative + anchor.absolute
                       : extent.y + extent.h * anchor.relative + anchor.absolute;
    return true;
}

void UIRect::UpdateAnchors() {
    if (!isAnchored())
        return;
    const RectF now = SidesInParent();
    // Size is taken before anything moves. With only the left side resolved at 40 and a width of
    // 100, the right side becomes 140.
    const glm::vec2 size = SizeInParent();
    float left = now.x, right = now.Right(), bottom = now.y, top = now.Bottom();
    const bool hasLeft = SideValue(leftAnchor, true, left);
    const bool hasRight = SideValue(rightAnchor, true, right);
    const bool hasBottom = SideValue(bottomAnchor, false, bottom);
    const bool hasTop = SideValue(topAnchor, false, top);
    // One side anchored keeps the size and moves the rect with that side.
    if (hasLeft && !hasRight)
        right = left + size.x;
    if (hasRight && !hasLeft)
        left = right - size.x;
    if (hasBottom && !hasTop)
        top = bottom + size.y;
    if (hasTop && !hasBottom)
        bottom = top - size.y;
    // The flags leave an axis without a resolved anchor as it is.
    SetSides(left, bottom, right, top, hasLeft || hasRight, hasBottom || hasTop);
}

void UIRect::SetSides(float left, float bottom, float, float, bool horizontal, bool vertical) {
    const RectF now = SidesInParent();
    Transform& own = transform();
    glm::vec3 position = own.localPosition();
    if (horizontal)
        position.x += left - now.x;
    if (vertical)
        position.y += bottom - now.y;
    own.SetLocalPosition(position);
}

void UIRect::OnEnable() {
    // Rects draw and take touches through the camera that sees their root's layer.
    if (const UIRoot* top = root())
        entity().layer = top->entity().layer;
    Renderer::OnEnable();
    // OnUpdate rects are also placed here, ahead of their first LateUpdate.
    if (updateAnchors == AnchorUpdate::OnEnable || updateAnchors == AnchorUpdate::OnUpdate)
        UpdateAnchors();
}

void UIRect::Start() {
    OnInit();
}

void UIRect::OnInit() {
    if (updateAnchors == AnchorUpdate::OnStart)
        UpdateAnchors();
}

void UIRect::LateUpdate() {
    if (updateAnchors == AnchorUpdate::OnUpdate)
        UpdateAnchors();
}

}  // namespace Engine

/*
 * Lays out, hit-tests and draws a widget's rectangle. Layout comes in through `SetSides`, which
 * turns sides into a size and a local position. `Draw` gathers the transform, sort key, clips and
 * colour into one `UIDrawContext` for the subclass's `DrawWidget`; a panel, when there is one,
 * supplies the key and the clips.
 */
#include "platform/widgets/core/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"

namespace Engine {

ENGINE_COMPONENT(UIWidget);

void UIWidget::SetDimensions(float w, float h) {
    if (w != width || h != height) {
        width = w;
        height = h;
        MarkAsChanged();
    }
}

// Sides are in the parent's units, the size in the widget's own: with scale 2 and pivot 0.5, sides
// 10 and 110 give width 50 and position 60. An axis with scale 0 is left alone, since its size
// would need a division by zero.
void UIWidget::SetSides(float left, float bottom, float right, float top, bool horizontal, bool vertical) {
    Transform& own = transform();
    const glm::vec3 scale = own.localScale();
    glm::vec3 position = own.localPosition();
    float w = width, h = height;
    // Sizes that differ only by rounding keep their value, so that layout never drifts.
    if (horizontal && scale.x != 0.0f) {
        if (std::fabs((right - left) / scale.x - width) > 1e-3f)
            w = (right - left) / scale.x;
        position.x = left + pivot.x * (right - left);
    }
    if (vertical && scale.y != 0.0f) {
        if (std::fabs((top - bottom) / scale.y - height) > 1e-3f)
            h = (top - bottom) / scale.y;
        position.y = bottom + pivot.y * (top - bottom);
    }
    SetDimensions(w, h);
    if (position != own.localPosition())
        own.SetLocalPosition(position);
}

glm::vec2 UIWidget::SizeInParent() const {
    const glm::vec3 scale = transform().localScale();
    return {width * scale.x, height * scale.y};
}

// A 200 × 50 rect grows by 20 on each side, to 240 × 90. Without a positive width and height the
// result is an empty rect.
RectF UIWidget::WorldBounds() const {
    BoundsF bounds;
    for (const glm::vec3& corner : WorldCorners())
        bounds.Add(corner.x, corner.y);
    const RectF r = bounds.rect();
    if (!(r.w > 0.0f) || !(r.h > 0.0f))
        return {};
    const float grow = std::max(r.w, r.h) * 0.1f;
    return {r.x - grow, r.y - grow, r.w + 2.0f * grow, r.h + 2.0f * grow};
}

bool UIWidget::HitTest(glm::vec3 world) const {
    const glm::vec3 local = transform().InverseTransformPoint(world);
    const RectF r = LocalRect();
    if (!(local.x >= r.x && local.x <= r.Right() && local.y >= r.y && local.y <= r.Bottom()))
        return false;
    // The walk starts at the widget's own entity and climbs to the top, so the point must pass
    // every panel on the way, nested ones included.
    for (const Entity* at = &entity(); at != nullptr; at = at->parent()) {
        const UIPanel* clipping = ComponentLookup::Find<UIPanel>(*at);
        if (clipping != nullptr && !clipping->IsVisible(world))
            return false;
    }
    return true;
}

void UIWidget::OnFill(UIGeometry&) {}

void UIWidget::Draw(RenderPass& pass) {
    const float shown = finalAlpha();
    if (!(shown > 0.001f))
        return;
    UIPanel* owner = panel();
    if (owner != nullptr && !owner->IsActiveAndEnabled())
        return;
    // Local to world applies first, then world to output. The length of (c, d) is one vertical
    // local unit in pixels, whatever the rotation.
    const Affine2D toOutput = pass.worldToOutput.After(PlanarOf(transform().LocalToWorld()));
    RectI clipRect;
    UIDrawContext context{pass, toOutput, std::hypot(toOutput.c, toOutput.d), {}, pass.clip, color,
                          {},   false};
    context.colour.a = shown;
    if (owner != nullptr) {
        context.key = owner->KeyForWidget(pass, depth);
        // `clip` points at the local `clipRect`, so it holds only while `DrawWidget` runs.
        if (owner->ClipInOutput(pass, clipRect))
            context.clip = &clipRect;
        context.soft = owner->SoftClipInOutput(pass, context.softClip);
    } else {
        context.key = KeyFor(pass);
        context.key.order = depth;
    }
    if (!(context.pixelScale > 0.0f))
        return;
    lastQueue = context.key.queue;
    DrawWidget(context);
}

}  // namespace Engine

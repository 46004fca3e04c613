/*
 * Gives a group of widgets its clip region, sort key and content limits. The region is stored as a
 * base plus clipOffset and joined in finalClipRegion, so a scroll can slide it without touching
 * the base. LocalRect builds on that and feeds the hit test, the view size, the constraining and,
 * through the inherited WorldCorners, the clips in output pixels. Those clips walk up the entity's
 * parents: the sharp one intersects the clipping panels it meets, the soft one looks at the
 * nearest only.
 */
#include "platform/widgets/core/UIPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIRoot.h"

namespace Engine {

ENGINE_COMPONENT(UIPanel);

void UIPanel::SetClipOffset(glm::vec2 offset) {
    if (offset == clipOffset)
        return;
    clipOffset = offset;
    if (onClipMove) {
        // Runs a copy, so a handler that replaces or clears onClipMove does not destroy the
        // delegate being executed. The offset is already stored, so the handler sees the new
        // region.
        auto call = onClipMove;
        call();
    }
}

glm::vec4 UIPanel::finalClipRegion() const {
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z,
            baseClipRegion.w};
}

RectF UIPanel::LocalRect() const {
    // ConstrainButDontClip also takes this branch, although clips() is false for it. A centre of 0
    // and a width of 300 give x = -150.
    if (clipping != Clipping::None) {
        const glm::vec4 r = finalClipRegion();
        return {r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.z, r.w};
    }
    if (const UIRoot* top = root(); top != nullptr && &top->entity() != &entity())
        return top->RectIn(&transform());
    // A root on the panel's own entity shares its transform, so its rect needs no conversion.
    if (const UIRoot* own = entity().GetComponent<UIRoot>())
        return own->LocalRect();
    return {};
}

glm::vec2 UIPanel::GetViewSize() const {
    const RectF r = LocalRect();
    return {r.w, r.h};
}

bool UIPanel::IsVisible(glm::vec3 world) const {
    if (!clips())
        return true;
    const glm::vec3 local = transform().InverseTransformPoint(world);
    const RectF r = LocalRect();
    return local.x >= r.x && local.x <= r.Right() && local.y >= r.y && local.y <= r.Bottom();
}

namespace {

// A clipping panel's area in output pixels (rows downwards): the bounds of its corners.
RectF OutputBounds(const UIPanel& clipping, const RenderPass& pass) {
    BoundsF bounds;
    for (const glm::vec3& corner : clipping.WorldCorners()) {
        float x = 0.0f, y = 0.0f;
        pass.worldToOutput.Apply(corner.x, corner.y, x, y);
        bounds.Add(x, y);
    }
    return bounds.rect();
}

}  // namespace

bool UIPanel::ClipInOutput(const RenderPass& pass, RectI& out) const {
    bool any = false;
    float left = -1e30f, top = -1e30f, right = 1e30f, bottom = 1e30f;
    for (const Entity* at = &entity(); at != nullptr; at = at->parent()) {
        const UIPanel* clipping = ComponentLookup::Find<UIPanel>(*at);
        if (clipping == nullptr || !clipping->clips())
            continue;
        const RectF area = OutputBounds(*clipping, pass);
        const float l = area.x, t = area.y, r = area.Right(), b = area.Bottom();
        left = std::max(left, l);
        right = std::min(right, r);
        top = std::max(top, t);
        bottom = std::min(bottom, b);
        any = true;
    }
    if (!any)
        return false;
    // The pass's clip only narrows a panel's clip. Without a clipping panel the method has already
    // returned false, even if the pass has one.
    if (pass.clip != nullptr) {
        left = std::max(left, static_cast<float>(pass.clip->x));
        top = std::max(top, static_cast<float>(pass.clip->y));
        right = std::min(right, static_cast<float>(pass.clip->Right()));
        bottom = std::min(bottom, static_cast<float>(pass.clip->Bottom()));
    }
    // Far off-screen regions stay within the range of whole pixels.
    auto pixel = [](float value) { return static_cast<int>(std::nearbyint(std::clamp(value, -1e7f, 1e7f))); };
    out.x = pixel(left);
    out.y = pixel(top);
    // Clips that do not overlap leave right below left, for example 150 and 200. The width then
    // becomes 0 and the result is still true: an empty clip, not an absent one.
    out.w = std::max(0, pixel(right) - out.x);
    out.h = std::max(0, pixel(bottom) - out.y);
    return true;
}

bool UIPanel::SoftClipInOutput(const RenderPass& pass, UISoftClip& out) const {
    for (const Entity* at = &entity(); at != nullptr; at = at->parent()) {
        const UIPanel* clipping = ComponentLookup::Find<UIPanel>(*at);
        if (clipping == nullptr || !clipping->clips())
            continue;
        // The nearest clipping panel decides. If its edges are sharp the search ends here, and a
        // soft panel further up adds no fade.
        if (!(clipping->clipSoftness.x > 0.0f) && !(clipping->clipSoftness.y > 0.0f))
            return false;
        const RectF area = OutputBounds(*clipping, pass);
        const float l = area.x, t = area.y, r = area.Right(), b = area.Bottom();
        const glm::vec4 region = clipping->finalClipRegion();
        out.rect = {l, t, r - l, b - t};
        // Converts softness from local units to pixels by the region's scale in the output: 10
        // units in a region 300 wide that covers 600 pixels give a band of 20. An empty region
        // gets no band, which avoids dividing by zero.
        out.band = {region.z > 0.0f ? std::max(0.0f, clipping->clipSoftness.x) * (r - l) / region.z : 0.0f,
                    region.w > 0.0f ? std::max(0.0f, clipping->clipSoftness.y) * (b - t) / region.w : 0.0f};
        return out.IsSoft();
    }
    return false;
}

SortKey UIPanel::KeyForWidget(const RenderPass& pass, int widgetDepth) {
    SortKey key = KeyFor(pass);
    key.groupOrder = sortingOrder;
    // The bias keeps the order of negative depths when the depth is read unsigned.
    key.group = static_cast<std::uint32_t>(depth) ^ 0x80000000u;
    key.order = widgetDepth;
    key.queue = RenderQueue();
    return key;
}

glm::vec2 UIPanel::CalculateConstrainOffset(glm::vec2 min, glm::vec2 max) const {
    const RectF r = LocalRect();
    // Each axis is solved alone. In a view from 100 to 400, content from 50 to 150 moves by 50 to
    // get inside, while content from 150 to 650 moves by -50 to close the gap at the low end.
    auto axis = [](float contentMin, float contentMax, float viewMin, float viewMax) {
        const float content = contentMax - contentMin;
        const float view = viewMax - viewMin;
        if (content > view) {
            // Larger than the view: it must cover it.
            if (contentMin > viewMin)
                return viewMin - contentMin;
            if (contentMax < viewMax)
                return viewMax - contentMax;
            return 0.0f;
        }
        if (contentMin < viewMin)
            return viewMin - contentMin;
        if (contentMax > viewMax)
            return viewMax - contentMax;
        return 0.0f;
    };
    return {axis(min.x, max.x, r.x, r.Right()), axis(min.y, max.y, r.y, r.Bottom())};
}

void UIPanel::SetSides(float left, float bottom, float right, float top, bool horizontal, bool vertical) {
    if (clipping == Clipping::None) {
        UIRect::SetSides(left, bottom, right, top, horizontal, vertical);
        return;
    }
    // An anchored clipping panel keeps its place and moves its region instead.
    const Transform& own = transform();
    const glm::vec3 position = own.localPosition();
    const glm::vec3 scale = own.localScale();
    if (horizontal && scale.x != 0.0f) {
        baseClipRegion.z = (right - left) / scale.x;
        // The sides are in the parent's space, so position and scale are undone first. The offset
        // is subtracted because finalClipRegion adds it back: sides 100 and 300 with position 50,
        // scale 2 and offset 10 give width 100 and centre 65. An axis with zero scale keeps its
        // region.
        baseClipRegion.x = ((left + right) * 0.5f - position.x) / scale.x - clipOffset.x;
    }
    if (vertical && scale.y != 0.0f) {
        baseClipRegion.w = (top - bottom) / scale.y;
        baseClipRegion.y = ((bottom + top) * 0.5f - position.y) / scale.y - clipOffset.y;
    }
}

}  // namespace Engine

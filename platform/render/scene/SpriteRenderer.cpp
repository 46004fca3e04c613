#include "platform/render/scene/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "platform/render/scene/Graphics.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(SpriteRenderer);

namespace {

/// The entity's world matrix as a map of the plane (x, y), dropping depth.
Affine2D Planar(const glm::mat4& m) {
    return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

/// `SpriteRenderer::LocalRect` for the sprite it shows, already followed.
RectF LocalRectOf(const SpriteRenderer& renderer, const Sprite& shown) {
    const SpriteInfo& info = shown.Info();
    const glm::vec2 extent = renderer.drawMode == SpriteDrawMode::Simple ? info.WorldSize() : renderer.size;
    return {-info.pivot.x * extent.x, -info.pivot.y * extent.y, extent.x, extent.y};
}

}  // namespace

RectF SpriteRenderer::LocalRect() const {
    const Sprite* shown = sprite.Get();
    return shown != nullptr ? LocalRectOf(*this, *shown) : RectF{};
}

RectF SpriteRenderer::WorldBounds() const {
    const RectF local = LocalRect();
    if (local.w == 0.0f || local.h == 0.0f)
        return {};
    return Planar(transform().LocalToWorld()).MapBounds(local);
}

void SpriteRenderer::Draw(RenderPass& pass) {
    const Sprite* shown = sprite.Get();
    if (shown == nullptr)
        return;
    const RectF local = LocalRectOf(*this, *shown);
    const Affine2D toWorld = Planar(transform().LocalToWorld());
    // Culled here, from the rectangle and matrix the drawing needs anyway.
    if (pass.seen.w > 0.0f && local.w != 0.0f && local.h != 0.0f) {
        const RectF bounds = toWorld.MapBounds(local);
        if (bounds.w > 0.0f && bounds.h > 0.0f && !Overlaps(bounds, pass.seen)) {
            ++pass.culled;
            return;
        }
    }
    if (colour.a <= 0.0f)
        return;
    const Affine2D toOutput = pass.worldToOutput.After(toWorld);
    // The height the sprite's own art has on screen picks its raster size.
    const float unitsHigh = drawMode == SpriteDrawMode::Simple ? local.h : shown->WorldSize().y;
    const float pixelHeight = unitsHigh * std::hypot(toOutput.c, toOutput.d);
    const AtlasSprite& raster = shown->Raster(pixelHeight, heightMotion);

    SpriteShape shape;
    shape.rect = local;
    shape.mode = drawMode;
    shape.unitsPerSource = 1.0f / raster.info->pixelsPerUnit;
    shape.flipX = flipX;
    shape.flipY = flipY;
    quads.clear();
    AppendSpriteQuads(raster, shape, ToRgba8(colour), toOutput, quads);
    pass.list.AddQuads(raster.region.page, DrawState(), KeyFor(pass), quads, pass.clip);
}

}  // namespace Engine

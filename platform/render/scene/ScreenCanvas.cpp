/*
 * Collects quads in a pending batch and passes them to the draw list whenever page, key, material
 * or clip changes. Flush reads the current state, so each setter flushes before it stores a new
 * value; the other way round, quads already collected would go out under the wrong state. The
 * drawing methods select their page through Use before they append.
 */
#include "platform/render/scene/ScreenCanvas.h"

#include "platform/render/atlas/Atlas.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/Sprite.h"
#include "platform/render/text/TextLayout.h"

namespace Engine {

namespace {

/// Sprite geometry works with y up: local y is the negated screen y.
constexpr Affine2D kLocalToScreen{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f};

}  // namespace

void ScreenCanvas::SetKey(const SortKey& value) {
    if (value != key) {
        Flush();
        key = value;
    }
}

void ScreenCanvas::SetMaterial(const DrawMaterial& value) {
    // Tint is compared as well because an item carries a single material: quads added after a tint
    // change would otherwise take the old tint.
    if (!(value.BatchesWith(material) && value.tint == material.tint)) {
        Flush();
        material = value;
    }
}

void ScreenCanvas::SetClip(const RectI* value) {
    // Clips are compared by value and copied, so the caller's rectangle need not outlive the call.
    const bool changed = (value != nullptr) != clipped || (value != nullptr && *value != clip);
    if (!changed)
        return;
    Flush();
    clipped = value != nullptr;
    if (value != nullptr)
        clip = *value;
}

void ScreenCanvas::Use(Texture* texture) {
    if (texture != page) {
        Flush();
        page = texture;
    }
}

void ScreenCanvas::DrawSprite(const Sprite& sprite, const RectF& rect, const Color& colour,
                              SpriteDrawMode mode, float pixelsPerSource, bool flipX, bool flipY,
                              bool fillCentre) {
    const SpriteInfo& info = sprite.Info();
    // Sliced and tiled art is rasterised at its own scale, not the rectangle's: height 64 at 0.5
    // pixels per source unit asks for 32 pixels, however tall the rectangle is.
    const float pixelHeight = mode == SpriteDrawMode::Simple ? rect.h : info.height * pixelsPerSource;
    const AtlasSprite& raster = sprite.Raster(pixelHeight);
    Use(raster.region.page);
    SpriteShape shape;
    // Screen y 10 with height 20 becomes local y -30 to -10, which kLocalToScreen turns back into
    // 10 to 30.
    shape.rect = {rect.x, -rect.Bottom(), rect.w, rect.h};
    shape.mode = mode;
    shape.unitsPerSource = pixelsPerSource;
    shape.flipX = flipX;
    shape.flipY = flipY;
    shape.fillCentre = fillCentre;
    AppendSpriteQuads(raster, shape, ToRgba8(colour), kLocalToScreen, pending);
}

void ScreenCanvas::DrawRect(const RectF& rect, const Color& colour) {
    const AtlasRegion& white = Graphics::GetAtlas().White();
    Use(white.page);
    pending.push_back(Quad::Axis(rect, white.uv, ToRgba8(colour)));
}

void ScreenCanvas::DrawText(const TextLayout& layout, float x, float y, float scale) {
    const Affine2D toScreen{scale, 0.0f, 0.0f, scale, x, y};
    // Glyphs of one text may sit on different pages, so the page is chosen per glyph.
    for (const GlyphQuad& glyph : layout.quads) {
        Use(glyph.page);
        Quad quad = Quad::Axis(glyph.rect, glyph.uv, glyph.colour);
        quad.Transform(toScreen);
        pending.push_back(quad);
    }
}

// Setters call this before anything has been drawn, when page is still null, so an empty batch
// must add no item.
void ScreenCanvas::Flush() {
    if (!pending.empty())
        list.AddQuads(page, material, key, pending, clipped ? &clip : nullptr);
    pending.clear();
}

}  // namespace Engine

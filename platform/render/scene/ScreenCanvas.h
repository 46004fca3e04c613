#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawMaterial.h"
#include "platform/render/Geometry.h"
#include "platform/render/atlas/SpriteGeometry.h"

namespace Engine {

class Sprite;
class Texture;
struct TextLayout;

/// Draws in output pixels (x right, y down from the top left) into a draw list: sprites
/// (simple, sliced, tiled), plain rectangles and set text, for the widget kit and for
/// overlays. Consecutive drawing with the same page, key, material and clip becomes one
/// item; plain rectangles use the atlas's white texel, so they share pages with sprites
/// and glyphs and batch with them.
///
/// Sprites are rasterised at the height they have on screen. Call `Flush` (or let the
/// canvas go) before the list is submitted.
class ScreenCanvas {
public:
    explicit ScreenCanvas(DrawList& list) : list(list) {}
    ~ScreenCanvas() { Flush(); }
    ScreenCanvas(const ScreenCanvas&) = delete;
    ScreenCanvas& operator=(const ScreenCanvas&) = delete;

    /// The sort key, material and clip of what is drawn from now on.
    void SetKey(const SortKey& key);
    void SetMaterial(const DrawMaterial& material);
    /// `clip` in output pixels; null for none.
    void SetClip(const RectI* clip);

    /// `sprite` over `rect`. `pixelsPerSource` scales the sprite's own units (its border,
    /// its tile size) to output pixels; sliced and tiled drawing keep that scale.
    void DrawSprite(const Sprite& sprite, const RectF& rect, const Color& colour,
                    SpriteDrawMode mode = SpriteDrawMode::Simple, float pixelsPerSource = 1.0f,
                    bool flipX = false, bool flipY = false, bool fillCentre = true);
    void DrawRect(const RectF& rect, const Color& colour);
    /// Set text with its top left at (x, y); `scale` is output pixels per layout unit (the
    /// pixel scale the text was set with).
    void DrawText(const TextLayout& layout, float x, float y, float scale = 1.0f);

    /// Hands what is pending to the list.
    void Flush();

private:
    void Use(Texture* page);

    DrawList& list;
    SortKey key;
    DrawMaterial material;
    RectI clip;
    bool clipped = false;
    Texture* page = nullptr;
    std::vector<Quad> pending;
};

}  // namespace Engine

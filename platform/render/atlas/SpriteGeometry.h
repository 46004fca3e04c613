#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/atlas/Atlas.h"

namespace Engine {

/// How a sprite fills its rectangle.
enum class SpriteDrawMode : std::uint8_t {
    Simple,  ///< stretched over the rectangle
    Sliced,  ///< nine-slice: corners keep their size, edges and centre stretch
    Tiled,   ///< repeated at its own size, cut at the far edges
};

/// Where and how to draw a sprite, in local units with y up (`rect.x`, `rect.y` its
/// bottom left). `unitsPerSource` turns the sprite's source units (its border, its tile
/// size) into local units: 1 / pixelsPerUnit for world sprites, the UI scale for widgets.
struct SpriteShape {
    RectF rect;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    float unitsPerSource = 0.01f;
    bool flipX = false;
    bool flipY = false;
    /// A sliced sprite without its middle (frames around something else).
    bool fillCentre = true;
};

/// The lines of a nine-slice grid over `rect` with those borders, in local units: `xs` across
/// from left to right, `ys` up from the bottom. A rectangle narrower than its two borders
/// shrinks them alike rather than let them overlap. World sprites and widgets slice alike.
struct SliceGrid {
    float xs[4];
    float ys[4];
};
SliceGrid MakeSliceGrid(const RectF& rect, float left, float bottom, float right, float top);

/// Appends the quads that draw `sprite` as `shape` says, mapped to output pixels by
/// `toOutput`. World sprites and the widget kit share it.
void AppendSpriteQuads(const AtlasSprite& sprite, const SpriteShape& shape, Rgba8 colour,
                       const Affine2D& toOutput, std::vector<Quad>& out);

}  // namespace Engine

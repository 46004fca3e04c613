#pragma once

#include <cstdint>

#include "platform/render/Color.h"

namespace Engine {

/// A rectangle in floats: origin at its top left (screen) or bottom left (world), by use.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

/// A rectangle of whole pixels, origin at the top left.
struct RectI {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
    friend constexpr bool operator==(const RectI&, const RectI&) = default;
};

/// One corner of a triangle as the renderer takes it: position in output pixels, colour,
/// texture coordinate from 0 to 1. Its layout is the renderer's own vertex layout, so a
/// batch goes to the renderer without conversion.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    Rgba8 colour;
    float u = 0.0f;
    float v = 0.0f;
};

/// The four corners of a textured rectangle, in the order top left, top right, bottom
/// right, bottom left (two triangles 0-1-2 and 0-2-3).
struct Quad {
    Vertex corners[4];

    /// An axis-aligned quad over `dst` showing `uv` of its texture.
    static Quad Axis(const RectF& dst, const RectF& uv, Rgba8 colour);
};

}  // namespace Engine

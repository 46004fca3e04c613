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

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty). Takes
/// layout or world coordinates to output pixels.
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Affine2D Translation(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }
    static Affine2D Scale(float x, float y) { return {x, 0.0f, 0.0f, y, 0.0f, 0.0f}; }
    void Apply(float x, float y, float& outX, float& outY) const {
        const float mappedX = a * x + c * y + tx;
        const float mappedY = b * x + d * y + ty;
        outX = mappedX;
        outY = mappedY;
    }
    /// This map after `first`: (this ∘ first)(p) = this(first(p)).
    Affine2D After(const Affine2D& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    friend constexpr bool operator==(const Affine2D&, const Affine2D&) = default;
};

/// The four corners of a textured rectangle, in the order top left, top right, bottom
/// right, bottom left (two triangles 0-1-2 and 0-2-3).
struct Quad {
    Vertex corners[4];

    /// An axis-aligned quad over `dst` showing `uv` of its texture.
    static Quad Axis(const RectF& dst, const RectF& uv, Rgba8 colour);
    /// Moves every corner through `map`.
    void Transform(const Affine2D& map);
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <utility>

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

/// Whether two rectangles share more than an edge.
inline bool Overlaps(const RectF& a, const RectF& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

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

/// The smallest axis-aligned rectangle around the points and rectangles added to it, for
/// the bounds that cameras cull by and that layouts measure. Before anything is added it is
/// empty and its rectangle is all zero.
class BoundsF {
public:
    void Add(float px, float py) {
        if (!any) {
            left = right = px;
            bottom = top = py;
            any = true;
            return;
        }
        left = px < left ? px : left;
        right = px > right ? px : right;
        bottom = py < bottom ? py : bottom;
        top = py > top ? py : top;
    }
    void Add(const RectF& r) {
        Add(r.x, r.y);
        Add(r.Right(), r.Bottom());
    }
    bool empty() const { return !any; }
    RectF rect() const { return any ? RectF{left, bottom, right - left, top - bottom} : RectF{}; }

private:
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool any = false;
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
    /// The axis-aligned bounds of a rectangle after the map.
    RectF MapBounds(const RectF& r) const {
        BoundsF bounds;
        for (const auto& [x, y] : {std::pair{r.x, r.y}, std::pair{r.Right(), r.y}, std::pair{r.x, r.Bottom()},
                                   std::pair{r.Right(), r.Bottom()}}) {
            float mappedX = 0.0f, mappedY = 0.0f;
            Apply(x, y, mappedX, mappedY);
            bounds.Add(mappedX, mappedY);
        }
        return bounds.rect();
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

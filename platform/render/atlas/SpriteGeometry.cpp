/*
 * Turns a sprite and its shape into textured quads in output pixels. AppendSpriteQuads picks the
 * stretched, nine-slice or tiled path, and each path hands its local rectangles to Emit, which
 * alone applies flipping and the output transform. Local y runs up while texture v runs down, so
 * every path pairs a rectangle's top with the smaller v.
 */
#include "platform/render/atlas/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// One local rectangle (y up) showing one part of the texture (v down).
void Emit(float left, float bottom, float right, float top, float u0, float v0, float u1, float v1,
          Rgba8 colour, const SpriteShape& shape, const Affine2D& toOutput, std::vector<Quad>& out) {
    // Empty pieces are dropped here, so callers may pass zero-width slices, such as those of a
    // border that is 0 on one side.
    if (right <= left || top <= bottom)
        return;
    // Reflection about the middle of the whole shape, not of this piece: with x 10 and width 20
    // the sum is 40, so 10 becomes 30 and 15 becomes 25. The texture coordinates stay with their
    // corners, which mirrors the picture as well.
    const float mirrorX = shape.rect.x * 2.0f + shape.rect.w;
    const float mirrorY = shape.rect.y * 2.0f + shape.rect.h;
    Quad quad;
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {top, top, bottom, bottom};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        const float x = shape.flipX ? mirrorX - xs[i] : xs[i];
        const float y = shape.flipY ? mirrorY - ys[i] : ys[i];
        Vertex& corner = quad.corners[i];
        toOutput.Apply(x, y, corner.x, corner.y);
        corner.colour = colour;
        corner.u = us[i];
        corner.v = vs[i];
    }
    out.push_back(quad);
}

void AppendSliced(const AtlasSprite& sprite, const SpriteShape& shape, Rgba8 colour, const Affine2D& toOutput,
                  std::vector<Quad>& out) {
    const SpriteInfo& info = *sprite.info;
    const RectF& r = shape.rect;
    const RectF& uv = sprite.region.uv;
    const SliceGrid grid =
        MakeSliceGrid(r, info.border.left * shape.unitsPerSource, info.border.bottom * shape.unitsPerSource,
                      info.border.right * shape.unitsPerSource, info.border.top * shape.unitsPerSource);
    const float* xs = grid.xs;
    const float* ys = grid.ys;
    // The cuts in the texture come from the unscaled border, as shares of the source size: a left
    // border of 10 in a width of 40 cuts at a quarter of the region. They stay put even when the
    // grid has shrunk its borders.
    const float us[4] = {uv.x, uv.x + uv.w * info.border.left / info.width,
                         uv.x + uv.w * (1.0f - info.border.right / info.width), uv.Right()};
    // Texture rows run downwards: the sprite's bottom is at the largest v.
    const float vs[4] = {uv.Bottom(), uv.Bottom() - uv.h * info.border.bottom / info.height,
                         uv.y + uv.h * info.border.top / info.height, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !shape.fillCentre)
                continue;
            // Rows count up from the bottom and vs falls with them, so vs[row + 1] belongs to the
            // cell's top edge and vs[row] to its bottom.
            Emit(xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row + 1], us[column + 1],
                 vs[row], colour, shape, toOutput, out);
        }
}

void AppendTiled(const AtlasSprite& sprite, const SpriteShape& shape, Rgba8 colour, const Affine2D& toOutput,
                 std::vector<Quad>& out) {
    const SpriteInfo& info = *sprite.info;
    const RectF& r = shape.rect;
    const RectF& uv = sprite.region.uv;
    const float tileW = info.width * shape.unitsPerSource;
    const float tileH = info.height * shape.unitsPerSource;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes, before the divisions below.
    if (!(tileW > 0.0f) || !(tileH > 0.0f))
        return;
    // A pathological tile size must not flood the frame.
    const float columns = std::ceil(r.w / tileW);
    const float rows = std::ceil(r.h / tileH);
    // Above this count nothing is drawn at all, rather than a part of the pattern.
    if (columns * rows > 4096.0f)
        return;
    // Tiling starts at the bottom left. A width of 2.5 with tiles of 1 gives three columns, the
    // last with shareX 0.5, showing the left half of the sprite. The small tolerance keeps a
    // rounding remainder at the far edge from adding a sliver of a tile.
    for (float y = r.y; y < r.Bottom() - 1e-6f; y += tileH) {
        const float top = std::min(y + tileH, r.Bottom());
        const float shareY = (top - y) / tileH;
        for (float x = r.x; x < r.Right() - 1e-6f; x += tileW) {
            const float right = std::min(x + tileW, r.Right());
            const float shareX = (right - x) / tileW;
            Emit(x, y, right, top, uv.x, uv.Bottom() - uv.h * shareY, uv.x + uv.w * shareX, uv.Bottom(),
                 colour, shape, toOutput, out);
        }
    }
}

}  // namespace

SliceGrid MakeSliceGrid(const RectF& rect, float left, float bottom, float right, float top) {
    if (left + right > rect.w && left + right > 0.0f) {
        // Both borders scale by the same factor: 20 and 40 in a width of 30 give 0.5, so they
        // become 10 and 20 and the two inner lines meet at x + 10. The middle column is then
        // empty.
        const float k = rect.w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.h && bottom + top > 0.0f) {
        const float k = rect.h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // Bottom() is the larger y, which is the upper edge here because y runs up.
    return {{rect.x, rect.x + left, rect.Right() - right, rect.Right()},
            {rect.y, rect.y + bottom, rect.Bottom() - top, rect.Bottom()}};
}

void AppendSpriteQuads(const AtlasSprite& sprite, const SpriteShape& shape, Rgba8 colour,
                       const Affine2D& toOutput, std::vector<Quad>& out) {
    if (sprite.info == nullptr)
        return;
    switch (shape.mode) {
        case SpriteDrawMode::Simple:
            break;
        case SpriteDrawMode::Sliced:
            if (!sprite.info->border.IsZero()) {
                AppendSliced(sprite, shape, colour, toOutput, out);
                return;
            }
            // Without a border there is nothing to slice, so the sprite is stretched like a simple
            // one.
            break;
        case SpriteDrawMode::Tiled:
            AppendTiled(sprite, shape, colour, toOutput, out);
            return;
    }
    const RectF& uv = sprite.region.uv;
    Emit(shape.rect.x, shape.rect.y, shape.rect.Right(), shape.rect.Bottom(), uv.x, uv.y, uv.Right(),
         uv.Bottom(), colour, shape, toOutput, out);
}

}  // namespace Engine

/*
 * Builds a textured rectangle's corners, each paired with the matching corner of its texture area,
 * and maps them in place.
 */
#include "platform/render/Geometry.h"

namespace Engine {

Quad Quad::Axis(const RectF& dst, const RectF& uv, Rgba8 colour) {
    Quad quad;
    quad.corners[0] = {dst.x, dst.y, colour, uv.x, uv.y};
    quad.corners[1] = {dst.Right(), dst.y, colour, uv.Right(), uv.y};
    quad.corners[2] = {dst.Right(), dst.Bottom(), colour, uv.Right(), uv.Bottom()};
    quad.corners[3] = {dst.x, dst.Bottom(), colour, uv.x, uv.Bottom()};
    return quad;
}

void Quad::Transform(const Affine2D& map) {
    // Input and output are the same fields, which works because Apply computes both results before
    // writing either.
    for (Vertex& corner : corners)
        map.Apply(corner.x, corner.y, corner.x, corner.y);
}

}  // namespace Engine

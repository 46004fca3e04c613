#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"

namespace Engine {

/// The mesh a widget fills before it is drawn: quads of four corners in the order bottom
/// left, top left, top right, bottom right, in the widget's local units; texture
/// coordinates run from 0 to 1 across the widget's image, v up; one colour per corner.
/// A triangle is a quad whose last two corners coincide.
struct UIGeometry {
    std::vector<glm::vec2> verts;
    std::vector<glm::vec2> uvs;
    std::vector<Color> cols;

    void Clear() {
        verts.clear();
        uvs.clear();
        cols.clear();
    }
    bool Empty() const { return verts.empty(); }
    /// Appends an axis-aligned quad over (x0, y0)-(x1, y1) showing uv (u0, v0)-(u1, v1).
    void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                 const Color& colour) {
        verts.insert(verts.end(), {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
        uvs.insert(uvs.end(), {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
        cols.insert(cols.end(), {colour, colour, colour, colour});
    }
};

/// A world matrix as a map of the plane (x, y), dropping depth: the UI is flat.
inline Affine2D PlanarOf(const glm::mat4& m) {
    return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

}  // namespace Engine

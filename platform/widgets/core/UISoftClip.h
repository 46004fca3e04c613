#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Geometry.h"

namespace Engine {

/// The soft edges of a clipping panel in output pixels: inside `rect` (top left origin),
/// drawing fades from nothing at the rect's edge to full over `band` pixels.
struct UISoftClip {
    RectF rect;
    glm::vec2 band{0.0f};

    bool IsSoft() const { return band.x > 0.0f || band.y > 0.0f; }
};

/// Fades quads (in output pixels) by a soft clip: axis-aligned quads are first cut where
/// the fade bands begin and end, so that the fade runs straight across them; other quads
/// fade by their corners.
void ApplySoftClip(std::vector<Quad>& quads, const UISoftClip& soft);

}  // namespace Engine

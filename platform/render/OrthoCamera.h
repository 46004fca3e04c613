#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"

namespace Engine {

/// The maths of an orthographic 2D camera, apart from any scene: what part of the world
/// it shows, where on the output, and how points map between the two.
///
/// World coordinates have y up; output pixels have y down from the top left. The viewport
/// is a share of the output, (x, y) from its bottom left, as scene data gives it.
struct OrthoCamera {
    /// Half the height of the view, in world units.
    float size = 5.0f;
    /// The world point at the centre of the view.
    glm::vec2 position{0.0f, 0.0f};
    /// The part of the output drawn into, in shares of its size, from the bottom left.
    RectF viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// Filled in before drawing when `clears` is set.
    Color clearColour = Color::FromRgba(0x1E1E28FF);
    bool clears = true;
    /// One bit per layer: the camera draws renderers whose layer's bit is set.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Cameras draw from the lowest depth up.
    std::int32_t depth = 0;

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }

    /// The viewport in output pixels, origin top left, rounded to whole pixels.
    RectI PixelViewport(int outputWidth, int outputHeight) const;
    /// Width over height of the viewport in pixels.
    float Aspect(int outputWidth, int outputHeight) const;
    /// Output pixels per world unit.
    float PixelsPerUnit(int outputWidth, int outputHeight) const;
    /// The world rectangle in view (x, y its bottom left).
    RectF VisibleWorld(int outputWidth, int outputHeight) const;

    glm::vec2 WorldToScreen(glm::vec2 world, int outputWidth, int outputHeight) const;
    glm::vec2 ScreenToWorld(glm::vec2 pixel, int outputWidth, int outputHeight) const;
    /// The map from world coordinates to output pixels.
    Affine2D WorldToOutput(int outputWidth, int outputHeight) const;
};

}  // namespace Engine

/*
 * Derives the camera's mappings from one rounded pixel viewport, so scaling, visible area and
 * point conversion agree. WorldToOutput joins that viewport with PixelsPerUnit into an affine map,
 * which WorldToScreen applies and ScreenToWorld inverts. Nothing is cached, so a changed field or
 * output size counts from the next call.
 */
#include "platform/render/OrthoCamera.h"

#include <cmath>

namespace Engine {

RectI OrthoCamera::PixelViewport(int outputWidth, int outputHeight) const {
    const auto w = static_cast<float>(outputWidth);
    const auto h = static_cast<float>(outputHeight);
    // Edges are rounded, not the width, so viewports that share an edge meet without a gap. At
    // output width 101, shares 0 to 0.5 and 0.5 to 1 become 0 to 50 and 50 to 101.
    const int left = static_cast<int>(std::nearbyint(viewport.x * w));
    const int right = static_cast<int>(std::nearbyint((viewport.x + viewport.w) * w));
    // The viewport's y counts from the bottom; pixels count from the top.
    const int top = static_cast<int>(std::nearbyint((1.0f - viewport.y - viewport.h) * h));
    const int bottom = static_cast<int>(std::nearbyint((1.0f - viewport.y) * h));
    return {left, top, right - left, bottom - top};
}

float OrthoCamera::Aspect(int outputWidth, int outputHeight) const {
    const RectI pixels = PixelViewport(outputWidth, outputHeight);
    return pixels.h > 0 ? static_cast<float>(pixels.w) / static_cast<float>(pixels.h) : 1.0f;
}

float OrthoCamera::PixelsPerUnit(int outputWidth, int outputHeight) const {
    const RectI pixels = PixelViewport(outputWidth, outputHeight);
    return size > 0.0f ? static_cast<float>(pixels.h) / (2.0f * size) : 0.0f;
}

RectF OrthoCamera::VisibleWorld(int outputWidth, int outputHeight) const {
    const float halfHeight = size;
    const float halfWidth = size * Aspect(outputWidth, outputHeight);
    return {position.x - halfWidth, position.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

Affine2D OrthoCamera::WorldToOutput(int outputWidth, int outputHeight) const {
    const RectI pixels = PixelViewport(outputWidth, outputHeight);
    const float scale = PixelsPerUnit(outputWidth, outputHeight);
    const float centreX = static_cast<float>(pixels.x) + static_cast<float>(pixels.w) * 0.5f;
    const float centreY = static_cast<float>(pixels.y) + static_cast<float>(pixels.h) * 0.5f;
    // The negative scale turns y over. With a full viewport of 200 x 100, size 5 and position (1,
    // 2), scale is 10, tx 90 and ty 70, so the position lands on the centre (100, 50).
    return {scale, 0.0f, 0.0f, -scale, centreX - scale * position.x, centreY + scale * position.y};
}

glm::vec2 OrthoCamera::WorldToScreen(glm::vec2 world, int outputWidth, int outputHeight) const {
    glm::vec2 pixel;
    WorldToOutput(outputWidth, outputHeight).Apply(world.x, world.y, pixel.x, pixel.y);
    return pixel;
}

glm::vec2 OrthoCamera::ScreenToWorld(glm::vec2 pixel, int outputWidth, int outputHeight) const {
    const Affine2D map = WorldToOutput(outputWidth, outputHeight);
    // A zero scale cannot be inverted, so the view's centre stands in for every pixel.
    if (map.a == 0.0f)
        return position;
    return {(pixel.x - map.tx) / map.a, (pixel.y - map.ty) / map.d};
}

}  // namespace Engine

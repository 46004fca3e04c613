/*
 * Turns a list of points into a band of quads, one per segment, and hands them to the pass in a
 * single call under one sort key. WorldPoint supplies the points for both the bounds and the
 * drawing, so culling and drawing agree on where the line lies. Draw refills the quads buffer on
 * each call, so edits to points, widths or colours show at the next draw.
 */
#include "platform/render/scene/LineRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Engine {

ENGINE_COMPONENT(LineRenderer);

namespace {

// Lines are drawn from one white texel: the software renderer blends untextured
// triangles wrongly.
struct WhiteTexel {
    Texture texture{1, 1, "line white"};

    WhiteTexel() {
        // The fill writes straight to the surface, so the one changed texel is reported through
        // Invalidate afterwards.
        SDL_Surface* pixels = texture.Surface();
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
        texture.Invalidate({0, 0, 1, 1});
    }
};

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    Renderer::Describe(fields);
    fields.Add("positions", &LineRenderer::points);
    fields.Add("useWorldSpace", &LineRenderer::useWorldSpace);
    fields.Add("loop", &LineRenderer::loop);
    fields.Add("startWidth", &LineRenderer::startWidth);
    fields.Add("endWidth", &LineRenderer::endWidth);
    fields.Add("widthMultiplier", &LineRenderer::widthMultiplier);
    fields.Add("startColor", &LineRenderer::startColor);
    fields.Add("endColor", &LineRenderer::endColor);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; points below the new count keep their values.
    points.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("line point index " + std::to_string(index));
    return points[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("line point index " + std::to_string(index));
    points[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::WorldPoint(int index) const {
    const glm::vec3 point = GetPosition(index);
    return useWorldSpace ? point : transform().TransformPoint(point);
}

RectF LineRenderer::WorldBounds() const {
    if (points.empty())
        return {};
    BoundsF bounds;
    for (int i = 0; i < positionCount(); ++i) {
        const glm::vec3 p = WorldPoint(i);
        bounds.Add(p.x, p.y);
    }
    const RectF r = bounds.rect();
    // The full width is used although a band reaches only half of it to each side. A line from (0,
    // 0) to (4, 0) of width 0.1 gives x -0.1, y -0.1, w 4.2, h 0.2.
    const float pad = std::max(startWidth, endWidth) * widthMultiplier;
    // A straight line has no area; the padding keeps it from being taken as "never culled".
    return {r.x - pad, r.y - pad, r.w + 2.0f * pad, r.h + 2.0f * pad};
}

void LineRenderer::Draw(RenderPass& pass) {
    const int count = positionCount();
    if (count < 2)
        return;
    // A loop has one more segment, back to the start: with 4 points, s = 3 joins point 3 to point
    // (3 + 1) % 4 = 0.
    const int segments = loop ? count : count - 1;
    quads.clear();
    for (int s = 0; s < segments; ++s) {
        const glm::vec3 a = WorldPoint(s);
        const glm::vec3 b = WorldPoint((s + 1) % count);
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::hypot(dx, dy);
        // Points that coincide in x and y give no direction, and the normal below would divide by
        // zero. A skipped segment still counts in t0 and t1, so the others keep their widths and
        // colours.
        if (length <= 0.0f)
            continue;
        // Width and colour advance by segment number, not by distance. With 4 segments, s = 1 runs
        // from 0.25 to 0.5; widths 0.2 to 0.4 then give half widths 0.125 and 0.15.
        const float t0 = static_cast<float>(s) / static_cast<float>(segments);
        const float t1 = static_cast<float>(s + 1) / static_cast<float>(segments);
        const float w0 = (startWidth + (endWidth - startWidth) * t0) * widthMultiplier * 0.5f;
        const float w1 = (startWidth + (endWidth - startWidth) * t1) * widthMultiplier * 0.5f;
        const float nx = -dy / length, ny = dx / length;
        const Rgba8 c0 = ToRgba8(Mix(startColor, endColor, t0));
        const Rgba8 c1 = ToRgba8(Mix(startColor, endColor, t1));
        const float corners[4][2] = {{a.x + nx * w0, a.y + ny * w0},
                                     {b.x + nx * w1, b.y + ny * w1},
                                     {b.x - nx * w1, b.y - ny * w1},
                                     {a.x - nx * w0, a.y - ny * w0}};
        Quad quad;
        for (int k = 0; k < 4; ++k) {
            Vertex& vertex = quad.corners[k];
            pass.worldToOutput.Apply(corners[k][0], corners[k][1], vertex.x, vertex.y);
            // Corners 0 and 3 lie at a, corners 1 and 2 at b.
            vertex.colour = k == 0 || k == 3 ? c0 : c1;
            vertex.u = 0.5f;
            vertex.v = 0.5f;
        }
        quads.push_back(quad);
    }
    pass.list.AddQuads(&WorldState<WhiteTexel>::Get().texture, DrawState(), KeyFor(pass), quads, pass.clip);
}

}  // namespace Engine

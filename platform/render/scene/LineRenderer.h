#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/scene/ColorField.h"
#include "platform/render/scene/Renderer.h"

namespace Engine {

/// Draws a polyline through `positions`: in world coordinates, or in its entity's local
/// space when `useWorldSpace` is off; closed back to the first point when `loop` is set.
/// Each segment is a band `startWidth` to `endWidth` world units wide (times
/// `widthMultiplier`), coloured from `startColor` to `endColor` along the line. Paths and
/// ellipse outlines are drawn with it.
class LineRenderer final : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(points.size()); }
    /// Changes the number of points; new ones are at the origin.
    void SetPositionCount(int count);
    const std::vector<glm::vec3>& GetPositions() const { return points; }
    void SetPositions(std::vector<glm::vec3> positions) { points = std::move(positions); }
    /// A point by index; throws std::out_of_range outside the list.
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, glm::vec3 position);

    /// The point at `index` in world coordinates.
    glm::vec3 WorldPoint(int index) const;

    RectF WorldBounds() const override;
    void Draw(RenderPass& pass) override;

private:
    std::vector<glm::vec3> points;
    std::vector<Quad> quads;
};

}  // namespace Engine

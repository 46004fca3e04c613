#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/scene/ColorField.h"
#include "platform/scene/Component.h"

namespace Korvo::Waypoints {

/// How a mover goes on at the end of its path.
enum class LoopType : std::int32_t { Once = 0, Loop = 1, PingPong = 2 };

/// Makes a mover that reaches this waypoint wait `duration` seconds of game time.
class DelayWaypoint final : public Engine::Component {
public:
    static void Describe(Engine::Fields<DelayWaypoint>& fields) {
        fields.Add("duration", &DelayWaypoint::duration);
    }
    float duration = 0.0f;
    bool WantsUpdates() const override { return false; }
};

/// Makes movers aim at a random point inside an ellipse around this waypoint: `radiusX` by
/// `radiusY`, turned by `rotation` degrees about z.
class RandomWaypoint final : public Engine::Component {
public:
    static constexpr int ELLIPSE_RESOLUTION = 25;

    static void Describe(Engine::Fields<RandomWaypoint>& fields) {
        fields.Add("radiusX", &RandomWaypoint::radiusX);
        fields.Add("radiusY", &RandomWaypoint::radiusY);
        fields.Add("rotation", &RandomWaypoint::rotation);
    }

    float radiusX = 0.0f;
    float radiusY = 0.0f;
    float rotation = 0.0f;

    /// A point uniformly inside the ellipse, from the engine's global generator.
    glm::vec3 GenerateRandomPoint() const;
    /// The outline: 26 points, the first and the last the same.
    std::array<glm::vec3, ELLIPSE_RESOLUTION + 1> GetEllipsePoints() const;
    /// Fills `points` (at least 26) with the outline.
    void UpdateEllipsePoints(std::span<glm::vec3> points) const;

    bool WantsUpdates() const override { return false; }

private:
    glm::vec3 Place(float x, float y) const;
};

/// Points drawn beside a mover in the scene editor; nothing reads them while the game runs.
struct PathData {
    Engine::Color color = Engine::Color::White();
    std::vector<glm::vec3> drawPoints;

    static void Describe(Engine::Fields<PathData>& fields) {
        fields.Add("color", &PathData::color);
        fields.Add("drawPoints", &PathData::drawPoints);
    }
};

}  // namespace Korvo::Waypoints

namespace Engine {
template <>
struct EnumNames<Korvo::Waypoints::LoopType> {
    static const std::vector<std::pair<std::string_view, Korvo::Waypoints::LoopType>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::Waypoints::LoopType>> table = {
            {"Once", Korvo::Waypoints::LoopType::Once},
            {"Loop", Korvo::Waypoints::LoopType::Loop},
            {"PingPong", Korvo::Waypoints::LoopType::PingPong}};
        return &table;
    }
};
}  // namespace Engine

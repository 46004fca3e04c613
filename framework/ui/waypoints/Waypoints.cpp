/*
 * Turns a waypoint's ellipse settings into world points: a random point for movers to aim at, and
 * a closed outline for drawing, both through the same placing step.
 */
#include "framework/ui/waypoints/Waypoints.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/device/Random.h"
#include "platform/scene/Transform.h"

namespace Korvo::Waypoints {

ENGINE_COMPONENT(DelayWaypoint);
ENGINE_COMPONENT(RandomWaypoint);

// Turns the offset about z, then adds the waypoint's position. With rotation 90, the offset (2, 0)
// becomes (0, 2).
glm::vec3 RandomWaypoint::Place(float x, float y) const {
    const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return transform().position() + glm::vec3(x * c - y * s, x * s + y * c, 0.0f);
}

glm::vec3 RandomWaypoint::GenerateRandomPoint() const {
    // Uniform inside the unit circle: rejection keeps the density even.
    float x = 0.0f, y = 0.0f;
    do {
        x = Engine::Random::Range(-1.0f, 1.0f);
        y = Engine::Random::Range(-1.0f, 1.0f);
    } while (x * x + y * y > 1.0f);
    // Scaling comes after the rejection test, so the unit circle stretches evenly into the
    // ellipse.
    return Place(x * radiusX, y * radiusY);
}

std::array<glm::vec3, RandomWaypoint::ELLIPSE_RESOLUTION + 1> RandomWaypoint::GetEllipsePoints() const {
    std::array<glm::vec3, ELLIPSE_RESOLUTION + 1> points{};
    UpdateEllipsePoints(points);
    return points;
}

void RandomWaypoint::UpdateEllipsePoints(std::span<glm::vec3> points) const {
    if (points.size() < ELLIPSE_RESOLUTION + 1)
        throw std::invalid_argument("an ellipse outline needs 26 points");
    for (int k = 0; k <= ELLIPSE_RESOLUTION; ++k) {
        // Each step turns 360 / 25 = 14.4 degrees, and k = 25 comes back to the start.
        const float a = static_cast<float>(k) / ELLIPSE_RESOLUTION * 2.0f * std::numbers::pi_v<float>;
        points[static_cast<std::size_t>(k)] = Place(std::cos(a) * radiusX, std::sin(a) * radiusY);
    }
    // The outline closes exactly, whatever the rounding of the last angle.
    points[ELLIPSE_RESOLUTION] = points[0];
}

}  // namespace Korvo::Waypoints

#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace Korvo {

/// Distances, quadrants and circle overlap in the plane of x and y (z is ignored).
class CollisionUtil {
public:
    static float Squared(float v) { return v * v; }
    static float Distance(float x1, float y1, float x2, float y2);
    static float DistanceSqr(float x1, float y1, float x2, float y2);
    static float DistanceSqr(glm::vec3 a, glm::vec3 b) { return DistanceSqr(a.x, a.y, b.x, b.y); }
    /// 1 to 4 counter-clockwise from +x as seen from the first point; an angle of exactly 90,
    /// 180 or 270 degrees belongs to the next quadrant.
    static std::int32_t GetQuadrant(float x1, float y1, float x2, float y2);
    static std::int32_t GetQuadrant(glm::vec3 a, glm::vec3 b) { return GetQuadrant(a.x, a.y, b.x, b.y); }
    /// Touching circles do not hit.
    static bool IsHitCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2);
    static bool IsHitCircleCircle(float x1, float y1, float x2, float y2, float distSqr);
    static bool IsHitCircleCircle(glm::vec3 a, glm::vec3 b, float distSqr) {
        return IsHitCircleCircle(a.x, a.y, b.x, b.y, distSqr);
    }
};

}  // namespace Korvo

#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace Korvo::Waypoints {

/// Cubic Bezier segments and their approximation by straight pieces.
class BezierApproximation {
public:
    /// The point at t of the segment from point1 to point2 with the handles between.
    static glm::vec3 GetPoint(glm::vec3 point1, glm::vec3 handle1, glm::vec3 point2, glm::vec3 handle2,
                              float t);
    /// point1, the points at s, 2s, … (s = 1 / count) while below 1 − s / 2, then point2:
    /// count + 1 points for a whole count.
    static std::vector<glm::vec3> GetLines(glm::vec3 point1, glm::vec3 handle1, glm::vec3 point2,
                                           glm::vec3 handle2, int count);
    /// The summed distances between consecutive points.
    static float GetLength(const std::vector<glm::vec3>& lines);
    static float GetLength(glm::vec3 point1, glm::vec3 handle1, glm::vec3 point2, glm::vec3 handle2,
                           int linesCount) {
        return GetLength(GetLines(point1, handle1, point2, handle2, linesCount));
    }
};

}  // namespace Korvo::Waypoints

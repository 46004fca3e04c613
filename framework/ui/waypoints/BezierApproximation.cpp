/*
 * Evaluates cubic Bezier segments, samples them into polylines and measures those. Note the
 * parameter order: each end point is followed by its own handle.
 */
#include "framework/ui/waypoints/BezierApproximation.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Korvo::Waypoints {

glm::vec3 BezierApproximation::GetPoint(glm::vec3 point1, glm::vec3 handle1, glm::vec3 point2,
                                        glm::vec3 handle2, float t) {
    const float u = 1.0f - t;
    return u * u * u * point1 + 3.0f * u * u * t * handle1 + 3.0f * u * t * t * handle2 + t * t * t * point2;
}

std::vector<glm::vec3> BezierApproximation::GetLines(glm::vec3 point1, glm::vec3 handle1, glm::vec3 point2,
                                                     glm::vec3 handle2, int count) {
    std::vector<glm::vec3> lines{point1};
    if (count > 0) {
        const float step = 1.0f / static_cast<float>(count);
        // The half-step margin keeps rounding in the summed `d` from adding a point next to
        // `point2`. For a count of 4 the limit is 0.875, so 0.25, 0.5 and 0.75 are sampled.
        for (float d = step; d < 1.0f - step / 2.0f; d += step)
            lines.push_back(GetPoint(point1, handle1, point2, handle2, std::clamp(d, 0.0f, 1.0f)));
    }
    lines.push_back(point2);
    return lines;
}

float BezierApproximation::GetLength(const std::vector<glm::vec3>& lines) {
    float length = 0.0f;
    // An empty list or a single point has length 0.
    for (std::size_t i = 1; i < lines.size(); ++i)
        length += glm::distance(lines[i - 1], lines[i]);
    return length;
}

}  // namespace Korvo::Waypoints

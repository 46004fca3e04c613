/*
 * Compares squared distances for the circle tests, so a square root is taken only by `Distance`.
 */
#include "framework/foundation/CollisionUtil.h"

#include <cmath>

namespace Korvo {

float CollisionUtil::Distance(float x1, float y1, float x2, float y2) {
    return std::sqrt(DistanceSqr(x1, y1, x2, y2));
}

float CollisionUtil::DistanceSqr(float x1, float y1, float x2, float y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

// atan2 gives −180 to 180 degrees; adding 360 before the fmod removes the negatives. From (0, 0)
// to (1, −1): −45 becomes 315, 315 / 90 floors to 3, quadrant 4.
std::int32_t CollisionUtil::GetQuadrant(float x1, float y1, float x2, float y2) {
    float degrees = std::fmod(std::atan2(y2 - y1, x2 - x1) * 57.29578f + 360.0f, 360.0f);
    return static_cast<std::int32_t>(std::floor(degrees / 90.0f)) + 1;
}

bool CollisionUtil::IsHitCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2) {
    return DistanceSqr(x1, y1, x2, y2) < (r1 + r2) * (r1 + r2);
}

bool CollisionUtil::IsHitCircleCircle(float x1, float y1, float x2, float y2, float distSqr) {
    return DistanceSqr(x1, y1, x2, y2) < distSqr;
}

}  // namespace Korvo

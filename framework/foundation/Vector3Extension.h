#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "framework/foundation/GeometryTypes.h"

namespace Korvo {

/// Helpers over positions and Euler angles, and the compact text codes of positions. Euler
/// angles are in degrees in the engine's order: a rotation turns about z, then x, then y.
/// Direction indices: 0 toward −z, 1 toward −x, 2 toward +z, 3 toward +x. R below means
/// rounding to the nearest whole number with halves to even.
class Vector3Extension {
public:
    /// The squared length is at most 0.001.
    static bool IsZero(glm::vec3 v);
    static bool SafeEquals(glm::vec3 a, glm::vec3 b, float threshold = 0.001f);
    /// Where the ray meets the plane ahead of it; false (and the zero vector) when it does not.
    static bool RayIntersectionPoint(const Plane& plane, const Ray& ray, glm::vec3& intersectionPos);
    static glm::vec3 Flattened(glm::vec3 v, glm::vec3 planeNormal);
    static glm::vec3 FlatX(glm::vec3 v) { return {0.0f, v.y, v.z}; }
    static glm::vec3 FlatY(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
    static glm::vec3 FlatZ(glm::vec3 v) { return {v.x, v.y, 0.0f}; }
    static glm::vec3 WithZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    /// The heading's direction index; 45, 135, 225 and 315 degrees go to the even index.
    static std::int32_t ToDirIndex(glm::vec3 eulerAngles);
    /// From `v` toward `towards` along one axis; −1 when both x and z differ.
    static std::int32_t ToDirIndex(glm::vec3 v, glm::vec3 towards);
    static std::int32_t To90Y(glm::vec3 eulerAngles);
    static glm::quat To90(glm::vec3 eulerAngles);
    static glm::vec3 ToRound(glm::vec3 v);
    static glm::vec3 ToIntVector3(glm::vec3 v) { return ToRound(v); }
    /// Each component c as (c + 720) fmod 360.
    static glm::vec3 ToPositive(glm::vec3 v);
    /// "x,y,z" with up to 7 significant digits each.
    static std::string ToStringCode(glm::vec3 v, std::string_view separator = ",");
    /// Each component first cut to `precision` decimals.
    static std::string ToStringCode(glm::vec3 v, std::int32_t precision, std::string_view separator = ",");
    static std::string ToStringCodeRound(glm::vec3 v, std::string_view separator = ",");
    static std::string ToStringCodeRound(glm::vec3 v, std::int32_t x, std::int32_t y, std::int32_t z,
                                         std::string_view separator = ",");
    /// Components in thousandths; zeros written empty when `zeroIsNull` ("1.5,,"), and the
    /// empty text for the zero vector.
    static std::string ToStringCodeCompact(glm::vec3 v, std::string_view separator = ",",
                                           bool zeroIsNull = true);
    /// (rot.x, heading of pos − lookPos, rot.z).
    static glm::vec3 LookRotationY(glm::vec3 pos, glm::vec3 rot, glm::vec3 lookPos);
    static glm::quat ToQuaternion(glm::vec3 eulerAngles);
    static glm::quat ToQuaternion(glm::vec3 eulerAngles, COORDINATE_SYSTEM type);
};

/// Helpers over rotations, including the compact rotation code: "" for none, "1", "2", "3"
/// for a quarter, half and three-quarter turn about y, else the compact code of the angles.
class QuaternionExtension {
public:
    /// The rotation of Euler angles in degrees (z, then x, then y).
    static glm::quat FromEuler(glm::vec3 eulerAngles);
    /// The Euler angles in degrees, each in 0 … 360.
    static glm::vec3 ToEuler(glm::quat rotation);

    static std::int32_t ToDirIndex(glm::quat r);
    /// The position rule of `Vector3Extension::ToDirIndex` over the raw x and z components.
    static std::int32_t ToDirIndex(glm::quat r, glm::quat towards);
    static std::int32_t To90Y(glm::quat r);
    static glm::quat To90(glm::quat r);
    static glm::quat ToRound(glm::quat r);
    static std::string ToStringCodeCompact(glm::quat r);
    static glm::quat ToQuaternion(glm::quat r, COORDINATE_SYSTEM type);
};

}  // namespace Korvo

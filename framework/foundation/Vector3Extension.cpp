/*
 * Turns positions, Euler angles and rotations into direction indexes, rounded forms and short text
 * codes. Most quaternion helpers go through `ToEuler`, work on the angles as the vector helpers
 * do, and return through `FromEuler` where a rotation is wanted, so those two must keep the same
 * y-x-z order. Rounding uses `nearbyint`, whose halves go to even in the default rounding mode;
 * the direction indexes depend on that.
 */
#include "framework/foundation/Vector3Extension.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/mat4x4.hpp>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/NumberText.h"
#include "framework/foundation/NumericExtension.h"

namespace Korvo {
namespace {

constexpr float degToRad = 0.017453292f;
constexpr float radToDeg = 57.29578f;

float R(float value) {
    return std::nearbyint(value);
}

std::int32_t RI(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

float Wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    // A tiny negative angle such as -0.000001 plus 360 rounds to exactly 360 in a float, so it has
    // to be brought back to 0 here.
    if (a >= 360.0f)
        a -= 360.0f;
    return a;
}

// Angles into 0 … 360 as the engine reports them: a hair below 360 counts as 0.
float EngineWrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // Angles taken from a matrix carry rounding errors: no turn at all may come out as -0.00005
    // and wrap to about 359.99995, which must read as 0.
    if (wrapped >= 359.9999f)
        wrapped = 0.0f;
    return wrapped;
}

std::string Join3(const std::string& x, const std::string& y, const std::string& z,
                  std::string_view separator) {
    return Formatter::Format("{0}{3}{1}{3}{2}", {x, y, z, std::string(separator)});
}

}  // namespace

bool Vector3Extension::IsZero(glm::vec3 v) {
    return glm::dot(v, v) <= 0.001f;
}

bool Vector3Extension::SafeEquals(glm::vec3 a, glm::vec3 b, float threshold) {
    return NumericExtension::SafeEquals(a.x, b.x, threshold) &&
           NumericExtension::SafeEquals(a.y, b.y, threshold) &&
           NumericExtension::SafeEquals(a.z, b.z, threshold);
}

bool Vector3Extension::RayIntersectionPoint(const Plane& plane, const Ray& ray, glm::vec3& intersectionPos) {
    intersectionPos = glm::vec3(0.0f);
    float along = glm::dot(ray.direction, plane.normal);
    // The plane holds the points p with dot(p, normal) + distance = 0. From (0, 5, 0) along (0,
    // -1, 0) to the plane y = 0, `toPlane` is -5 and `along` is -1, so the hit lies 5 units ahead.
    float toPlane = -glm::dot(ray.origin, plane.normal) - plane.distance;
    if (std::fabs(along) < 1e-6f)
        return false;
    float enter = toPlane / along;
    // An origin lying on the plane gives 0 and counts as no hit.
    if (enter <= 0.0f)
        return false;
    intersectionPos = ray.origin + ray.direction * enter;
    return true;
}

glm::vec3 Vector3Extension::Flattened(glm::vec3 v, glm::vec3 planeNormal) {
    float squared = glm::dot(planeNormal, planeNormal);
    if (squared < 1e-12f)
        return v;
    // Dividing by the squared length lets the normal have any length: (1, 2, 3) with normal (0, 2,
    // 0) gives (1, 0, 3).
    return v - planeNormal * (glm::dot(v, planeNormal) / squared);
}

std::int32_t Vector3Extension::ToDirIndex(glm::vec3 eulerAngles) {
    // Adding 720 keeps the remainder from going negative for headings down to -720: -90 becomes
    // 630, then 270.
    std::int32_t heading = (RI(eulerAngles.y) + 720) % 360;
    // A heading of 350 gives 3.89, which rounds to 4; the last remainder brings it back to index
    // 0.
    return RI(static_cast<float>(heading) / 90.0f) % 4;
}

std::int32_t Vector3Extension::ToDirIndex(glm::vec3 v, glm::vec3 towards) {
    // The comparison is exact, so a tiny difference in both x and z already gives -1. Two equal
    // points give 2.
    if (v.x != towards.x) {
        if (v.z != towards.z)
            return -1;
        return v.x > towards.x ? 1 : 3;
    }
    return v.z > towards.z ? 0 : 2;
}

std::int32_t Vector3Extension::To90Y(glm::vec3 eulerAngles) {
    return (RI(eulerAngles.y) + 720) % 360;
}

glm::quat Vector3Extension::To90(glm::vec3 eulerAngles) {
    return QuaternionExtension::FromEuler({0.0f, static_cast<float>(ToDirIndex(eulerAngles) * 90), 0.0f});
}

glm::vec3 Vector3Extension::ToRound(glm::vec3 v) {
    return {R(v.x), R(v.y), R(v.z)};
}

glm::vec3 Vector3Extension::ToPositive(glm::vec3 v) {
    // An angle below -720 stays negative, since `fmod` keeps the sign of its first argument.
    return {std::fmod(v.x + 720.0f, 360.0f), std::fmod(v.y + 720.0f, 360.0f),
            std::fmod(v.z + 720.0f, 360.0f)};
}

std::string Vector3Extension::ToStringCode(glm::vec3 v, std::string_view separator) {
    return Join3(TextForm(v.x), TextForm(v.y), TextForm(v.z), separator);
}

std::string Vector3Extension::ToStringCode(glm::vec3 v, std::int32_t precision, std::string_view separator) {
    std::string pattern = "F" + std::to_string(precision);
    // Formatting and parsing back rounds the number itself, so the final text is that of a plain
    // float and not of the fixed pattern.
    auto cut = [&](float c) { return NumberText::ParseFloat(Formatter::FormatFloat(c, pattern)); };
    return ToStringCode({cut(v.x), cut(v.y), cut(v.z)}, separator);
}

std::string Vector3Extension::ToStringCodeRound(glm::vec3 v, std::string_view separator) {
    return Join3(TextForm(RI(v.x)), TextForm(RI(v.y)), TextForm(RI(v.z)), separator);
}

std::string Vector3Extension::ToStringCodeRound(glm::vec3 v, std::int32_t x, std::int32_t y, std::int32_t z,
                                                std::string_view separator) {
    // The offset is added after rounding: 2.5 with offset 1 gives 2 + 1 = 3, whereas rounding the
    // sum 3.5 would give 4.
    return Join3(TextForm(x + RI(v.x)), TextForm(y + RI(v.y)), TextForm(z + RI(v.z)), separator);
}

std::string Vector3Extension::ToStringCodeCompact(glm::vec3 v, std::string_view separator, bool zeroIsNull) {
    auto part = [&](float c) -> std::string {
        float rounded = R(c * 1000.0f) * 0.001f;
        // Negative zero also compares equal to 0, so -0.0004 is written like any other zero,
        // without a minus sign.
        if (rounded == 0.0f)
            return zeroIsNull ? "" : "0";
        return TextForm(rounded);
    };
    std::string code = Join3(part(v.x), part(v.y), part(v.z), separator);
    if (zeroIsNull && code == std::string(separator) + std::string(separator))
        return {};
    return code;
}

glm::vec3 Vector3Extension::LookRotationY(glm::vec3 pos, glm::vec3 rot, glm::vec3 lookPos) {
    // The difference points from `lookPos` to `pos`, so heading 0 means `lookPos` lies toward −z,
    // in line with direction index 0. When x and z both match, y becomes 0 and `rot.y` is not
    // kept.
    glm::vec3 forward = pos - lookPos;
    float y = 0.0f;
    if (forward.x != 0.0f || forward.z != 0.0f)
        y = Wrap360(std::atan2(forward.x, forward.z) * radToDeg);
    return {rot.x, y, rot.z};
}

glm::quat Vector3Extension::ToQuaternion(glm::vec3 eulerAngles) {
    return QuaternionExtension::FromEuler(eulerAngles);
}

glm::quat Vector3Extension::ToQuaternion(glm::vec3 v, COORDINATE_SYSTEM type) {
    // Both conversions negate x and turn y by half a circle, in opposite senses, so applying one
    // and then the other to the angles restores them.
    switch (type) {
        case COORDINATE_SYSTEM::toKorvo:
            return QuaternionExtension::FromEuler({-v.x, v.y + 180.0f, v.z});
        case COORDINATE_SYSTEM::toNormal:
            return QuaternionExtension::FromEuler({-v.x, v.y - 180.0f, v.z});
        default:
            return QuaternionExtension::FromEuler(v);
    }
}

glm::quat QuaternionExtension::FromEuler(glm::vec3 e) {
    glm::quat qx = glm::angleAxis(e.x * degToRad, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(e.y * degToRad, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(e.z * degToRad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, which gives the order z, x, y; swapping factors would break
    // the match with `ToEuler`.
    return qy * qx * qz;
}

glm::vec3 QuaternionExtension::ToEuler(glm::quat rotation) {
    // The same decomposition as the engine's transforms, so that codes written from a
    // transform's rotation read back to the same angles.
    glm::mat4 m = glm::mat4_cast(glm::normalize(rotation));
    float x = 0.0f, y = 0.0f, z = 0.0f;
    glm::extractEulerAngleYXZ(m, y, x, z);
    return {EngineWrap360(x * radToDeg), EngineWrap360(y * radToDeg), EngineWrap360(z * radToDeg)};
}

std::int32_t QuaternionExtension::ToDirIndex(glm::quat r) {
    return Vector3Extension::ToDirIndex(ToEuler(r));
}

std::int32_t QuaternionExtension::ToDirIndex(glm::quat r, glm::quat towards) {
    return Vector3Extension::ToDirIndex(glm::vec3(r.x, 0.0f, r.z), glm::vec3(towards.x, 0.0f, towards.z));
}

std::int32_t QuaternionExtension::To90Y(glm::quat r) {
    return (RI(ToEuler(r).y) + 720) % 360;
}

glm::quat QuaternionExtension::To90(glm::quat r) {
    return FromEuler({0.0f, static_cast<float>(ToDirIndex(r) * 90), 0.0f});
}

glm::quat QuaternionExtension::ToRound(glm::quat r) {
    return FromEuler(Vector3Extension::ToRound(ToEuler(r)));
}

std::string QuaternionExtension::ToStringCodeCompact(glm::quat r) {
    std::string code =
        Vector3Extension::ToStringCodeCompact(Vector3Extension::ToPositive(ToEuler(r)), ",", true);
    if (code == ",,")
        return {};
    // The compact code multiplies 90000 by 0.001f, which lands one float step above 90 and shows
    // as 90.00001 at seven digits. At 180 and 270 the excess is too small to show, so they need
    // one spelling each.
    if (code == ",90," || code == ",90.00001,")
        return "1";
    if (code == ",180,")
        return "2";
    if (code == ",270,")
        return "3";
    return code;
}

glm::quat QuaternionExtension::ToQuaternion(glm::quat r, COORDINATE_SYSTEM type) {
    // Other types return the rotation untouched, without the rounding of a trip through Euler
    // angles.
    if (type != COORDINATE_SYSTEM::toKorvo && type != COORDINATE_SYSTEM::toNormal)
        return r;
    return Vector3Extension::ToQuaternion(ToEuler(r), type);
}

}  // namespace Korvo

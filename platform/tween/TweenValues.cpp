// Reading and writing the values that tweens and shakes drive.

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <type_traits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/tween/TweenCore.h"

namespace Engine::TweenDetail {
namespace {

constexpr float pi = 3.14159265f;

// The vector stores x, y, z, w, while the glm constructor takes w first.
glm::quat AsQuat(const glm::vec4& v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}
glm::vec4 AsVec4(const glm::quat& q) {
    return glm::vec4(q.x, q.y, q.z, q.w);
}

int ToInt(float value) {
    // Halves go to even, as everywhere in the engine; the range is clamped, never wrapped.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // The negated comparison also catches NaN, which becomes INT_MIN instead of reaching an
    // undefined cast.
    if (!(rounded >= static_cast<double>(INT_MIN)))
        return INT_MIN;
    if (rounded > static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(rounded);
}

template <class T>
T Unpack(const glm::vec4& v) {
    if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, int>)
        return ToInt(v.x);
    else if constexpr (std::is_same_v<T, glm::vec2>)
        return glm::vec2(v);
    else if constexpr (std::is_same_v<T, glm::vec3>)
        return glm::vec3(v);
    else if constexpr (std::is_same_v<T, glm::quat>)
        return AsQuat(v);
    else
        return v;
}

glm::vec4 Snap(glm::vec4 v) {
    for (int i = 0; i < 4; ++i)
        v[i] = std::nearbyint(v[i]);
    return v;
}

// The rotation `change` taken `amount` times (fractions and several turns alike).
glm::quat Power(const glm::quat& change, float amount) {
    return glm::normalize(glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), change, amount));
}

// The points are evenly spaced over the eased time, with an implied zero before the first. With 4
// points, eased 0.6 gives s = 2.4, so the offset lies 0.4 of the way from points[1] to points[2].
// At eased 1 the index is held at 3 with weight 1, which is exactly the last point.
glm::vec3 ShakeOffset(const TweenCore& rec, float eased) {
    const auto& points = rec.shakePoints;
    if (points.empty())
        return glm::vec3(0.0f);
    const float n = static_cast<float>(points.size());
    const float s = std::clamp(eased, 0.0f, 1.0f) * n;
    const std::size_t i = std::min(static_cast<std::size_t>(s), points.size() - 1);
    const glm::vec3 from = i == 0 ? glm::vec3(0.0f) : points[i - 1];
    return glm::mix(from, points[i], s - static_cast<float>(i));
}

void Failed(TweenCore& rec, const char* what) {
    Log::Exception(what, "tween value");
    KillCore(rec, false);
}

// Keeps exceptions from the value accessors out of the timeline code. A throw is logged and kills
// the tween, so after a false result the caller must stop using it as a live one.
template <class F>
bool Guard(TweenCore& rec, F&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        Failed(rec, error.what());
    } catch (...) {
        Failed(rec, "unknown exception");
    }
    return false;
}

template <class T>
constexpr bool isRotation = std::is_same_v<T, glm::quat>;

// A unit direction for the next jump of a shake: roughly opposite the last one, turned by
// up to `spread` radians, kept to the axes that shake.
glm::vec3 NextDirection(const glm::vec3& last, bool firstJump, const glm::bvec3& axes, float spread) {
    const int count = int(axes.x) + int(axes.y) + int(axes.z);
    if (count == 1) {
        // On a single axis there is nothing to turn, so the sign flips each time and the spread
        // shortens the jump instead: a spread of pi / 2 gives sizes between 0.5 and 1.
        const float sign = firstJump ? (Random::Value() < 0.5f ? -1.0f : 1.0f)
                                     : (last.x + last.y + last.z < 0.0f ? 1.0f : -1.0f);
        const float size = 1.0f - Random::Range(0.0f, spread / pi);
        return glm::vec3(axes) * (sign * size);
    }
    if (count == 2) {
        // Turn within the plane of the two axes that shake.
        const int a = axes.x ? 0 : 1;
        const int b = axes.z ? 2 : 1;
        float angle;
        if (firstJump)
            angle = Random::Range(0.0f, 2.0f * pi);
        else
            angle = std::atan2(last[b], last[a]) + pi + Random::Range(-spread, spread);
        glm::vec3 dir(0.0f);
        dir[a] = std::cos(angle);
        dir[b] = std::sin(angle);
        return dir;
    }
    if (firstJump) {
        // A uniform z together with a uniform angle around it spreads the first direction evenly
        // over the sphere.
        const float z = Random::Range(-1.0f, 1.0f);
        const float phi = Random::Range(0.0f, 2.0f * pi);
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return glm::vec3(r * std::cos(phi), r * std::sin(phi), z);
    }
    const glm::vec3 base = -last;
    glm::vec3 other(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    // The turning axis is perpendicular to base, so the direction swings by the full drawn angle.
    // If the random vector is nearly parallel to base, the cross product is too short to
    // normalize, and a coordinate axis away from base is used.
    glm::vec3 axis = glm::cross(base, other);
    if (glm::length(axis) < 1e-4f)
        axis = glm::cross(base, std::fabs(base.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    const glm::quat turn = glm::angleAxis(Random::Range(-spread, spread), glm::normalize(axis));
    return glm::normalize(turn * base);
}

}  // namespace

// False means that reading the value threw and the tween is now dead. The stored start, end and
// change are what WriteValue and Distance work from.
bool CaptureValues(TweenCore& rec) {
    glm::vec4 current(0.0f);
    bool rotation = false;
    const bool ok = Guard(rec, [&] {
        std::visit(
            [&](auto& access) {
                using A = std::decay_t<decltype(access)>;
                if constexpr (!std::is_same_v<A, std::monostate>) {
                    using T = std::decay_t<decltype(access.get())>;
                    current = Pack<T>(access.get());
                    rotation = isRotation<T>;
                }
            },
            rec.access);
    });
    if (!ok)
        return false;
    // A shake needs only its start, because its offsets come from shakePoints.
    if (rec.kind == Kind::Shake) {
        rec.start = current;
        return true;
    }
    // A from tween keeps the start and end it already has; only its change is computed below. For
    // the others, a current value of 3 and a raw of 2 give end 5 when relative, and end 2 with
    // change -1 when not.
    if (!rec.isFrom) {
        rec.start = current;
        if (rotation)
            rec.end = rec.relative ? AsVec4(AsQuat(current) * AsQuat(rec.raw)) : rec.raw;
        else
            rec.end = rec.relative ? current + rec.raw : rec.raw;
    }
    if (rotation)
        rec.change = AsVec4(glm::inverse(AsQuat(rec.start)) * AsQuat(rec.end));
    else
        rec.change = rec.end - rec.start;
    return true;
}

bool WriteValue(TweenCore& rec, double loop, float eased) {
    return Guard(rec, [&] {
        std::visit(
            [&](auto& access) {
                using A = std::decay_t<decltype(access)>;
                if constexpr (!std::is_same_v<A, std::monostate>) {
                    using T = std::decay_t<decltype(access.get())>;
                    // The pass number adds whole changes for incremental loops: start 10, change
                    // 4, loop 2 and eased 0.5 give 10 + 4 * 2.5 = 20. Shakes use only the eased
                    // part.
                    const float amount = static_cast<float>(loop) + eased;
                    if constexpr (isRotation<T>) {
                        glm::quat value;
                        if (rec.kind == Kind::Shake) {
                            glm::vec3 degrees = ShakeOffset(rec, eased);
                            if (rec.snapping)
                                degrees = glm::vec3(Snap(glm::vec4(degrees, 0.0f)));
                            // Shake offsets for rotations are Euler angles in degrees, so snapping
                            // above works on whole degrees before the conversion.
                            value = AsQuat(rec.start) * glm::quat(glm::radians(degrees));
                        } else {
                            value = AsQuat(rec.start) * Power(AsQuat(rec.change), amount);
                        }
                        access.set(glm::normalize(value));
                    } else {
                        glm::vec4 value = rec.kind == Kind::Shake
                                              ? rec.start + glm::vec4(ShakeOffset(rec, eased), 0.0f)
                                              : rec.start + rec.change * amount;
                        if (rec.snapping)
                            value = Snap(value);
                        access.set(Unpack<T>(value));
                    }
                }
            },
            rec.access);
    });
}

// Uses the change from CaptureValues, so it is meaningful only after that call.
float Distance(const TweenCore& rec) {
    switch (rec.access.index()) {
        case 1:
        case 2:
            return std::fabs(rec.change.x);
        case 3:
            return glm::length(glm::vec2(rec.change));
        case 4:
            return glm::length(glm::vec3(rec.change));
        case 5:
            return glm::length(rec.change);
        case 6:
            // A quaternion and its negative are the same rotation, so the absolute w picks the
            // shorter angle, and the cap at 1 keeps rounding errors from making acos return NaN.
            // The result is in degrees: w = 0.7071 gives about 90.
            return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(rec.change.w))));
        default:
            return 0.0f;
    }
}

// Sets the start and writes it to the target at once, without waiting for the first render. In the
// relative case the end must be set beforehand: end 5 and raw -2 start at 3.
void ApplyRelativeFrom(TweenCore& rec) {
    const bool rotation = std::holds_alternative<Access<glm::quat>>(rec.access);
    if (!rec.relative)
        rec.start = rec.raw;
    else if (rotation)
        rec.start = AsVec4(AsQuat(rec.end) * AsQuat(rec.raw));
    else
        rec.start = rec.end + rec.raw;
    std::visit(
        [&](auto& access) {
            using A = std::decay_t<decltype(access)>;
            if constexpr (!std::is_same_v<A, std::monostate>) {
                using T = std::decay_t<decltype(access.get())>;
                access.set(Unpack<T>(rec.start));
            }
        },
        rec.access);
}

void DrawShake(TweenCore& rec, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    const double jumps = std::nearbyint(static_cast<double>(std::max(vibrato, 0)) * rec.duration);
    // Vibrato counts jumps per second: 10 over 0.5 seconds gives 5 points, four drawn and the
    // closing zero. At least one point is made, and the upper bound limits the memory a long shake
    // can take.
    const std::size_t count = static_cast<std::size_t>(std::clamp(jumps, 1.0, 100000.0));
    const float spread = std::clamp(randomness, 0.0f, 180.0f) * pi / 180.0f;
    const glm::bvec3 axes(strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f);
    rec.shakePoints.clear();
    glm::vec3 dir(0.0f);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // With no strength on any axis the direction stays zero, which also keeps NextDirection's
        // precondition.
        if (axes.x || axes.y || axes.z)
            dir = NextDirection(dir, i == 0, axes, spread);
        // Fades linearly by index: of 5 points, the one at i = 2 keeps 0.6 of its strength.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        rec.shakePoints.push_back(strength * dir * fade);
    }
    // The last jump returns to the value the shake started from.
    rec.shakePoints.emplace_back(0.0f);
}

}  // namespace Engine::TweenDetail

#pragma once

#include <glm/vec3.hpp>

namespace Korvo {

/// A plane: the points p with dot(normal, p) + distance = 0.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

/// A half-line from `origin` along `direction`.
struct Ray {
    glm::vec3 origin{};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

/// The direction of a conversion between the engine's rotation convention and the makers' own.
enum class COORDINATE_SYSTEM { normal = 1, toKorvo = 11, toNormal = 12 };

/// A circle as the collision helpers see it.
class ICircleData {
public:
    virtual ~ICircleData() = default;
    virtual float x() const = 0;
    virtual void x(float value) = 0;
    virtual float y() const = 0;
    virtual void y(float value) = 0;
    virtual float radius() const = 0;
    virtual void radius(float value) = 0;
};

/// A plain circle; a new one is at the origin with radius 0.
class CircleData : public ICircleData {
public:
    float x() const override { return cx; }
    void x(float value) override { cx = value; }
    float y() const override { return cy; }
    void y(float value) override { cy = value; }
    float radius() const override { return r; }
    void radius(float value) override { r = value; }

private:
    float cx = 0.0f, cy = 0.0f, r = 0.0f;
};

/// A float interval; setting its length moves `end`.
struct RangeFloat {
    float start = 0.0f;
    float end = 0.0f;
    RangeFloat() = default;
    RangeFloat(float start, float end) : start(start), end(end) {}
    float length() const { return end - start; }
    void length(float value) { end = start + value; }
};

/// Hue in degrees, saturation and lightness 0 … 1.
struct ColorHSL {
    float h = 0.0f;
    float s = 0.0f;
    float l = 0.0f;
};

}  // namespace Korvo

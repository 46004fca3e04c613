#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace Engine {

/// A 2D body that moves its entity by its velocity. There is no solver: each fixed step a
/// dynamic or kinematic body that is awake adds velocity × step to its position and angular
/// velocity × step (degrees) to its rotation about z; nothing pushes it back. Bodies run
/// their step after every other component's, so a velocity set in a fixed step moves the
/// body in that same step.
class Rigidbody2D final : public Component {
public:
    enum class BodyType : std::uint8_t { Dynamic, Kinematic, Static };

    static void Describe(Fields<Rigidbody2D>& fields);

    BodyType bodyType = BodyType::Dynamic;

    glm::vec2 velocity() const { return linear; }
    /// Sets the velocity in world units per second and wakes the body.
    void SetVelocity(glm::vec2 value);
    /// Degrees per second about z, counter-clockwise.
    float angularVelocity() const { return angular; }
    void SetAngularVelocity(float value);

    /// The entity's world position in the plane and its rotation about z in degrees.
    glm::vec2 position() const;
    float rotation() const;

    /// A sleeping body keeps its place: its velocities are dropped and it does not move until
    /// woken (by `WakeUp` or a new velocity).
    void Sleep();
    void WakeUp() { sleeping = false; }
    bool IsSleeping() const { return sleeping; }
    bool IsAwake() const { return !sleeping; }

    /// Moves the body by one step of `seconds`, as the fixed step does.
    void Step(float seconds);

    void FixedUpdate() override;

private:
    glm::vec2 linear{0.0f};
    float angular = 0.0f;
    bool sleeping = false;
};

template <>
struct EnumNames<Rigidbody2D::BodyType> {
    static const std::vector<std::pair<std::string_view, Rigidbody2D::BodyType>>* Table() {
        static const std::vector<std::pair<std::string_view, Rigidbody2D::BodyType>> table = {
            {"Dynamic", Rigidbody2D::BodyType::Dynamic},
            {"Kinematic", Rigidbody2D::BodyType::Kinematic},
            {"Static", Rigidbody2D::BodyType::Static}};
        return &table;
    }
};

}  // namespace Engine

/*
 * Moves an entity by its stored velocities, without forces or collisions. FixedUpdate passes the
 * fixed time step to Step, which changes the transform unless the body sleeps or is static.
 * Setting either velocity wakes the body, even when the value is zero.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace Engine {

// Late in the order, so that movers that set a velocity in their fixed step come first.
ENGINE_COMPONENT_ORDERED(Rigidbody2D, 10000);

void Rigidbody2D::Describe(Fields<Rigidbody2D>& fields) {
    fields.Add("bodyType", &Rigidbody2D::bodyType);
    fields.Add("velocity", &Rigidbody2D::linear);
    fields.Add("angularVelocity", &Rigidbody2D::angular);
}

void Rigidbody2D::SetVelocity(glm::vec2 value) {
    linear = value;
    sleeping = false;
}

void Rigidbody2D::SetAngularVelocity(float value) {
    angular = value;
    sleeping = false;
}

glm::vec2 Rigidbody2D::position() const {
    const glm::vec3 at = transform().position();
    return {at.x, at.y};
}

float Rigidbody2D::rotation() const {
    return transform().eulerAngles().z;
}

void Rigidbody2D::Sleep() {
    sleeping = true;
    linear = glm::vec2(0.0f);
    angular = 0.0f;
}

void Rigidbody2D::Step(float seconds) {
    if (sleeping || bodyType == BodyType::Static)
        return;
    Transform& place = transform();
    // A velocity of (2, 0) over 0.02 s moves x by 0.04 and keeps z; a zero velocity leaves the
    // transform unwritten.
    if (linear != glm::vec2(0.0f)) {
        const glm::vec3 at = place.position();
        place.SetPosition({at.x + linear.x * seconds, at.y + linear.y * seconds, at.z});
    }
    if (angular != 0.0f) {
        // The turn is added to the local angles, while the move above works on the world position.
        glm::vec3 euler = place.localEulerAngles();
        euler.z += angular * seconds;
        place.SetLocalEulerAngles(euler);
    }
}

void Rigidbody2D::FixedUpdate() {
    Step(Time::fixedDeltaTime());
}

}  // namespace Engine

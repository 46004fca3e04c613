#pragma once

#include <glm/vec3.hpp>

namespace Korvo {

/// Per-axis changes of a collider's centre, for any collider that offers `GetCenter()` and
/// `SetCenter(glm::vec3)` (spheres and boxes alike). Each reads the centre, changes it and
/// writes it back.
class ColliderExtension {
public:
    template <class C>
    static void SetCenterX(C& collider, float v) {
        Change(collider, [v](glm::vec3& c) { c.x = v; });
    }
    template <class C>
    static void SetCenterY(C& collider, float v) {
        Change(collider, [v](glm::vec3& c) { c.y = v; });
    }
    template <class C>
    static void SetCenterZ(C& collider, float v) {
        Change(collider, [v](glm::vec3& c) { c.z = v; });
    }
    template <class C>
    static void AddCenterX(C& collider, float v) {
        Change(collider, [v](glm::vec3& c) { c.x += v; });
    }
    template <class C>
    static void AddCenterY(C& collider, float v) {
        Change(collider, [v](glm::vec3& c) { c.y += v; });
    }
    template <class C>
    static void AddCenterZ(C& collider, float v) {
        Change(collider, [v](glm::vec3& c) { c.z += v; });
    }
    template <class C>
    static void AddCenter(C& collider, glm::vec3 v) {
        Change(collider, [v](glm::vec3& c) { c += v; });
    }

private:
    template <class C, class F>
    static void Change(C& collider, F change) {
        glm::vec3 center = collider.GetCenter();
        change(center);
        collider.SetCenter(center);
    }
};

}  // namespace Korvo

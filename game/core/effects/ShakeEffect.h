#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/scene/Fields.h"
#include "platform/scene/Resources.h"

namespace Engine {
class Transform;
}

namespace Tallyplunk {

/// The camera shake of the game-over overlay, a settings asset ("type": "ShakeEffect").
class ShakeEffect : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ShakeEffect>& fields);

    /// Shakes the camera rig about its rest position and puts it back there at the end.
    void Shake(Engine::Transform& cameraRoot) const;

    float shakeCameraDuration = 0.3f;
    glm::vec3 shakeCameraStrength{1.0f, 1.0f, 1.0f};
    std::int32_t shakeCameraVibrato = 42;
    float shakeCameraRandomness = 70.0f;
    bool shakeCameraFadeOut = false;
};

}  // namespace Tallyplunk

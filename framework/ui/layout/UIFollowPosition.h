#pragma once

#include <glm/vec3.hpp>

#include "platform/render/scene/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Korvo {

/// Keeps a UI element over a point of the game world: every frame the point goes through
/// the world camera to the screen and from there through the UI camera, and the element's
/// local position is then floored to whole units (z 0).
class UIFollowPosition : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIFollowPosition>& fields) {
        fields.Add("target", &UIFollowPosition::target);
        fields.Add("cam3D", &UIFollowPosition::cam3D);
        fields.Add("cam2D", &UIFollowPosition::cam2D);
    }

    glm::vec3 target{0.0f};
    Engine::Ref<Engine::Transform> compTransform;
    Engine::Ref<Engine::Camera> cam3D;
    Engine::Ref<Engine::Camera> cam2D;

    /// Follows `point` with the main camera and the UI camera of the object's layer.
    void Init(glm::vec3 point);
    void Init(glm::vec3 point, Engine::Camera* world, Engine::Camera* ui);
    void Init(Engine::Camera* world, Engine::Camera* ui);

    void Start() override;
    void Update() override;
};

}  // namespace Korvo

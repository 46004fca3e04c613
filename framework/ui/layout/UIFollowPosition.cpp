/*
 * Projects a world point through two cameras each frame and places the element there. Cameras
 * given through `Init` before `Start` are kept, since `Start` looks up only those that are unset.
 * While either camera is missing, the element stays where it is.
 */
#include "framework/ui/layout/UIFollowPosition.h"

#include <cmath>

#include "platform/scene/Entity.h"
#include "platform/widgets/events/UICamera.h"

namespace Korvo {

ENGINE_COMPONENT(UIFollowPosition);

void UIFollowPosition::Init(glm::vec3 point) {
    target = point;
    cam3D = Engine::Camera::Main();
    cam2D = Engine::UICamera::FindCameraForLayer(entity().layer);
}

void UIFollowPosition::Init(glm::vec3 point, Engine::Camera* world, Engine::Camera* ui) {
    target = point;
    Init(world, ui);
}

void UIFollowPosition::Init(Engine::Camera* world, Engine::Camera* ui) {
    cam3D = world;
    cam2D = ui;
}

void UIFollowPosition::Start() {
    compTransform = &transform();
    if (!cam3D)
        cam3D = Engine::Camera::Main();
    if (!cam2D)
        cam2D = Engine::UICamera::FindCameraForLayer(entity().layer);
}

void UIFollowPosition::Update() {
    Engine::Camera* world = cam3D.Get();
    Engine::Camera* ui = cam2D.Get();
    if (world == nullptr || ui == nullptr)
        return;
    // Just x and y of the point take part; its z has no effect.
    const glm::vec2 pixel = world->WorldToScreenPoint({target.x, target.y});
    const glm::vec2 placed = ui->ScreenToWorldPoint(pixel);
    Engine::Transform& own = transform();
    own.SetPosition({placed.x, placed.y, own.position().z});
    const glm::vec3 local = own.localPosition();
    // Rounds in local space, after the world position is set, and always downwards: 10.7 becomes
    // 10 and -3.2 becomes -4.
    own.SetLocalPosition({std::floor(local.x), std::floor(local.y), 0.0f});
}

}  // namespace Korvo

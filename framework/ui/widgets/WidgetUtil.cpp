#include "framework/ui/widgets/WidgetUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRect.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/scroll/UIScrollView.h"
#include "platform/widgets/tween/UITweener.h"

namespace Korvo {

namespace {

template <class T>
std::vector<T*> OwnAndActiveBelow(Engine::Transform& root) {
    std::vector<T*> found = root.entity().GetComponentsInChildren<T>(false);
    for (T* own : root.entity().GetComponents<T>())
        if (std::find(found.begin(), found.end(), own) == found.end())
            found.insert(found.begin(), own);
    return found;
}

float EndTime(const Engine::UITweener& tweener) {
    return tweener.delay + tweener.duration;
}

// The world point of a screen pixel as the camera drawing `layer` sees it, at the UI's depth.
glm::vec3 PixelToLayer(glm::vec2 pixel, int layer, float z) {
    Engine::Camera* camera = Engine::UICamera::FindCameraForLayer(layer);
    if (camera == nullptr)
        return {pixel, z};
    const glm::vec2 world = camera->ScreenToWorldPoint(pixel);
    return {world, z};
}

void PlaceRounded(Engine::Transform& ui, glm::vec3 world) {
    ui.SetPosition(world);
    const glm::vec3 local = ui.localPosition();
    ui.SetLocalPosition({std::floor(local.x), std::floor(local.y), 0.0f});
}

}  // namespace

std::vector<Engine::UITweener*> WidgetUtil::GetTweeners(Engine::Transform& root) {
    std::vector<Engine::UITweener*> found = OwnAndActiveBelow<Engine::UITweener>(root);
    // Stable, so that tweeners that compare as equal keep the order they were found in.
    std::stable_sort(found.begin(), found.end(), [](Engine::UITweener* a, Engine::UITweener* b) {
        return std::nearbyint(EndTime(*b) - EndTime(*a)) < 0.0f;
    });
    return found;
}

std::vector<Engine::UIRect*> WidgetUtil::GetUIRects(Engine::Transform& root) {
    return OwnAndActiveBelow<Engine::UIRect>(root);
}

void WidgetUtil::CenterOn(Engine::UIScrollView& scrollView, Engine::Transform& target) {
    CenterOn(scrollView, target.position());
}

void WidgetUtil::CenterOn(Engine::UIScrollView& scrollView, glm::vec3 worldPoint) {
    Engine::UIPanel* panel = scrollView.panel();
    if (panel == nullptr)
        return;
    Engine::Transform& space = panel->transform();
    const auto corners = panel->WorldCorners();
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    glm::vec3 offset = space.InverseTransformPoint(worldPoint) - space.InverseTransformPoint(centre);
    if (!scrollView.canMoveHorizontally())
        offset.x = 0.0f;
    if (!scrollView.canMoveVertically())
        offset.y = 0.0f;
    offset.z = 0.0f;
    space.SetLocalPosition(space.localPosition() - offset);
    panel->SetClipOffset(panel->clipOffset + glm::vec2(offset));

    glm::vec2 correction = scrollView.ConstrainOffset();
    if (!scrollView.canMoveHorizontally())
        correction.x = 0.0f;
    if (!scrollView.canMoveVertically())
        correction.y = 0.0f;
    if (glm::dot(correction, correction) > 0.1f) {
        const glm::vec3 moved = space.localPosition() + glm::vec3(correction, 0.0f);
        space.SetLocalPosition({std::nearbyint(moved.x), std::nearbyint(moved.y), moved.z});
        panel->SetClipOffset(panel->clipOffset - correction);
    }
}

void WidgetUtil::ToggleButton(const std::array<Engine::UIButton*, 2>& buttons, bool isOn) {
    ToggleButton(std::array<Engine::Entity*, 2>{buttons[0] != nullptr ? &buttons[0]->entity() : nullptr,
                                                buttons[1] != nullptr ? &buttons[1]->entity() : nullptr},
                 isOn);
}

void WidgetUtil::ToggleButton(const std::array<Engine::Entity*, 2>& objects, bool isOn) {
    if (objects[0] != nullptr)
        objects[0]->SetActive(!isOn);
    if (objects[1] != nullptr)
        objects[1]->SetActive(isOn);
}

glm::vec3 WidgetUtil::GetPosition(Engine::Transform& ui, Engine::Transform& target) {
    Engine::Camera* main = Engine::Camera::Main();
    const glm::vec3 world = target.position();
    if (main == nullptr)
        return world;
    const glm::vec2 pixel = main->WorldToScreenPoint(glm::vec2(world));
    return PixelToLayer(pixel, ui.entity().layer, ui.position().z);
}

void WidgetUtil::SetPosition(Engine::Transform& ui, Engine::Transform& target) {
    PlaceRounded(ui, GetPosition(ui, target));
}

void WidgetUtil::SetPosition(Engine::Transform& ui, glm::vec2 viewportPoint) {
    Engine::Camera* camera = Engine::UICamera::FindCameraForLayer(ui.entity().layer);
    const glm::vec2 output = glm::vec2(Engine::Camera::OutputSize());
    glm::vec2 pixel = viewportPoint * output;
    if (camera != nullptr) {
        const glm::vec4 rect = camera->rect;
        // Viewports count from the bottom, pixels from the top.
        const glm::vec2 bottomLeft{rect.x * output.x, (1.0f - rect.y) * output.y};
        pixel = {bottomLeft.x + viewportPoint.x * rect.z * output.x,
                 bottomLeft.y - viewportPoint.y * rect.w * output.y};
    }
    PlaceRounded(ui, PixelToLayer(pixel, ui.entity().layer, ui.position().z));
}

}  // namespace Korvo

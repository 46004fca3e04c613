/*
 * Connects a camera component to the orthographic maths and to the list of cameras in Graphics.
 * View builds a fresh OrthoCamera from the current fields and transform, and the conversions use
 * it with the one output size that all cameras share. Enabling and disabling keep the list that
 * Main searches up to date.
 */
#include "platform/render/scene/Camera.h"

#include <glm/vec3.hpp>

#include "platform/render/scene/Graphics.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(Camera);

namespace {

glm::ivec2& Output() {
    // Holds the starting size until SetOutputSize is first called, so conversions work before any
    // frame is drawn.
    static glm::ivec2 size{540, 960};
    return size;
}

}  // namespace

OrthoCamera Camera::View() const {
    OrthoCamera view;
    view.size = orthographicSize;
    // Only x and y are used; the entity's z has no effect on the view.
    const glm::vec3 at = transform().position();
    view.position = {at.x, at.y};
    view.viewport = {rect.x, rect.y, rect.z, rect.w};
    view.clearColour = backgroundColour;
    view.clears = clearFlags == ClearFlags::SolidColour;
    view.cullingMask = cullingMask;
    view.depth = depth;
    return view;
}

glm::ivec2 Camera::OutputSize() {
    return Output();
}

void Camera::SetOutputSize(int width, int height) {
    Output() = {width, height};
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec2 world) const {
    const glm::ivec2 size = Output();
    return View().WorldToScreen(world, size.x, size.y);
}

glm::vec2 Camera::ScreenToWorldPoint(glm::vec2 pixel) const {
    const glm::ivec2 size = Output();
    return View().ScreenToWorld(pixel, size.x, size.y);
}

float Camera::Aspect() const {
    const glm::ivec2 size = Output();
    return View().Aspect(size.x, size.y);
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    // The strict comparison lets the camera earliest in the list win when depths are equal.
    for (Camera* camera : Graphics::Cameras())
        if (best == nullptr || camera->depth < best->depth)
            best = camera;
    return best;
}

void Camera::OnEnable() {
    Graphics::Add(*this);
}

void Camera::OnDisable() {
    Graphics::Remove(*this);
}

}  // namespace Engine

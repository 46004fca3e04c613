#include "platform/render/scene/Camera.h"

#include <glm/vec3.hpp>

#include "platform/render/scene/Graphics.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(Camera);

namespace {

glm::ivec2& Output() {
    static glm::ivec2 size{540, 960};
    return size;
}

}  // namespace

OrthoCamera Camera::View() const {
    OrthoCamera view;
    view.size = orthographicSize;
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
    for (Camera* camera : Graphics::Cameras())
        if (best == nullptr || camera->depth < best->depth)
            best = camera;
    return best;
}

int Camera::pixelWidth() const {
    const glm::ivec2 size = Output();
    return View().PixelViewport(size.x, size.y).w;
}

int Camera::pixelHeight() const {
    const glm::ivec2 size = Output();
    return View().PixelViewport(size.x, size.y).h;
}

void Camera::AddCommandBuffer(CameraEvent event, CommandBuffer& buffer) {
    commandBuffers.push_back({event, Ref<CommandBuffer>(&buffer)});
}

void Camera::RemoveCommandBuffer(CameraEvent event, CommandBuffer& buffer) {
    std::erase_if(commandBuffers, [&](const Attached& attached) {
        return attached.event == event && attached.buffer.Get() == &buffer;
    });
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
    std::erase_if(commandBuffers, [&](const Attached& attached) { return attached.event == event; });
}

std::vector<CommandBuffer*> Camera::GetCommandBuffers(CameraEvent event) const {
    std::vector<CommandBuffer*> found;
    for (const Attached& attached : commandBuffers)
        if (attached.event == event)
            if (CommandBuffer* buffer = attached.buffer.Get())
                found.push_back(buffer);
    return found;
}

int Camera::commandBufferCount() const {
    int count = 0;
    for (const Attached& attached : commandBuffers)
        if (attached.buffer)
            ++count;
    return count;
}

void Camera::OnEnable() {
    Graphics::Add(*this);
}

void Camera::OnDisable() {
    Graphics::Remove(*this);
}

}  // namespace Engine

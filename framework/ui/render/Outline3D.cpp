/*
 * Outlines chosen renderers by recording a command buffer that the camera runs after its
 * renderers: they are drawn into a mask texture with meshMaterial, and the mask is then drawn onto
 * the camera's target through effectMaterial. The static methods act on the current outline, set
 * on enabling, and do nothing without one. Adding, removing and clearing only change the list and
 * mark it dirty; the buffer keeps the old list until it is recorded again, as Rebuild does.
 * Disabling takes the buffer off the camera.
 */
#include "framework/ui/render/Outline3D.h"

#include <algorithm>

#include "platform/render/scene/Shaders.h"
#include "platform/scene/Entity.h"
#include "platform/scene/World.h"

namespace Korvo {

ENGINE_COMPONENT(Outline3D);

namespace {

struct Shown {
    Engine::Ref<Outline3D> current;
};

Engine::Ref<Outline3D>& Current() {
    return Engine::WorldState<Shown>::Get().current;
}

int MaskId() {
    return Engine::Shaders::PropertyToID("_OutlineTexture");
}

}  // namespace

void Outline3D::Describe(Engine::Fields<Outline3D>& fields) {
    fields.Add("visualizeRenderTarget", &Outline3D::visualizeRenderTarget);
    fields.Add("targetCamera", &Outline3D::targetCamera);
    fields.Add("effectMaterial", &Outline3D::effectMaterial);
    fields.Add("meshMaterial", &Outline3D::meshMaterial);
}

Outline3D* Outline3D::instance() {
    return Current().Get();
}

bool Outline3D::AddRenderer(Engine::Renderer& r) {
    Outline3D* outline = instance();
    if (outline == nullptr)
        return false;
    auto& list = outline->targetList;
    // A renderer is listed once, so a single RemoveRenderer is enough to take it out.
    if (std::any_of(list.begin(), list.end(), [&](const auto& known) { return known.Get() == &r; }))
        return false;
    list.emplace_back(&r);
    outline->dirty = true;
    return true;
}

bool Outline3D::RemoveRenderer(Engine::Renderer& r) {
    Outline3D* outline = instance();
    if (outline == nullptr)
        return false;
    auto& list = outline->targetList;
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const auto& known) { return known.Get() == &r; });
    if (at == list.end())
        return false;
    list.erase(at);
    outline->dirty = true;
    return true;
}

bool Outline3D::ClearAll() {
    Outline3D* outline = instance();
    if (outline == nullptr || outline->targetList.empty())
        return false;
    outline->targetList.clear();
    outline->dirty = true;
    return true;
}

bool Outline3D::Rebuild(bool force) {
    Outline3D* outline = instance();
    if (outline == nullptr || (!outline->dirty && !force))
        return false;
    outline->dirty = false;
    outline->RebuildCommandBuffer();
    return true;
}

void Outline3D::Start() {
    maskId = MaskId();
}

void Outline3D::OnEnable() {
    Current() = this;
    RebuildCommandBuffer();
}

void Outline3D::OnDisable() {
    // Another outline may have been enabled since: if A and then B came on, disabling A must leave
    // B as the current one.
    if (Current().Get() == this)
        Current().Reset();
    Detach();
}

void Outline3D::OnValidate() {
    if (!targetCamera)
        targetCamera = entity().GetComponent<Engine::Camera>();
    if (Engine::Camera* camera = targetCamera.Get();
        camera != nullptr && camera->depthTextureMode == Engine::Camera::DepthTextureMode::None)
        camera->depthTextureMode = Engine::Camera::DepthTextureMode::Depth;
    // targetCamera may have changed, and RebuildCommandBuffer attaches only a buffer it has just
    // made, so the old one is dropped first to get onto the new camera.
    Detach();
    RebuildCommandBuffer();
}

void Outline3D::Detach() {
    if (buffer) {
        // attachedTo, not targetCamera, names the camera that holds the buffer; it must be removed
        // there before the buffer is destroyed.
        if (Engine::Camera* camera = attachedTo.Get())
            camera->RemoveCommandBuffer(Engine::CameraEvent::AfterRenderers, *buffer);
        buffer.reset();
    }
    attachedTo.Reset();
}

void Outline3D::RebuildCommandBuffer() {
    Engine::Camera* camera = targetCamera.Get();
    if (camera == nullptr)
        return;
    // The first enabling comes before the start step; the mask's id is known from then on.
    if (maskId == 0)
        maskId = MaskId();
    if (!buffer) {
        buffer = std::make_unique<Engine::CommandBuffer>("Outline3D Render");
        camera->AddCommandBuffer(Engine::CameraEvent::AfterRenderers, *buffer);
        attachedTo = camera;
    }
    // The attached buffer is reused, so its old commands go first. If a material is missing, it
    // stays attached but empty and draws nothing.
    buffer->Clear();
    Engine::Material* mesh = meshMaterial.Get();
    Engine::Material* effect = effectMaterial.Get();
    if (mesh == nullptr || effect == nullptr)
        return;
    // The mask takes the camera's pixel size when it runs (-1), 24-bit depth, point filtering,
    // 32-bit colour with alpha.
    buffer->GetTemporaryRT(maskId, -1, -1, 24, Engine::CommandBuffer::FilterMode::Point,
                           Engine::CommandBuffer::RenderTextureFormat::ARGB32);
    buffer->SetRenderTarget(Engine::CommandBuffer::Target::Temporary(maskId));
    // The mask starts out transparent, so only the listed shapes leave a mark in it.
    buffer->ClearRenderTarget(true, true, Engine::Color::Clear());
    for (const auto& target : targetList)
        if (Engine::Renderer* renderer = target.Get())
            buffer->DrawRenderer(*renderer, *mesh);
    buffer->SetRenderTarget(Engine::CommandBuffer::Target::Camera());
    // A null material copies the mask as it is, which shows the mask itself in place of the
    // outline.
    buffer->Blit(maskId, Engine::CommandBuffer::Target::Camera(), visualizeRenderTarget ? nullptr : effect);
    buffer->ReleaseTemporaryRT(maskId);
}

}  // namespace Korvo

#pragma once

#include <memory>
#include <vector>

#include "platform/render/scene/Camera.h"
#include "platform/render/scene/CommandBuffer.h"
#include "platform/render/scene/Material.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Draws outlines around chosen renderers, seen by one camera. The registered renderers are
/// drawn a second time, with `meshMaterial`, into an off-screen mask (transparent black where
/// nothing is) after the camera's other drawing, and the mask is then laid over the camera's
/// image through `effectMaterial`, which turns it into the outline (or copied unchanged with
/// `visualizeRenderTarget`). The work is a camera command list, rebuilt only when asked
/// after the set of renderers changed.
///
/// One enabled component at a time is `instance`; the class-wide operations act on it and
/// answer false before any is enabled. Changes show on screen after `Rebuild`.
class Outline3D : public Engine::Component {
public:
    static constexpr int CameraEventTarget = static_cast<int>(Engine::CameraEvent::AfterRenderers);

    static void Describe(Engine::Fields<Outline3D>& fields);

    bool visualizeRenderTarget = false;
    Engine::Ref<Engine::Camera> targetCamera;
    Engine::Ref<Engine::Material> effectMaterial;
    Engine::Ref<Engine::Material> meshMaterial;

    static Outline3D* instance();
    /// False without an enabled instance or when `r` is registered already.
    static bool AddRenderer(Engine::Renderer& r);
    static bool RemoveRenderer(Engine::Renderer& r);
    /// False without an instance or with no renderers registered.
    static bool ClearAll();
    /// False without an instance, or when nothing changed and `force` is off.
    static bool Rebuild(bool force);

    const std::vector<Engine::Ref<Engine::Renderer>>& targets() const { return targetList; }
    Engine::CommandBuffer* commandBuffer() const { return buffer.get(); }
    bool isDirty() const { return dirty; }
    int textureId() const { return maskId; }

    /// What editing the settings does: the camera of this entity when none is set, a depth
    /// image asked of it, and the command list made again.
    void OnValidate();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    void RebuildCommandBuffer();
    void Detach();

    std::vector<Engine::Ref<Engine::Renderer>> targetList;
    std::unique_ptr<Engine::CommandBuffer> buffer;
    Engine::Ref<Engine::Camera> attachedTo;
    bool dirty = false;
    int maskId = 0;
};

}  // namespace Korvo

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/Geometry.h"
#include "platform/render/OrthoCamera.h"
#include "platform/render/scene/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

class Camera;
class SortingGroup;

/// What a renderer needs to add itself to one camera's part of the frame.
struct RenderPass {
    DrawList& list;
    const OrthoCamera& camera;
    /// World coordinates to output pixels.
    Affine2D worldToOutput;
    /// Output pixels per world unit.
    float pixelsPerUnit = 1.0f;
    int outputWidth = 0;
    int outputHeight = 0;
    /// The camera's place among the frame's cameras (the first field of every sort key).
    std::int32_t cameraOrder = 0;
    /// The camera's viewport in pixels when it does not cover the output, else null.
    const RectI* clip = nullptr;
    /// The world the camera sees; a renderer that culls itself (`CullsItself`) draws
    /// nothing when its bounds have a size and miss it. Empty: nothing is culled.
    RectF seen{};
    /// Counts the renderers that culled themselves in this pass.
    int culled = 0;
};

/// The base of everything the cameras draw: sprites, world text, and the widget kit's
/// panels. It carries the sorting layer and order, an optional render queue that
/// overrides the material's, and the shared material (or its own copy).
///
/// Enabled renderers on active entities are known to `Graphics`; each frame every camera
/// whose culling mask has the entity's layer, and whose view meets `WorldBounds`, asks
/// `Draw` to add items to the frame's draw list.
class Renderer : public Component {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("sortingLayer", &Renderer::sortingLayer);
        fields.Add("sortingOrder", &Renderer::sortingOrder);
        fields.Add("renderQueue", &Renderer::renderQueue);
        fields.Add("sharedMaterial", &Renderer::sharedMaterial);
    }

    /// The sorting layer by name; see `Graphics::SetSortingLayers`.
    std::string sortingLayer = "Default";
    std::int32_t sortingOrder = 0;
    /// -1 takes the material's render queue.
    std::int32_t renderQueue = -1;
    /// The material renderers share; none draws with the default material.
    Ref<Material> sharedMaterial;

    /// The renderer's own copy of its material, made on first use (as "<name> (Instance)")
    /// and used from then on instead of the shared one.
    Material& material();
    /// The material this renderer draws with now: its own copy, the shared one, or the default.
    const Material& ActiveMaterial() const;
    /// Puts a shared material in place and drops the renderer's own copy.
    void SetSharedMaterial(Material* value);

    /// Values put over the material's for this renderer alone.
    const MaterialPropertyBlock& GetPropertyBlock() const { return propertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    /// The material in effect with the property block over it, as the draw list takes it.
    DrawMaterial DrawState() const {
        return ActiveMaterial().ToDraw(propertyBlock.IsEmpty() ? nullptr : &propertyBlock);
    }

    /// The render queue in effect: the override, else the material's.
    std::int32_t EffectiveRenderQueue() const;
    /// The sort key in `pass` for this renderer, its sorting group included.
    SortKey KeyFor(const RenderPass& pass);

    /// The world rectangle it covers (x, y its bottom left), for culling; an empty one is
    /// never culled.
    virtual RectF WorldBounds() const { return {}; }
    /// Whether `Draw` itself leaves out what the pass does not see, from the bounds it works
    /// out anyway, so that the cameras need not ask `WorldBounds` first.
    virtual bool CullsItself() const { return false; }
    /// Adds the renderer's items to the pass.
    virtual void Draw(RenderPass& pass) = 0;

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Material> ownMaterial;
    MaterialPropertyBlock propertyBlock;
    std::string resolvedLayerName;
    int resolvedLayer = 0;
    /// The sorting group above, as found when the tree had `groupTreeVersion`.
    const SortingGroup* group = nullptr;
    std::uint64_t groupTreeVersion = 0;
};

}  // namespace Engine

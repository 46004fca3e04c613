/*
 * Settles which material a renderer uses and where it sorts, and registers it with Graphics while
 * it is enabled. KeyFor caches the sorting group and the layer's value, because both are needed at
 * each draw but seldom change.
 */
#include "platform/render/scene/Renderer.h"

#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/SortingGroup.h"
#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(SortingGroup);

Material& Renderer::material() {
    if (!ownMaterial) {
        // Cloned from the material in effect, so the look does not change until the caller edits
        // the copy.
        const Material& from = ActiveMaterial();
        ownMaterial = from.Clone(from.name + " (Instance)");
    }
    return *ownMaterial;
}

const Material& Renderer::ActiveMaterial() const {
    if (ownMaterial)
        return *ownMaterial;
    if (const Material* shared = sharedMaterial.Get())
        return *shared;
    return Graphics::DefaultMaterial();
}

void Renderer::SetSharedMaterial(Material* value) {
    sharedMaterial = Ref<Material>(value);
    // References obtained from material() end here.
    ownMaterial.reset();
}

std::int32_t Renderer::EffectiveRenderQueue() const {
    return renderQueue >= 0 ? renderQueue : ActiveMaterial().renderQueue;
}

SortKey Renderer::KeyFor(const RenderPass& pass) {
    SortKey key;
    key.camera = pass.cameraOrder;
    key.queue = EffectiveRenderQueue();
    // The nearest enabled group on the way up, looked for again only when the tree changed.
    if (groupTreeVersion != TreeVersion()) {
        // The walk starts at the renderer's own entity, so a group there wins over one on a
        // parent.
        group = nullptr;
        for (const Entity* at = &entity(); at != nullptr && group == nullptr; at = at->parent()) {
            const SortingGroup* candidate = ComponentLookup::Find<SortingGroup>(*at);
            if (candidate != nullptr && candidate->enabled())
                group = candidate;
        }
        groupTreeVersion = TreeVersion();
    }
    const SortingGroup* in = group;
    const std::string& layerName = in != nullptr ? in->sortingLayer : sortingLayer;
    // The lookup by name runs only when the effective layer name changes, including on entering or
    // leaving a group.
    if (layerName != resolvedLayerName) {
        resolvedLayer = Graphics::SortingLayerValue(layerName);
        resolvedLayerName = layerName;
    }
    key.layer = resolvedLayer;
    if (in != nullptr) {
        key.groupOrder = in->sortingOrder;
        // The added 1 gives slot 0 the group number 1, not 0.
        key.group = in->SlotIndex() + 1u;
        key.order = sortingOrder;
    } else {
        // Without a group, the renderer's order is compared directly with the orders of groups.
        key.groupOrder = sortingOrder;
    }
    return key;
}

void Renderer::OnEnable() {
    Graphics::Add(*this);
}

void Renderer::OnDisable() {
    Graphics::Remove(*this);
}

void Renderer::OnDestroy() {
    Graphics::Remove(*this);
}

}  // namespace Engine

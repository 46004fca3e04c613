/*
 * Swaps a renderer's shared material for the outline one on enable and puts the remembered one
 * back on disable, passing size and colour through the property block.
 */
#include "framework/ui/sprites/SpriteOutlineDetail.h"

#include "platform/scene/Resources.h"

namespace Korvo {

ENGINE_COMPONENT(SpriteOutlineDetail);

Engine::Material* SpriteOutlineDetail::DEFAULT_MATERIAL() {
    return Engine::Resources::Load<Engine::Material>("Materials/SpriteOutlineDetail");
}

void SpriteOutlineDetail::OnEnable() {
    Engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer == nullptr)
        return;
    // Must be saved before the swap below, or `OnDisable` would put the outline material back
    // instead.
    mat = renderer->sharedMaterial;
    renderer->sharedMaterial = Engine::Ref<Engine::Material>(DEFAULT_MATERIAL());
    UpdateOutline(outlineSize);
}

void SpriteOutlineDetail::OnDisable() {
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->sharedMaterial = mat;
}

void SpriteOutlineDetail::UpdateOutline(float outline) {
    Engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer == nullptr)
        return;
    // Starts from the renderer's current block, so writing it back keeps the other properties in
    // it.
    Engine::MaterialPropertyBlock block = renderer->GetPropertyBlock();
    block.SetFloat("_OutlineSize", outline);
    block.SetColour("_OutlineColor", color);
    renderer->SetPropertyBlock(block);
}

}  // namespace Korvo

#pragma once

#include "platform/render/Color.h"
#include "platform/render/scene/Material.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Draws a sprite with the outline material while enabled: the renderer's shared material
/// is swapped for the outline material and back, and the outline's size and colour go
/// into the renderer's property block, so no shared material is ever changed.
class SpriteOutlineDetail : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpriteOutlineDetail>& fields) {
        fields.Add("spriteRenderer", &SpriteOutlineDetail::spriteRenderer);
        fields.Add("outlineSize", &SpriteOutlineDetail::outlineSize);
        fields.Add("color", &SpriteOutlineDetail::color);
        fields.Method("UpdateOutline", &SpriteOutlineDetail::UpdateOutline);
    }

    /// The outline material, loaded once from "Materials/SpriteOutlineDetail"; null when
    /// there is none (the renderer then draws with the default material).
    static Engine::Material* DEFAULT_MATERIAL();

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    float outlineSize = 1.0f;
    Engine::Color color = Engine::Color::White();

    /// Writes "_OutlineSize" and "_OutlineColor" into the renderer's property block.
    void UpdateOutline(float outline);

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    Engine::Ref<Engine::Material> mat;
};

}  // namespace Korvo

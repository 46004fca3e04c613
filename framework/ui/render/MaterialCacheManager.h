#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/render/Color.h"

namespace Engine {
class Entity;
class Material;
class Renderer;
}  // namespace Engine

namespace Korvo {

/// Changes how an object is drawn without touching its shared material: it gives the
/// object a private copy of the material with one of the framework's effect shaders (grey,
/// white flash, brightness, transparency, tint) and can put the former material back.
///
/// A registered object has its former material, its copy (named "<former>_Clone") and the
/// renderers of it and of its active descendants as they were at registration; renderers
/// added later are covered only after the object is registered again. Copies live until
/// they are reverted or the service goes.
class MaterialCacheManager : public SingletonMB<MaterialCacheManager> {
public:
    static constexpr std::string_view SHADER_GRAY_SCALE_VERT = "KORVO/MobileGrayscaleVert";
    static constexpr std::string_view SHADER_UNLIT_ALPHA = "KORVO/UnlitAlpha";
    static constexpr std::string_view SHADER_WHITE = "KORVO/MobileWhite";
    static constexpr std::string_view SHADER_GRAY_ALPHA = "KORVO/MobileGrayAlpha";
    static constexpr std::string_view SHADER_TINT = "KORVO/UnlitTint";

    /// Makes the object's copy with `shaderName`. False, changing nothing, when the copy it
    /// has already uses that shader, or when the object has no renderers; a copy with
    /// another shader is reverted first.
    bool RegisterMaterial(Engine::Entity& target, std::string_view shaderName);
    /// Puts `material` (null: the default) on every registered renderer of the object,
    /// unless the first already shares it.
    void SetMaterial(Engine::Entity& target, Engine::Material* material);
    /// The former material back on the renderers, the copy destroyed, the object forgotten.
    void RevertMaterial(Engine::Entity& target);

    void SetGray(Engine::Entity& target);
    /// Colour (rate, rate, rate) with the copy's alpha.
    void SetBrightness(Engine::Entity& target, float rate);
    /// A white silhouette at `alpha`.
    void SetWhite(Engine::Entity& target, float alpha);
    /// Transparency: a registered object keeps whatever copy it has; an alpha of 1 or more
    /// shows the former material again (the registration stays).
    void SetAlpha(Engine::Entity& target, float alpha);
    void SetTint(Engine::Entity& target, const Engine::Color& colour);

    bool IsRegistered(const Engine::Entity& target) const { return Find(target) != nullptr; }
    /// The former material (null: the default), the copy, the renderers; null or empty
    /// for an object that is not registered.
    Engine::Material* GetOriginMaterial(const Engine::Entity& target) const;
    Engine::Material* GetClonedMaterial(const Engine::Entity& target) const;
    std::vector<Engine::Renderer*> GetRenderers(const Engine::Entity& target) const;

    /// Makes the framework's effect shader names known to the renderer; done on first use.
    static void RegisterShaders();

    bool WantsUpdates() const override { return false; }

private:
    struct Entry {
        Engine::Ref<Engine::Entity> target;
        const Engine::Entity* key = nullptr;
        Engine::Ref<Engine::Material> origin;
        std::unique_ptr<Engine::Material> clone;
        std::vector<Engine::Ref<Engine::Renderer>> renderers;
    };

    Entry* Find(const Engine::Entity& target);
    const Entry* Find(const Engine::Entity& target) const;
    /// Registers with `shader` and puts the copy on; null when the object has no renderers.
    Engine::Material* Apply(Engine::Entity& target, std::string_view shader);
    void PutOn(Entry& entry, Engine::Material* material);

    std::vector<Entry> entries;
};

}  // namespace Korvo

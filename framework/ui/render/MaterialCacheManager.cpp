/*
 * Gives an object a private copy of its material and keeps the pairing in a list of entries that
 * the methods share. The grey, brightness, white and tint setters go through Apply, which
 * registers the object with their shader; they then write any colour into the copy and have PutOn
 * hand it to the renderers. SetAlpha instead keeps whichever copy is there. Pointers returned by
 * Find lead into the list, so they must not be used after a registration or a revert.
 */
#include "framework/ui/render/MaterialCacheManager.h"

#include <algorithm>

#include "framework/ui/render/MaterialExtension.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/Material.h"
#include "platform/render/scene/Renderer.h"
#include "platform/render/scene/Shaders.h"
#include "platform/scene/Entity.h"

namespace Korvo {

ENGINE_COMPONENT(MaterialCacheManager);

void MaterialCacheManager::RegisterShaders() {
    // The static's initializer runs once per process, so calling this from every registration
    // costs next to nothing after the first.
    static const bool registered = [] {
        // What each effect does with the material's main colour: brightness and transparency
        // draw the texture tinted by it; the white flash keeps only its alpha; the tint
        // draws the shape in it.
        Engine::Shaders::Register({std::string(SHADER_GRAY_SCALE_VERT), "grey", "", ""});
        Engine::Shaders::Register({std::string(SHADER_UNLIT_ALPHA), "", "", ""});
        Engine::Shaders::Register({std::string(SHADER_WHITE), "white", "", ""});
        Engine::Shaders::Register({std::string(SHADER_GRAY_ALPHA), "", "", ""});
        Engine::Shaders::Register({std::string(SHADER_TINT), "tint", "", "_Color"});
        return true;
    }();
    (void)registered;
}

// The address alone is not enough: a new object may get the address of a destroyed one, so an
// entry counts only while its reference is still live.
MaterialCacheManager::Entry* MaterialCacheManager::Find(const Engine::Entity& target) {
    for (Entry& entry : entries)
        if (entry.key == &target && entry.target)
            return &entry;
    return nullptr;
}

const MaterialCacheManager::Entry* MaterialCacheManager::Find(const Engine::Entity& target) const {
    for (const Entry& entry : entries)
        if (entry.key == &target && entry.target)
            return &entry;
    return nullptr;
}

bool MaterialCacheManager::RegisterMaterial(Engine::Entity& target, std::string_view shaderName) {
    RegisterShaders();
    if (const Entry* known = Find(target)) {
        if (known->clone->shader == shaderName)
            return false;
        // Reverting first puts the former material back on the renderers, so the read of
        // sharedMaterial below gets that and not the old copy. Going from grey to white on a
        // material M thus clones M again and names it M_Clone, not M_Clone_Clone.
        RevertMaterial(target);
    }
    std::vector<Engine::Renderer*> found = target.GetComponentsInChildren<Engine::Renderer>();
    if (found.empty())
        return false;
    // Entries of objects destroyed meanwhile are dropped here, where the list changes anyway.
    std::erase_if(entries, [](const Entry& entry) { return !entry.target; });
    Entry entry;
    entry.target = &target;
    entry.key = &target;
    entry.origin = found.front()->sharedMaterial;
    // Without a former material the default one is cloned, but origin stays null, so a revert puts
    // null back.
    const Engine::Material& from = entry.origin ? *entry.origin : Engine::Graphics::DefaultMaterial();
    entry.clone = from.Clone(from.name + "_Clone");
    entry.clone->shader = std::string(shaderName);
    for (Engine::Renderer* renderer : found)
        entry.renderers.emplace_back(renderer);
    entries.push_back(std::move(entry));
    return true;
}

void MaterialCacheManager::PutOn(Entry& entry, Engine::Material* material) {
    Engine::Renderer* first = nullptr;
    for (const auto& renderer : entry.renderers)
        if ((first = renderer.Get()) != nullptr)
            break;
    // The first live renderer speaks for them all: if it already has the material, the rest are
    // left as they are.
    if (first == nullptr || first->sharedMaterial.Get() == material)
        return;
    for (const auto& renderer : entry.renderers)
        if (Engine::Renderer* live = renderer.Get())
            live->SetSharedMaterial(material);
}

void MaterialCacheManager::SetMaterial(Engine::Entity& target, Engine::Material* material) {
    if (Entry* entry = Find(target))
        PutOn(*entry, material);
}

void MaterialCacheManager::RevertMaterial(Engine::Entity& target) {
    Entry* entry = Find(target);
    if (entry == nullptr)
        return;
    // The renderers must let go of the copy before the erase, which destroys it.
    PutOn(*entry, entry->origin.Get());
    const auto at = entries.begin() + (entry - entries.data());
    entries.erase(at);
}

Engine::Material* MaterialCacheManager::Apply(Engine::Entity& target, std::string_view shader) {
    // The result is ignored because false also means that the copy already has this shader: a
    // second SetGray gets false here, yet Find returns the same copy.
    RegisterMaterial(target, shader);
    Entry* entry = Find(target);
    return entry != nullptr ? entry->clone.get() : nullptr;
}

void MaterialCacheManager::SetGray(Engine::Entity& target) {
    if (Engine::Material* copy = Apply(target, SHADER_GRAY_SCALE_VERT))
        SetMaterial(target, copy);
}

void MaterialCacheManager::SetBrightness(Engine::Entity& target, float rate) {
    if (Engine::Material* copy = Apply(target, SHADER_UNLIT_ALPHA)) {
        MaterialExtension::SetBrightness(*copy, rate);
        SetMaterial(target, copy);
    }
}

void MaterialCacheManager::SetWhite(Engine::Entity& target, float alpha) {
    if (Engine::Material* copy = Apply(target, SHADER_WHITE)) {
        MaterialExtension::SetAlpha(*copy, alpha);
        SetMaterial(target, copy);
    }
}

void MaterialCacheManager::SetTint(Engine::Entity& target, const Engine::Color& colour) {
    if (Engine::Material* copy = Apply(target, SHADER_TINT)) {
        MaterialExtension::SetColor(*copy, colour);
        SetMaterial(target, copy);
    }
}

void MaterialCacheManager::SetAlpha(Engine::Entity& target, float alpha) {
    // Apply would replace a copy that has another shader, so it is not used: after SetGray, an
    // alpha of 0.5 goes into the grey copy. Past this check an entry exists, so Find cannot give
    // null.
    if (!IsRegistered(target) && !RegisterMaterial(target, SHADER_GRAY_ALPHA))
        return;
    Entry* entry = Find(target);
    if (alpha >= 1.0f) {
        PutOn(*entry, entry->origin.Get());
        return;
    }
    MaterialExtension::SetAlpha(*entry->clone, alpha);
    PutOn(*entry, entry->clone.get());
}

Engine::Material* MaterialCacheManager::GetOriginMaterial(const Engine::Entity& target) const {
    const Entry* entry = Find(target);
    return entry != nullptr ? entry->origin.Get() : nullptr;
}

Engine::Material* MaterialCacheManager::GetClonedMaterial(const Engine::Entity& target) const {
    const Entry* entry = Find(target);
    return entry != nullptr ? entry->clone.get() : nullptr;
}

std::vector<Engine::Renderer*> MaterialCacheManager::GetRenderers(const Engine::Entity& target) const {
    std::vector<Engine::Renderer*> list;
    if (const Entry* entry = Find(target))
        for (const auto& renderer : entry->renderers)
            if (Engine::Renderer* live = renderer.Get())
                list.push_back(live);
    return list;
}

}  // namespace Korvo

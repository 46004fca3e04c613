/*
 * Stores named shader values and turns them into the DrawMaterial that a draw item carries. ToDraw
 * takes each value from the renderer's property block first, then from the material, then from a
 * default. Which values it reads depends on the shader's entry in Shaders, which Resolved caches
 * in the material. The lists are searched from the front by exact name, so if loaded data repeats
 * a name, reads and writes both use the first entry.
 */
#include "platform/render/scene/Material.h"

#include "platform/device/Log.h"
#include "platform/render/PixelEffects.h"
#include "platform/render/scene/Shaders.h"

namespace Engine {

ENGINE_ASSET(Material);

float Material::GetFloat(std::string_view property, float fallback) const {
    for (const MaterialFloat& entry : floats)
        if (entry.name == property)
            return entry.value;
    return fallback;
}

void Material::SetFloat(std::string_view property, float value) {
    for (MaterialFloat& entry : floats) {
        if (entry.name == property) {
            entry.value = value;
            return;
        }
    }
    floats.push_back({std::string(property), value});
}

Color Material::GetColour(std::string_view property, const Color& fallback) const {
    // "_Color" is the main colour member and not a list entry; SetColour and HasProperty make the
    // same exception, so an entry of that name in the list is not read here.
    if (property == "_Color")
        return colour;
    for (const MaterialColour& entry : colours)
        if (entry.name == property)
            return entry.value;
    return fallback;
}

void Material::SetColour(std::string_view property, const Color& value) {
    if (property == "_Color") {
        colour = value;
        return;
    }
    for (MaterialColour& entry : colours) {
        if (entry.name == property) {
            entry.value = value;
            return;
        }
    }
    colours.push_back({std::string(property), value});
}

bool Material::HasProperty(std::string_view property) const {
    if (property == "_Color")
        return true;
    for (const MaterialFloat& entry : floats)
        if (entry.name == property)
            return true;
    for (const MaterialColour& entry : colours)
        if (entry.name == property)
            return true;
    return false;
}

std::unique_ptr<Material> Material::Clone(std::string copyName) const {
    // Fields are copied one by one, so a new field must be added here or clones will lose it. The
    // shader cache is left out: the clone looks its shader up when first drawn.
    auto copy = std::make_unique<Material>();
    copy->name = std::move(copyName);
    copy->shader = shader;
    copy->colour = colour;
    copy->alpha = alpha;
    copy->blend = blend;
    copy->renderQueue = renderQueue;
    copy->floats = floats;
    copy->colours = colours;
    return copy;
}

void MaterialPropertyBlock::SetFloat(std::string_view property, float value) {
    for (MaterialFloat& entry : floats) {
        if (entry.name == property) {
            entry.value = value;
            return;
        }
    }
    floats.push_back({std::string(property), value});
}

// Unlike in Material, "_Color" is an ordinary entry here; ToDraw looks for it by that name.
void MaterialPropertyBlock::SetColour(std::string_view property, const Color& value) {
    for (MaterialColour& entry : colours) {
        if (entry.name == property) {
            entry.value = value;
            return;
        }
    }
    colours.push_back({std::string(property), value});
}

// The pointer leads into the list, so it holds only until the block is next cleared or gains a
// float.
const float* MaterialPropertyBlock::FindFloat(std::string_view property) const {
    for (const MaterialFloat& entry : floats)
        if (entry.name == property)
            return &entry.value;
    return nullptr;
}

const Color* MaterialPropertyBlock::FindColour(std::string_view property) const {
    for (const MaterialColour& entry : colours)
        if (entry.name == property)
            return &entry.value;
    return nullptr;
}

const Material::ResolvedShader& Material::Resolved() const {
    // An unknown shader is cached too, as a null info, and is not searched for again until the
    // name or the version changes.
    if (resolved.shadersVersion == Shaders::Version() && resolved.name == shader)
        return resolved;
    resolved.name = shader;
    resolved.shadersVersion = Shaders::Version();
    resolved.info = Shaders::Find(shader);
    // Cleared first so that the effect of the previous shader does not stay when the new one has
    // none.
    resolved.effect = 0;
    if (resolved.info != nullptr && !resolved.info->effect.empty()) {
        // Version 0 marks the cache as stale, which relies on Shaders::Version() not being 0.
        // Until the effect is found, the material draws with effect 0.
        if (const auto effect = PixelEffects::Find(resolved.info->effect))
            resolved.effect = *effect;
        else
            resolved.shadersVersion = 0;  // the effect may be registered later: look again
    }
    return resolved;
}

DrawMaterial Material::ToDraw(const MaterialPropertyBlock* overrides) const {
    DrawMaterial draw;
    draw.blend = blend;
    // An override replaces the main colour, but the material's alpha still applies: a colour alpha
    // of 0.8 with alpha 0.5 gives a tint alpha of 0.4.
    const Color* mainOverride = overrides != nullptr ? overrides->FindColour("_Color") : nullptr;
    const Color main = mainOverride != nullptr ? *mainOverride : colour;
    draw.tint = main;
    draw.tint.a *= alpha;
    const ResolvedShader& current = Resolved();
    const ShaderInfo* info = current.info;
    if (info == nullptr) {
        // Remembers the last name reported, so a material drawn again and again does not repeat
        // its error.
        thread_local std::string lastUnknown;
        if (lastUnknown != shader) {
            lastUnknown = shader;
            Log::Error("material \"" + name + "\" names an unknown shader \"" + shader + "\"");
        }
        return draw;
    }
    if (info->effect.empty())
        return draw;
    draw.effect = current.effect;
    if (!info->amountProperty.empty()) {
        const float* given = overrides != nullptr ? overrides->FindFloat(info->amountProperty) : nullptr;
        draw.effectAmount = given != nullptr ? *given : GetFloat(info->amountProperty, 1.0f);
    }
    // With "_Color" as the property, a main colour (1, 0, 0, 0.5) and alpha 0.5 give effect colour
    // (1, 0, 0, 0.5) and tint (1, 1, 1, 0.25), so the red is not applied twice.
    if (!info->colourProperty.empty()) {
        const Color* given = overrides != nullptr ? overrides->FindColour(info->colourProperty) : nullptr;
        draw.effectColour = given != nullptr ? *given : GetColour(info->colourProperty);
    }
    // A tint shader colours by the effect colour alone.
    if (info->colourProperty == "_Color")
        draw.tint = Color{1.0f, 1.0f, 1.0f, main.a * alpha};
    return draw;
}

}  // namespace Engine

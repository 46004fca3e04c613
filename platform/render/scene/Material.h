#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawMaterial.h"
#include "platform/render/scene/ColorField.h"
#include "platform/scene/Resources.h"

namespace Engine {

struct ShaderInfo;

/// A named float of a material ("_FlashAmount").
struct MaterialFloat {
    std::string name;
    float value = 0.0f;

    static void Describe(Fields<MaterialFloat>& fields) {
        fields.Add("name", &MaterialFloat::name);
        fields.Add("value", &MaterialFloat::value);
    }
};

/// A named colour of a material ("_FlashColor").
struct MaterialColour {
    std::string name;
    Color value = Color::White();

    static void Describe(Fields<MaterialColour>& fields) {
        fields.Add("name", &MaterialColour::name);
        fields.Add("value", &MaterialColour::value);
    }
};

/// Values that one renderer puts over its material's without copying the material (an
/// outline's size and colour per sprite).
struct MaterialPropertyBlock {
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColour> colours;

    void SetFloat(std::string_view property, float value);
    void SetColour(std::string_view property, const Color& value);
    const float* FindFloat(std::string_view property) const;
    const Color* FindColour(std::string_view property) const;
    bool IsEmpty() const { return floats.empty() && colours.empty(); }
    void Clear() {
        floats.clear();
        colours.clear();
    }
};

/// How renderers that share it are drawn: a main colour and alpha, a shader by name (see
/// `Shaders`), a blend mode, a render queue and named values the shader reads.
///
/// Materials are assets ("Materials/SpriteOutlineDetail.json" with "type": "Material")
/// shared by renderers; a renderer or a helper that changes one for a single object takes
/// a copy (`Clone`) that it owns.
class Material : public Asset {
public:
    static void Describe(Fields<Material>& fields) {
        fields.Add("shader", &Material::shader);
        fields.Add("colour", &Material::colour);
        fields.Add("alpha", &Material::alpha);
        fields.Add("blend", &Material::blend);
        fields.Add("renderQueue", &Material::renderQueue);
        fields.Add("floats", &Material::floats);
        fields.Add("colours", &Material::colours);
    }

    std::string shader = "Sprites/Default";
    Color colour = Color::White();
    float alpha = 1.0f;
    BlendMode blend = BlendMode::Alpha;
    std::int32_t renderQueue = 3000;
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColour> colours;

    /// A named value; `fallback` when the material has none.
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetFloat(std::string_view property, float value);
    Color GetColour(std::string_view property, const Color& fallback = Color::White()) const;
    void SetColour(std::string_view property, const Color& value);
    bool HasProperty(std::string_view property) const;

    /// A copy under another name, owned by the caller.
    std::unique_ptr<Material> Clone(std::string copyName) const;

    /// What the draw list needs, with `overrides` put over the material's own values. An
    /// unknown shader draws plainly, with one error logged.
    DrawMaterial ToDraw(const MaterialPropertyBlock* overrides = nullptr) const;

private:
    /// What `shader` named when it was last looked up, kept because materials are drawn far
    /// more often than their shader changes. It is looked up again when the name differs or
    /// a shader was registered since (`Shaders::Version`). Drawing runs on the main thread.
    struct ResolvedShader {
        std::string name;
        std::uint32_t shadersVersion = 0;
        const ShaderInfo* info = nullptr;
        std::uint16_t effect = 0;
    };
    const ResolvedShader& Resolved() const;

    mutable ResolvedShader resolved;
};

}  // namespace Engine

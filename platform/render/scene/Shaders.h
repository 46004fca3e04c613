#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// What a shader name in a material means here: which pixel effect it draws with, and
/// which of the material's named properties give the effect's amount and colour.
struct ShaderInfo {
    std::string name;
    /// A registered pixel effect ("grey", "flash" ...); empty draws the texture as it is.
    std::string effect;
    /// The material float that sets the effect's amount ("_FlashAmount"); empty: 1.
    std::string amountProperty;
    /// The material colour that sets the effect's colour ("_FlashColor"); empty: white.
    std::string colourProperty;
};

/// The shaders by name. "Sprites/Default" draws plainly; "Effects/Grey", "Effects/White",
/// "Effects/Tint", "Effects/Flash" (_FlashAmount, _FlashColor) and "Effects/Outline"
/// (_OutlineSize in pixels, _OutlineColor) are built in; the game registers its own names.
class Shaders {
public:
    /// Adds or replaces a shader; its effect must be registered with `PixelEffects` (or
    /// empty), else std::invalid_argument.
    static void Register(ShaderInfo shader);
    /// The shader called `name`, or null. The pointer stays valid; what it points at changes
    /// when that name is registered again.
    static const ShaderInfo* Find(std::string_view name);
    /// A number that changes whenever a shader is registered, so that a caller that keeps
    /// the result of `Find` knows when to look again.
    static std::uint32_t Version();
    /// A number that stands for a property name ("_OutlineTexture") for the whole process:
    /// the same name always gives the same number, different names different ones.
    static int PropertyToID(std::string_view property);
};

}  // namespace Engine

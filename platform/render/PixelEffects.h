#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/DrawMaterial.h"
#include "platform/render/Geometry.h"

namespace Engine {

class RenderDevice;
class Texture;

/// The named pixel functions that materials may ask for: "grey", "white" and "tint"
/// (silhouettes in the effect colour), "flash" and "outline" are built in, others can be
/// registered.
///
/// The renderer has no programmable shading, so an effect is a function applied once to
/// each texel of a texture's CPU pixels, giving a variant of the texture that is kept
/// until the texture changes; the mode says how the variant is drawn with the original.
class PixelEffects {
public:
    using TexelFunction = Rgba8 (*)(Rgba8 texel);

    enum class Mode : std::uint8_t {
        Replace,     ///< draws the variant instead, vertex colours times the effect colour
        Silhouette,  ///< draws the variant instead in the effect colour, keeping vertex alpha
        Overlay,     ///< draws the original, then the variant over it in the effect colour at `effectAmount`
                     ///< opacity
        Outline,  ///< draws the variant in the effect colour shifted `effectAmount` pixels eight ways, then
                  ///< the original
    };

    /// Registers an effect under `name` and returns its id (never 0); registering a name
    /// again replaces its function and keeps its id.
    static std::uint16_t Register(std::string_view name, TexelFunction function, Mode mode);
    /// The id of a registered effect, or none.
    static std::optional<std::uint16_t> Find(std::string_view name);
    /// The id of `name`; throws std::invalid_argument naming it when it is not registered.
    static std::uint16_t Require(std::string_view name);

    /// The draw calls one batch with this effect takes.
    static int DrawsPerItem(std::uint16_t effect);
    /// Draws one batch with its material's effect. `vertices` may be changed on the way.
    static void Draw(RenderDevice& device, Texture* texture, const DrawMaterial& material,
                     std::vector<Vertex>& vertices, const std::vector<int>& indices);
};

}  // namespace Engine

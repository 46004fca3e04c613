#pragma once

#include <cstdint>
#include <string_view>

#include "platform/render/Color.h"

namespace Engine {

/// How a drawn pixel combines with what is already there.
enum class BlendMode : std::uint8_t {
    Alpha,     ///< ordinary transparency
    Additive,  ///< glows and flashes: adds colour scaled by alpha
    Multiply,  ///< darkens: multiplies the colour beneath
    Opaque,    ///< replaces, alpha included (clears, backdrops)
};

/// How an item is drawn: a blend mode, a tint multiplied into its vertex colours and an
/// optional named pixel effect (see `PixelEffects`) with its colour and amount.
///
/// The tint is baked into the vertices when the item is added, so items that differ only
/// in tint still batch together; blend mode and effect separate batches.
struct DrawMaterial {
    BlendMode blend = BlendMode::Alpha;
    Color tint = Color::White();
    /// Id of a registered pixel effect; 0 draws the texture as it is.
    std::uint16_t effect = 0;
    Color effectColour = Color::White();
    float effectAmount = 1.0f;

    /// Whether two materials may share one draw call (tint does not matter).
    bool BatchesWith(const DrawMaterial& other) const {
        return blend == other.blend && effect == other.effect &&
               (effect == 0 || (effectColour == other.effectColour && effectAmount == other.effectAmount));
    }
};

}  // namespace Engine

#pragma once

#include "platform/render/Color.h"

namespace Engine {
class Material;
}

namespace Korvo {

/// Sets the main colour of a material in the ways the effect helpers need.
class MaterialExtension {
public:
    /// Colour (rate, rate, rate) with the colour's current alpha.
    static void SetBrightness(Engine::Material& material, float rate);
    /// Changes only the colour's alpha, and only when it differs.
    static void SetAlpha(Engine::Material& material, float alpha);
    static void SetColor(Engine::Material& material, const Engine::Color& colour);
};

}  // namespace Korvo

/*
 * Writes straight into the material it is given, so whatever shares that material changes too;
 * MaterialCacheManager therefore passes in an object's private copy.
 */
#include "framework/ui/render/MaterialExtension.h"

#include "platform/render/scene/Material.h"

namespace Korvo {

void MaterialExtension::SetBrightness(Engine::Material& material, float rate) {
    material.colour = Engine::Color{rate, rate, rate, material.colour.a};
}

void MaterialExtension::SetAlpha(Engine::Material& material, float alpha) {
    if (material.colour.a != alpha)
        material.colour.a = alpha;
}

void MaterialExtension::SetColor(Engine::Material& material, const Engine::Color& colour) {
    material.colour = colour;
}

}  // namespace Korvo

/*
 * Resamples a texture into a new one of another size, and swaps the renderers under an entity onto
 * a single grey material. Both functions keep no state and hand their result over as a unique_ptr.
 */
#include "framework/ui/render/TextureUtil.h"

#include <stdexcept>

#include "framework/ui/render/MaterialCacheManager.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/Material.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Entity.h"

namespace Korvo {

std::unique_ptr<Engine::Texture> TextureUtil::ScaleTexture(const Engine::Texture& source, int targetWidth,
                                                           int targetHeight) {
    // The size is refused before any arithmetic, since the loop below divides by both sides.
    if (targetWidth <= 0 || targetHeight <= 0)
        throw std::invalid_argument("a scaled texture needs a size above 0");
    Engine::Image image;
    image.width = targetWidth;
    image.height = targetHeight;
    image.rgba.resize(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight) * 4u);
    // For a 4 × 2 target, i = 5 gives x = 1 and y = 1, sampled at (0.25, 0.5) and written to byte
    // 4, in the top row.
    for (int i = 0; i < targetWidth * targetHeight; ++i) {
        const int x = i % targetWidth, y = i / targetWidth;
        const Engine::Color colour =
            source.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(targetWidth),
                                    static_cast<float>(y) / static_cast<float>(targetHeight));
        const Engine::Rgba8 texel = Engine::ToRgba8(colour);
        // Image rows run from the top; y counts from the bottom.
        const std::size_t at =
            (static_cast<std::size_t>(targetHeight - 1 - y) * static_cast<std::size_t>(targetWidth) +
             static_cast<std::size_t>(x)) *
            4u;
        image.rgba[at] = texel.r;
        image.rgba[at + 1] = texel.g;
        image.rgba[at + 2] = texel.b;
        image.rgba[at + 3] = texel.a;
    }
    return Engine::Texture::FromImage(image, source.GetName());
}

std::unique_ptr<Engine::Material> TextureUtil::ChangeColorIntoGray(Engine::Entity& target) {
    MaterialCacheManager::RegisterShaders();
    const std::vector<Engine::Renderer*> renderers = target.GetComponentsInChildren<Engine::Renderer>();
    if (renderers.empty())
        return nullptr;
    const Engine::Material* shared = renderers.front()->sharedMaterial.Get();
    // A first renderer without a material still gives a copy, taken from the default one.
    const Engine::Material& from = shared != nullptr ? *shared : Engine::Graphics::DefaultMaterial();
    std::unique_ptr<Engine::Material> copy = from.Clone(from.name + "_Clone");
    copy->shader = std::string(MaterialCacheManager::SHADER_GRAY_SCALE_VERT);
    // Renderers that had other materials also get this copy. They receive a plain pointer, so the
    // caller must keep the result alive while they draw with it.
    for (Engine::Renderer* renderer : renderers)
        renderer->SetSharedMaterial(copy.get());
    return copy;
}

}  // namespace Korvo

#pragma once

#include <memory>

namespace Engine {
class Entity;
class Material;
class Texture;
}  // namespace Engine

namespace Korvo {

/// Texture rescaling and a one-off greying of an object.
class TextureUtil {
public:
    /// A new `targetWidth` × `targetHeight` texture: pixel (x, y), counted from the bottom
    /// left, is the source sampled bilinearly at (x / width, y / height). A render target
    /// (which has no pixels to sample) gives a transparent copy.
    static std::unique_ptr<Engine::Texture> ScaleTexture(const Engine::Texture& source, int targetWidth,
                                                         int targetHeight);
    /// Puts a grey copy of the first renderer's material (named "<former>_Clone") on every
    /// renderer of the object and of its active descendants and hands it to the caller, who
    /// owns it; nothing remembers the former material. Null when there are no renderers.
    static std::unique_ptr<Engine::Material> ChangeColorIntoGray(Engine::Entity& target);
};

}  // namespace Korvo

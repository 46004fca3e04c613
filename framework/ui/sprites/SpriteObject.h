#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Sizes a world sprite in pixels of its image: its scale follows a size or a radius
/// given in pixels, and its position reads in pixels too.
class SpriteObject : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpriteObject>& fields) {
        fields.Add("sprite", &SpriteObject::sprite);
        fields.Method("Dispose", &SpriteObject::Dispose);
    }

    Engine::Ref<Engine::SpriteRenderer> sprite;
    /// The image's size in pixels and in world units (taken at wake).
    glm::vec2 pixelSize{0.0f};
    glm::vec2 unitSize{0.0f};

    glm::vec3 position() const;
    void SetPosition(glm::vec3 value);
    /// The local position in pixels.
    float x() const;
    float y() const;
    float PPU() const { return ppu; }
    void SetPPU(float value) { ppu = value; }
    float UPP() const { return upp; }
    void SetUPP(float value) { upp = value; }
    float radius() const { return _radius; }
    void SetRadius(float value);
    float size() const { return _size; }
    void SetSize(float value);
    /// The scale that shows the image `size` pixels wide, on all three axes.
    void ApplySize(float size);
    void SetColor(Engine::Color colour);
    /// Destroys its own entity at once.
    void Dispose();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    float ppu = 100.0f;
    float upp = 0.01f;
    float _radius = 0.0f;
    float _size = 0.0f;
};

}  // namespace Korvo

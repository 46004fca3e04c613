#pragma once

#include <string>
#include <vector>

#include "platform/render/scene/ColorField.h"
#include "platform/render/scene/Renderer.h"
#include "platform/render/scene/Sprite.h"

namespace Engine {

class ParticleSystem;

/// Draws the live particles of the particle system on its entity: each one its system's
/// sprite, centred on the particle, as high as the particle's size (the width follows the
/// sprite's shape), in the particle's colour times `colour`. All of a system's particles
/// are one item of the draw list, so they batch.
class ParticleSystemRenderer : public Renderer {
public:
    static void Describe(Fields<ParticleSystemRenderer>& fields) {
        Renderer::Describe(fields);
        fields.Add("colour", &ParticleSystemRenderer::colour);
    }

    Color colour = Color::White();

    void Draw(RenderPass& pass) override;

private:
    std::vector<Quad> quads;
    SizeMotion heightMotion;
    Ref<Sprite> sprite;
    std::string spriteName;
};

}  // namespace Engine

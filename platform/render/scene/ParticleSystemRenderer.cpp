/*
 * Draws the live particles of the ParticleSystem on the same entity as one batch of quads. Draw
 * fetches the sprite by the system's sprite name, picks one raster for the largest particle, then
 * builds a quad per visible particle in simulation space and transforms it to output pixels.
 */
#include "platform/render/scene/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "platform/animation/ParticleSystem.h"
#include "platform/device/Log.h"
#include "platform/render/scene/Graphics.h"
#include "platform/scene/Entity.h"

namespace Engine {

ENGINE_COMPONENT(ParticleSystemRenderer);

void ParticleSystemRenderer::Draw(RenderPass& pass) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr || system->LiveParticles().empty() || system->sprite.empty())
        return;
    // The sprite is loaded again when the system names another one, or while the reference is
    // empty.
    if (system->sprite != spriteName || !sprite) {
        spriteName = system->sprite;
        sprite = Ref<Sprite>(Graphics::LoadSprite(spriteName));
        if (!sprite)
            Log::Error(entity().Path() + ": no sprite \"" + spriteName + "\" for its particles");
    }
    const Sprite* shown = sprite.Get();
    if (shown == nullptr)
        return;

    const glm::mat4 m = system->SimulationToWorld();
    // glm stores columns: m[0] and m[1] are the x and y axes, m[3] the translation. Depth is
    // dropped.
    const Affine2D toOutput =
        pass.worldToOutput.After(Affine2D{m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]});
    // The length of the transformed y axis, since particle sizes are heights: size 0.5 at 100
    // pixels per unit asks for a 50 pixel raster.
    const float pixelsPerUnit = std::hypot(toOutput.c, toOutput.d);
    // One raster for the whole system, at the size of its largest particle.
    float largest = 0.0f;
    for (const Particle& particle : system->LiveParticles())
        largest = std::max(largest, system->CurrentSize(particle));
    const AtlasSprite& raster = shown->Raster(largest * pixelsPerUnit, heightMotion);
    const SpriteInfo& info = *raster.info;
    const float aspect = info.width / info.height;
    const RectF& uv = raster.region.uv;

    quads.clear();
    for (const Particle& particle : system->LiveParticles()) {
        const float height = system->CurrentSize(particle);
        const float width = height * aspect;
        const glm::vec4 tint = system->CurrentColor(particle);
        const Rgba8 vertexColour = ToRgba8(Color{tint.x, tint.y, tint.z, tint.w} * colour);
        if (vertexColour.a == 0 || height <= 0.0f)
            continue;
        // Local space runs up; the quad's top edge is at the larger y.
        const float left = particle.position.x - width * info.pivot.x;
        // With height 2, pivot 0.5 and position 3, bottom is 2 and the quad runs from y 4 down by
        // 2.
        const float bottom = particle.position.y - height * info.pivot.y;
        Quad quad = Quad::Axis({left, bottom + height, width, -height}, uv, vertexColour);
        quad.Transform(toOutput);
        quads.push_back(quad);
    }
    pass.list.AddQuads(raster.region.page, DrawState(), KeyFor(pass), quads, pass.clip);
}

}  // namespace Engine

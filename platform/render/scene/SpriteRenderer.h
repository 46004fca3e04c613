#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/atlas/SpriteGeometry.h"
#include "platform/render/scene/ColorField.h"
#include "platform/render/scene/Renderer.h"
#include "platform/render/scene/Sprite.h"

namespace Engine {

/// Draws a sprite in the world at its entity's transform, around the sprite's pivot: at
/// its own size (`Simple`) or at `size` world units, nine-sliced or tiled; tinted by
/// `colour` and mirrored by `flipX`/`flipY`. Its raster is taken at the size the sprite
/// has on screen, so it stays sharp at any zoom.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields) {
        Renderer::Describe(fields);
        fields.Add("sprite", &SpriteRenderer::sprite);
        fields.Add("colour", &SpriteRenderer::colour);
        fields.Add("flipX", &SpriteRenderer::flipX);
        fields.Add("flipY", &SpriteRenderer::flipY);
        fields.Add("drawMode", &SpriteRenderer::drawMode);
        fields.Add("size", &SpriteRenderer::size);
    }

    Ref<Sprite> sprite;
    Color colour = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// The size in world units for sliced and tiled drawing.
    glm::vec2 size{1.0f, 1.0f};

    /// The local rectangle drawn (before the transform), pivot at the origin.
    RectF LocalRect() const;
    RectF WorldBounds() const override;
    bool CullsItself() const override { return true; }
    void Draw(RenderPass& pass) override;

private:
    std::vector<Quad> quads;
    SizeMotion heightMotion;
};

}  // namespace Engine

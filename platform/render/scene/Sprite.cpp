/*
 * Forwards both raster requests to the shared atlas under the sprite's id; the sprite itself holds
 * no pixels.
 */
#include "platform/render/scene/Sprite.h"

#include "platform/render/scene/Graphics.h"

namespace Engine {

const AtlasSprite& Sprite::Raster(float pixelHeight, SizeChange change) const {
    return Graphics::GetAtlas().Get(id, pixelHeight, change);
}

const AtlasSprite& Sprite::Raster(float pixelHeight, SizeMotion& motion) const {
    return Graphics::GetAtlas().Get(id, pixelHeight, motion);
}

}  // namespace Engine

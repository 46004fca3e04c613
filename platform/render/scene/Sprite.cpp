#include "platform/render/scene/Sprite.h"

#include "platform/render/scene/Graphics.h"

namespace Engine {

const AtlasSprite& Sprite::Raster(float pixelHeight, SizeChange change) const {
    return Graphics::GetAtlas().Get(id, pixelHeight, change);
}

}  // namespace Engine

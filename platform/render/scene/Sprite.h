#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/render/atlas/Atlas.h"
#include "platform/scene/Object.h"

namespace Engine {

/// A piece of art as scenes and widgets refer to it: an SVG or PNG file under
/// `Resources/`, named by its path without extension ("Art/Crates/crate_01"). Fields of
/// type `Ref<Sprite>` load it by that name. Its raster lives in the shared atlas.
class Sprite : public Object {
public:
    /// `info` is the atlas's description of sprite `id`, which lives as long as the atlas.
    Sprite(std::string name, SpriteId id, const SpriteInfo& info)
        : name(std::move(name)), id(id), info(&info) {}

    const std::string& GetName() const override { return name; }
    SpriteId Id() const { return id; }
    const SpriteInfo& Info() const { return *info; }
    /// The size in world units at its pixels-per-unit.
    glm::vec2 WorldSize() const { return Info().WorldSize(); }
    /// The raster for an on-screen height of `pixelHeight`; valid for this frame. Unless the
    /// height is held, a raster at a nearby size may stand in (see Atlas::Get).
    const AtlasSprite& Raster(float pixelHeight, SizeChange change = SizeChange::Held) const;
    /// The same for something drawn each frame, whose `motion` tells how its size changes.
    const AtlasSprite& Raster(float pixelHeight, SizeMotion& motion) const;

private:
    std::string name;
    SpriteId id;
    const SpriteInfo* info;
};

}  // namespace Engine

/*
 * Converts between image pixels and world units for one sprite. `Awake` reads the image's size and
 * pixels per unit once; the position readers and the sizing methods then work from those stored
 * values, so an image swapped in later does not change them.
 */
#include "framework/ui/sprites/SpriteObject.h"

#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Korvo {

ENGINE_COMPONENT(SpriteObject);

void SpriteObject::Awake() {
    if (!sprite)
        sprite = GetComponent<Engine::SpriteRenderer>();
    const Engine::SpriteRenderer* renderer = sprite.Get();
    const Engine::Sprite* art = renderer != nullptr ? renderer->sprite.Get() : nullptr;
    // Without an image the defaults stay: 100 pixels per unit, and a zero `pixelSize` that makes
    // `ApplySize` leave the scale alone.
    if (art == nullptr)
        return;
    const auto& info = art->Info();
    ppu = info.pixelsPerUnit;
    upp = 1.0f / ppu;
    pixelSize = {info.width, info.height};
    unitSize = pixelSize / ppu;
}

glm::vec3 SpriteObject::position() const {
    return transform().localPosition();
}

void SpriteObject::SetPosition(glm::vec3 value) {
    transform().SetLocalPosition(value);
}

float SpriteObject::x() const {
    return transform().localPosition().x * ppu;
}

float SpriteObject::y() const {
    return transform().localPosition().y * ppu;
}

void SpriteObject::SetRadius(float value) {
    _radius = value;
    _size = 2.0f * value;
    ApplySize(2.0f * value);
}

void SpriteObject::SetSize(float value) {
    _radius = value / 2.0f;
    _size = value;
    ApplySize(value);
}

void SpriteObject::ApplySize(float value) {
    // An image of no width has no pixel scale; leave the scale as it is.
    if (!(pixelSize.x > 0.0f))
        return;
    // One factor, taken from the width, serves all axes and so keeps the proportions: an image 200
    // pixels wide at size 50 gets scale 0.25.
    const float scale = value / pixelSize.x;
    transform().SetLocalScale({scale, scale, scale});
}

void SpriteObject::SetColor(Engine::Color colour) {
    if (Engine::SpriteRenderer* renderer = sprite.Get())
        renderer->colour = colour;
}

void SpriteObject::Dispose() {
    Engine::SceneManager::DestroyImmediate(entity());
}

}  // namespace Korvo

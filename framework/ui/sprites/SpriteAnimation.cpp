/*
 * Supplies the base player with a sprite renderer as target and a list of sprites as frames. Awake
 * hands over to Wake, and the base then calls back into ShowFrame and FrameDuration.
 */
#include "framework/ui/sprites/SpriteAnimation.h"

#include "framework/ui/sprites/SpriteObject.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"

namespace Korvo {

ENGINE_COMPONENT(SpriteAnimation);

void SpriteAnimation::Awake() {
    Wake(playOnCreate);
}

float SpriteAnimation::FrameDuration(int frame) const {
    if (frame < 0 || frame >= totalFrames())
        return 0.0f;
    return frames[static_cast<std::size_t>(frame)].duration;
}

void SpriteAnimation::ShowFrame(int frame) {
    Engine::SpriteRenderer* renderer = sprTarget.Get();
    if (renderer == nullptr || frame < 0 || frame >= totalFrames())
        return;
    renderer->sprite = frames[static_cast<std::size_t>(frame)].frame;
}

void SpriteAnimation::Dispose() {
    Engine::SpriteRenderer* renderer = sprTarget.Get();
    // The sprite object is looked up before the target is reset, because afterwards the renderer
    // can no longer be reached from here.
    SpriteObject* object = renderer != nullptr ? renderer->GetComponent<SpriteObject>() : nullptr;
    sprTarget.Reset();
    Retire();
    if (object != nullptr)
        object->Dispose();
    else
        Engine::SceneManager::DestroyImmediate(entity());
}

}  // namespace Korvo

/*
 * Drives the flash amount of a sprite's material from a routine that steps once per frame. `Awake`
 * takes the renderer's material, `Start` writes the flash colour into it, and `Flash` replaces any
 * running routine with a new one.
 */
#include "framework/ui/sprites/SpriteFlash.h"

#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"

namespace Korvo {

ENGINE_COMPONENT(SpriteFlash);

void SpriteFlash::Awake() {
    if (auto* renderer = GetComponent<Engine::Renderer>())
        mat = &renderer->material();
}

void SpriteFlash::Start() {
    if (Engine::Material* material = mat.Get())
        material->SetColour("_FlashColor", color);
}

void SpriteFlash::Flash() {
    task.Stop();
    task = Engine::Scheduler::Start(DoFlash(Engine::Ref<SpriteFlash>(this)), Engine::Ref<Object>(this));
}

// Takes the component as a ref and resolves it again after each wait, so the routine ends once the
// component is gone.
Engine::Routine SpriteFlash::DoFlash(Engine::Ref<SpriteFlash> self) {
    float t = 0.0f;
    for (;;) {
        SpriteFlash* flash = self.Get();
        if (flash == nullptr)
            co_return;
        Engine::Material* material = flash->mat.Get();
        // The negated test also ends the routine on a NaN duration; past it `duration` is above
        // zero and can divide. With 0.2, t = 0.05 gives an amount of 0.75.
        if (!(t < flash->duration)) {
            if (material != nullptr)
                material->SetFloat("_FlashAmount", 0.0f);
            co_return;
        }
        t += Engine::Time::deltaTime();
        if (material != nullptr)
            material->SetFloat("_FlashAmount", 1.0f - t / flash->duration);
        co_await Engine::WaitForNextFrame{};
    }
}

}  // namespace Korvo

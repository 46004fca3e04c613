#pragma once

#include "platform/async/Routine.h"
#include "platform/render/Color.h"
#include "platform/render/scene/Material.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Fades a flash colour out of a sprite's own material: each `Flash` sets "_FlashAmount"
/// to 1 and lowers it frame by frame to 0 over `duration` seconds of game time.
class SpriteFlash : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpriteFlash>& fields) {
        fields.Add("color", &SpriteFlash::color);
        fields.Add("duration", &SpriteFlash::duration);
        fields.Method("Flash", &SpriteFlash::Flash);
    }

    Engine::Color color = Engine::Color::White();
    float duration = 0.2f;

    /// Stops a running flash and starts again from full strength.
    void Flash();

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    static Engine::Routine DoFlash(Engine::Ref<SpriteFlash> self);
    Engine::Ref<Engine::Material> mat;
    Engine::RoutineHandle task;
};

}  // namespace Korvo

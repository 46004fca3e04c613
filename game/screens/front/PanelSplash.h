#pragma once

#include "game/core/PanelBase.h"
#include "platform/animation/Animation.h"
#include "platform/async/TaskHandle.h"

namespace Tallyplunk {

/// The root panel of the first scene: plays the splash animation, waits and moves on to the
/// title by itself; a tap that no widget claims (heard through the fall-through catcher)
/// moves on at once, but only from `waitDurationMin` on.
class PanelSplash : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelSplash>& fields) {
        PanelBase::Describe(fields);
        fields.Add("anim", &PanelSplash::anim);
        fields.Add("waitDuration", &PanelSplash::waitDuration);
        fields.Add("waitDurationMin", &PanelSplash::waitDurationMin);
        fields.Method("OnClick_Screen", &PanelSplash::OnClick_Screen);
    }

    /// Optional: the splash animation, played once at start.
    Engine::Ref<Engine::Animation> anim;
    float waitDuration = 2.0f;
    float waitDurationMin = 2.0f;
    /// Counted in 0.1 s ticks by the wait routine, not read from the clock.
    float elapsed = 0.0f;

    /// A tap on the screen: ignored before `waitDurationMin`, else straight to the title.
    void OnClick_Screen();

    /// One tick of the wait: true when it moved on to the title.
    bool Tick();

    void OnDestroy() override;

protected:
    void OnStart() override;

private:
    void MoveToTitle();

    Engine::TaskHandle waitTask;
    bool movedOn = false;
};

}  // namespace Tallyplunk

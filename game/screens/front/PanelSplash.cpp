/*
 * Leaves the splash for the title scene once, either when a ticking routine reaches the full wait
 * or when a tap comes late enough. Both ways go through MoveToTitle, and movedOn keeps the second
 * from repeating it.
 */
#include "game/screens/front/PanelSplash.h"

#include "framework/ui/fallthrough/FallThroughCatcher.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/animation/Animation.h"
#include "platform/async/Routine.h"
#include "platform/async/Waits.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelSplash);

namespace {

void StopListening(PanelSplash& splash) {
    if (Korvo::FallThroughCatcher::IsExistInstance())
        Korvo::FallThroughCatcher::instance().onClick.Remove(&splash, &PanelSplash::OnClick_Screen);
}

// Ticks of 0.1 s of scaled time until the splash has moved on or is gone.
Engine::Routine WaitRoutine(Engine::Ref<PanelSplash> splash) {
    while (true) {
        co_await Engine::WaitForSeconds(0.1f);
        // Looked up again after every wait, since the panel may have been destroyed meanwhile.
        PanelSplash* self = splash.Get();
        if (self == nullptr || self->Tick())
            co_return;
    }
}

}  // namespace

void PanelSplash::OnStart() {
    if (Engine::Animation* clip = anim.Get())
        clip->Play();
    Korvo::FallThroughCatcher::instance().onClick.Add(this, &PanelSplash::OnClick_Screen);
    elapsed = 0.0f;
    waitTask = Engine::TaskHandle::Start(WaitRoutine(Engine::Ref<PanelSplash>(this)));
}

bool PanelSplash::Tick() {
    if (movedOn)
        return true;
    elapsed += 0.1f;
    if (elapsed < waitDuration)
        return false;
    MoveToTitle();
    return true;
}

void PanelSplash::OnClick_Screen() {
    // With a minimum of 1.0 and a wait of 2.0, a tap at 0.5 is ignored and one at 1.5 moves on.
    if (movedOn || elapsed < waitDurationMin)
        return;
    waitTask.Stop();
    MoveToTitle();
}

void PanelSplash::MoveToTitle() {
    movedOn = true;
    StopListening(*this);
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->ChangeScene("Title", false);
}

void PanelSplash::OnDestroy() {
    // Covers a panel destroyed before it moved on: neither routine nor catcher may keep calling
    // it.
    waitTask.Stop();
    StopListening(*this);
    PanelBase::OnDestroy();
}

}  // namespace Tallyplunk

#include "game/screens/front/PanelSplash.h"

#include "framework/ui/navigation/UINavigationController.h"
#include "platform/animation/Animation.h"
#include "platform/async/Routine.h"
#include "platform/async/Waits.h"
#include "platform/widgets/events/UICamera.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelSplash);

namespace {

// Ticks of 0.1 s of scaled time until the splash has moved on or is gone.
Engine::Routine WaitRoutine(Engine::Ref<PanelSplash> splash) {
    while (true) {
        co_await Engine::WaitForSeconds(0.1f);
        PanelSplash* self = splash.Get();
        if (self == nullptr || self->Tick())
            co_return;
    }
}

}  // namespace

void PanelSplash::OnStart() {
    if (Engine::Animation* clip = anim.Get())
        clip->Play();
    Engine::UICamera::SetFallThrough(&entity());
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
    if (movedOn || elapsed < waitDurationMin)
        return;
    waitTask.Stop();
    MoveToTitle();
}

void PanelSplash::MoveToTitle() {
    movedOn = true;
    if (Engine::UICamera::fallThrough() == &entity())
        Engine::UICamera::SetFallThrough(nullptr);
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->ChangeScene("Title", false);
}

void PanelSplash::OnDestroy() {
    waitTask.Stop();
    if (Engine::UICamera::fallThrough() == &entity())
        Engine::UICamera::SetFallThrough(nullptr);
    PanelBase::OnDestroy();
}

}  // namespace Tallyplunk

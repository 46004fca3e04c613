/*
 * Turns loading states into timed or immediate completions. Init stores the state and callback,
 * and both the delayed call and the immediate cases end in OnFinished, which settles the state and
 * hands control back.
 */
#include "game/core/PanelGameLoading.h"

#include <algorithm>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/TaskUtil.h"
#include "platform/device/Log.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelGameLoading);

void PanelGameLoading::Init(Korvo::LoadingState newState, Callback next) {
    state = newState;
    // Stored before the switch, because Opened and Closed call OnFinished inside it.
    callback = std::move(next);
    KillDelayCall();
    switch (newState) {
        case Korvo::LoadingState::Opening:
            delayCall = Korvo::TaskUtil::DelayCall(
                openningDelay, Engine::Delegate<void()>::Bind(this, &PanelGameLoading::OnFinished), true);
            break;
        case Korvo::LoadingState::Closing:
            Engine::Log::Info(
                Korvo::Formatter::Format("PanelGameLoading:: closingDelay{0} - procTime:{1} = {2}",
                                         {closingDelay, procTime, GetClosingDelay()}));
            delayCall = Korvo::TaskUtil::DelayCall(
                GetClosingDelay(), Engine::Delegate<void()>::Bind(this, &PanelGameLoading::OnFinished), true);
            break;
        case Korvo::LoadingState::Opened:
        case Korvo::LoadingState::Closed:
            OnFinished();
            break;
    }
}

void PanelGameLoading::SetProcessTime(float time) {
    procTime = std::max(0.0f, time);
}

float PanelGameLoading::GetClosingDelay() const {
    // With closingDelay 1.0, a processing time of 0.3 leaves 0.7 seconds, and one of 2.0 leaves
    // the floor of 0.1.
    return std::max(0.1f, closingDelay - procTime);
}

void PanelGameLoading::OnFinished() {
    KillDelayCall();
    if (state == Korvo::LoadingState::Closing)
        state = Korvo::LoadingState::Closed;
    else if (state == Korvo::LoadingState::Opening)
        state = Korvo::LoadingState::Opened;
    // The member is emptied before the call, so a callback that starts a new Init keeps the
    // callback it has just stored.
    Callback call = std::move(callback);
    callback = {};
    if (call)
        call();
}

void PanelGameLoading::KillDelayCall() {
    Engine::TaskHandle pending = delayCall;
    delayCall = {};
    pending.Stop();
}

void PanelGameLoading::OnDestroy() {
    // Stops the delayed call from reaching a destroyed panel.
    KillDelayCall();
    LoadingControllerBase::OnDestroy();
}

}  // namespace Tallyplunk

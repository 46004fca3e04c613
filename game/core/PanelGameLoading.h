#pragma once

#include "framework/ui/navigation/LoadingControllerBase.h"
#include "platform/async/TaskHandle.h"

namespace Tallyplunk {

/// The game's loading panel: it keeps the screen covered for a short fixed time around scene
/// changes, and lets the board shorten the closing delay by the time its own start-up took.
///
/// `Init(Opening)` reaches Opened after `openningDelay` seconds of real time, `Init(Closing)`
/// reaches Closed after `GetClosingDelay()` seconds of real time; `Init(Opened)` and
/// `Init(Closed)` arrive at once. The callback of the last `Init` runs once when its state is
/// reached; a new `Init` cancels the pending delay and drops the callback before it. The look
/// is template data that the navigation controller switches on and off.
class PanelGameLoading : public Korvo::LoadingControllerBase {
public:
    static void Describe(Engine::Fields<PanelGameLoading>& fields) {
        LoadingControllerBase::Describe(fields);
        fields.Add("openningDelay", &PanelGameLoading::openningDelay);
        fields.Add("closingDelay", &PanelGameLoading::closingDelay);
    }

    float openningDelay = 0.1f;
    float closingDelay = 1.0f;

    void Init(Korvo::LoadingState newState, Callback callback) override;
    /// The processing time to deduct from the closing delay; below 0 counts as 0.
    void SetProcessTime(float time);
    /// max(0.1, `closingDelay` - processing time).
    float GetClosingDelay() const;
    /// The end of a delay: Opening becomes Opened, Closing becomes Closed, then the callback.
    void OnFinished();
    /// Stops and drops the pending delayed call.
    void KillDelayCall();

    void OnDestroy() override;

private:
    Callback callback;
    Engine::TaskHandle delayCall;
    float procTime = 0.0f;
};

}  // namespace Tallyplunk

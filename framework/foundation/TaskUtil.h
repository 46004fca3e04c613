#pragma once

#include "platform/async/TaskHandle.h"
#include "platform/scene/Delegate.h"

namespace Korvo {

/// Delayed calls on the task runner.
class TaskUtil {
public:
    /// Calls `action` once after `delay` seconds of game time (of real time when `realtime`).
    ///
    /// The wait starts at once, but the action never runs inside this call: at the earliest
    /// in a later frame, even for a delay of 0. The call belongs to the task runner, not to
    /// the caller: it still happens when the caller is destroyed (a delegate bound to the
    /// caller then does nothing), and dropping the handle cancels nothing. `Stop` on the
    /// handle before the delay has passed cancels the call for good; later it has no effect.
    static Engine::TaskHandle DelayCall(float delay, Engine::Delegate<void()> action, bool realtime = false);
};

}  // namespace Korvo

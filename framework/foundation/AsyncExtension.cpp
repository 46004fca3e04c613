/*
 * Backs the task wrappers declared in the header: it fetches the hook lists from the per-world
 * state, reads the clock and calls the hooks of a list.
 */
#include "framework/foundation/AsyncExtension.h"

#include "platform/device/Clock.h"
#include "platform/scene/World.h"

namespace Korvo {

AsyncExtension::HookLists& AsyncExtension::Hooks() {
    return Engine::WorldState<HookLists>::Get();
}

double AsyncExtension::Now() {
    return static_cast<double>(Engine::Clock::NowUnixSecondsPrecise());
}

void AsyncExtension::Raise(const std::vector<LogHook>& hooks, const std::string& message) {
    // A hook may add or remove hooks; call the ones there now.
    auto calling = hooks;
    for (const LogHook& hook : calling)
        hook(message);
}

void AsyncExtension::RaiseFinishTime(const std::string& message, double started) {
    // The span is taken once, before the first hook runs, so a slow hook does not lengthen it for
    // later ones.
    std::chrono::duration<double> span(Now() - started);
    auto calling = Hooks().onFinishTime;
    for (const TimeLogHook& hook : calling)
        hook(message, span);
}

}  // namespace Korvo

/*
 * Calls a delegate once after a wait, through a coroutine that sleeps in game or real time.
 */
#include "framework/foundation/TaskUtil.h"

#include "platform/async/Waits.h"

namespace Korvo {
namespace {

// The parameters are taken by value, so they live in the coroutine's frame across the wait.
Engine::Routine CallAfter(float delay, Engine::Delegate<void()> action, bool realtime) {
    if (realtime)
        co_await Engine::WaitForSecondsRealtime(delay);
    else
        co_await Engine::WaitForSeconds(delay);
    action();
}

}  // namespace

Engine::TaskHandle TaskUtil::DelayCall(float delay, Engine::Delegate<void()> action, bool realtime) {
    return Engine::TaskHandle::Start(CallAfter(delay, std::move(action), realtime));
}

}  // namespace Korvo

/*
 * Passes task control on to the scheduler and the routine handle. The object keeps no pause flag:
 * pause state is looked up by the routine's slot and generation, so copies of a handle agree.
 */
#include "platform/async/TaskHandle.h"

#include "platform/async/Scheduler.h"

namespace Engine {

TaskHandle TaskHandle::Start(Routine routine, FinishedHandler onFinished) {
    return TaskHandle(Scheduler::StartRoutine(std::move(routine), {}, std::move(onFinished)));
}

bool TaskHandle::Running() const {
    return routine.IsRunning();
}

bool TaskHandle::Paused() const {
    return Scheduler::IsPaused(routine.slot, routine.generation);
}

void TaskHandle::Pause() const {
    Scheduler::SetPaused(routine.slot, routine.generation, true);
}

void TaskHandle::Resume() const {
    Scheduler::SetPaused(routine.slot, routine.generation, false);
}

void TaskHandle::Stop() const {
    routine.Stop();
}

}  // namespace Engine

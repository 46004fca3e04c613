#pragma once

#include "platform/async/Routine.h"
#include "platform/scene/Delegate.h"

namespace Engine {

/// A task of the task runner: a routine that belongs to no object, so it outlives its
/// starter and scene loads, and that can be paused, resumed and stopped.
///
/// A handle is a small value; copies refer to the same task, and dropping every handle
/// leaves the task running. Stopping a task that has finished does nothing.
class TaskHandle {
public:
    /// Called once when the task ends: with true when it was stopped through `Stop`, false when
    /// it ran to its end (or an exception ended it). A world reset ends tasks without it.
    using FinishedHandler = Delegate<void(bool stoppedManually)>;

    TaskHandle() = default;

    /// Starts `routine` at once: its first step runs inside this call.
    static TaskHandle Start(Routine routine, FinishedHandler onFinished = {});

    /// True from the start until the task has ended, also while it is paused.
    bool Running() const;
    /// True while the task is paused and has not ended.
    bool Paused() const;

    /// While paused, the routine is not resumed and its waits are not asked; the time that a
    /// wait measures keeps running.
    void Pause() const;
    void Resume() const;
    /// Ends the task for good and calls its finished handler with true. From inside the
    /// task's own step, it ends at its next wait.
    void Stop() const;

private:
    explicit TaskHandle(RoutineHandle routine) : routine(routine) {}

    RoutineHandle routine;
};

}  // namespace Engine

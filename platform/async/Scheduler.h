#pragma once

#include <cstddef>

#include "platform/async/Routine.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Object.h"

namespace Engine {

/// The one scheduler of routines and tasks, stepped by the frame loop.
///
/// The frame loop calls `Update` in its routines phase (after the tweens) and `EndOfFrame`
/// after drawing; the scheduler adds those phase hooks itself when it first comes to life. Waits resume in
/// the order in which they began. A routine started with an owner stops for good, its frame destroyed, once
/// the owner is destroyed or its `CanRunRoutines()` answers false; that is checked at every step before the
/// routine could go on. An exception that escapes a routine is logged through `Log::Exception` and ends that
/// routine only. Waiting costs no allocation: suspended waits live in their frames and the lists keep their
/// capacity. A world reset destroys every routine and task. Main thread only.
class Scheduler {
public:
    /// Starts `routine` and runs its first step at once, up to its first wait. With an owner
    /// that is gone or may not run routines, the routine is dropped (with a warning) and the
    /// returned handle is empty.
    static RoutineHandle Start(Routine routine, Ref<Object> owner = {});
    /// Stops every routine started with `owner`.
    static void StopAll(const Ref<Object>& owner);

    /// Resumes the waits of the update phase that may end in this frame.
    static void Update();
    /// Resumes the end-of-frame waits begun before this call.
    static void EndOfFrame();

    /// Destroys every routine and every task frame, without finished callbacks.
    /// Not to be called from inside a routine or task.
    static void Clear();

    /// Routines alive now and task frames alive now (leak checks in tests).
    static std::size_t RoutineCount();
    static std::size_t TaskCount();

private:
    friend class RoutineHandle;
    friend class TaskHandle;

    static RoutineHandle StartRoutine(Routine routine, Ref<Object> owner, Delegate<void(bool)> onFinished);
    static bool IsRunning(std::uint32_t slot, std::uint32_t generation);
    static void Stop(std::uint32_t slot, std::uint32_t generation);
    static bool IsPaused(std::uint32_t slot, std::uint32_t generation);
    static void SetPaused(std::uint32_t slot, std::uint32_t generation, bool paused);
};

}  // namespace Engine

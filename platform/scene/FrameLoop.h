#pragma once

#include <functional>

namespace Engine {

/// The one frame loop. A frame runs these phases in order:
///
///  1. input         the host's queued events are delivered (touches, keys, notices)
///  2. fixed step    `FixedUpdate`, as many times as the fixed clock has fallen behind
///  3. start         `Start` of components that have not started yet
///  4. update        `Update`
///  5. tweens and routines, in that order
///  6. late update   `LateUpdate`
///  7. draw          the host builds the draw list (and presents it, when it has a window)
///  8. end of frame  end-of-frame waits resume; the preference store commits the frame's writes
///  9. deferred destruction, then a pending scene load
///
/// Every callback runs inside an error guard: an exception is logged and the loop goes on.
class FrameLoop {
public:
    enum class Phase { Input, Tweens, Routines, Draw, EndOfFrame, AfterSceneLoad, Count };

    /// Runs one frame of `realDelta` seconds (clamped by `Time`).
    static void RunFrame(float realDelta);

    /// Adds work to a phase; services and hosts register here. Returns an id for removal.
    static int AddPhaseHook(Phase phase, std::function<void()> hook);
    /// A hook removed while hooks run does not run again, not even later in the same phase; a
    /// hook added while its phase runs first runs in the next frame.
    static void RemovePhaseHook(int id);

    /// Runs `action` in the loop's error guard, logging what escapes it with `where`.
    static void Guard(const char* where, const std::function<void()>& action);
};

}  // namespace Engine

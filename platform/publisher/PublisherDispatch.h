#pragma once

#include <functional>

namespace Engine {

/// Brings the callbacks of the publisher's stand-ins to the main thread the way the
/// publisher's own packages do: never inside the call that asked, always at the start of a
/// later frame (in the frame loop's input phase, before any component updates). Its state
/// lives in the frame loop's hooks, so scene changes do not touch it; a world reset drops
/// what is still pending.
class PublisherDispatch {
public:
    /// Runs `call` at the start of the frame `frames` frames after this one (at least the next).
    static void Post(std::function<void()> call, int frames = 1);
    /// Calls waiting now (tests).
    static int PendingCount();
};

}  // namespace Engine

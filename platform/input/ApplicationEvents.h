#pragma once

#include "platform/input/Signal.h"

namespace Engine {

/// The application's pause and resume notices. The host reports them (window minimised or
/// restored, the driver's suspend and resume); like input they are queued and raised at the
/// end of `Input::BeginFrame`, after the touches and gestures of that frame.
class ApplicationEvents {
public:
    /// Host side: the application goes to the background (true) or comes back (false).
    static void PushPause(bool paused);

    /// Raised with true when the application is paused and false when it resumes.
    static Signal<void(bool)>& OnPause();

    /// Whether the last delivered notice was a pause.
    static bool IsPaused();

    /// Called by `Input::BeginFrame`: raises the queued notices in order.
    static void DeliverPending();
};

}  // namespace Engine

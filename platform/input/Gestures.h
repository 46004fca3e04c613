#pragma once

#include <functional>

#include "platform/input/Gesture.h"
#include "platform/input/Signal.h"

namespace Engine {

/// The touch-gesture recogniser: turns the touches of each frame into touch start, touch
/// down, touch up, tap and double tap reports.
///
/// Per touch and frame: touch start in the frame it began; touch down in every later frame
/// while it stays down, moved or not; touch up in the frame it ended, then tap when it
/// stayed within `tapSlop` of its start and lasted at most `tapMaxDuration`, then double
/// tap when that tap followed the previous tap closely (see `GestureSettings`). A double
/// tap is reported as a tap as well; after it the next tap starts a new pair. Touches that
/// the widget layer claimed are not reported, and one that begins between two taps keeps
/// them from being a double tap.
///
/// `Input::BeginFrame` runs the recogniser; nothing else needs to call `Dispatch`.
class Gestures {
public:
    using Picker = std::function<Ref<Object>(glm::vec2 position)>;

    static Signal<void(const Gesture&)>& OnTap();
    static Signal<void(const Gesture&)>& OnDoubleTap();
    static Signal<void(const Gesture&)>& OnTouchStart();
    static Signal<void(const Gesture&)>& OnTouchDown();
    static Signal<void(const Gesture&)>& OnTouchUp();
    static Signal<void(const Gesture&)>& Of(GestureKind kind);

    static GestureSettings& Settings();

    /// Finds the object under a screen position; the scene layer installs it.
    static void SetPicker(Picker picker);

    /// Reports the unclaimed touches of this frame (`Input::Touches`).
    static void Dispatch();
};

}  // namespace Engine

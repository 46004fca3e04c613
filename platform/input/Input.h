#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/input/Signal.h"

namespace Engine {

/// The keys the game reads. The host maps Escape and the system's back button to `Back`.
enum class Key : std::uint8_t { Back, Enter, Space, Left, Right, Up, Down, Count };

enum class PointerPhase : std::uint8_t { Down, Move, Up, Cancel };

/// One report of the host about a finger or the mouse (the mouse is finger 0).
/// Positions are in pixels from the top left of the drawing area. `timestamp` is in seconds
/// on the frame clock's real time; a negative one means "when it is delivered".
struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    float x = 0.0f;
    float y = 0.0f;
    double timestamp = -1.0;
    int pointerId = 0;
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One contact, from the frame its finger went down to the frame it came up. Every contact
/// gets a new `touchId` (never 0), so a claim never carries over to the next touch.
struct Touch {
    std::uint32_t touchId = 0;
    int pointerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 startPosition{0.0f};
    /// Where it was at the end of the previous frame (the start position in its first frame).
    glm::vec2 previousPosition{0.0f};
    double startTime = 0.0;
    /// Time of the latest report.
    double time = 0.0;
    /// The farthest it has been from its start position, in pixels.
    float maxDistance = 0.0f;
};

/// Touches, keys, the wheel and the accelerometer, as the frame sees them.
///
/// The host reports events through the `Push` calls at any time; they are queued and take
/// effect only in `BeginFrame`, so a headless run with the same input is the same every time.
/// A frame takes at most one change of state per finger and per key (a press, or a release,
/// or a run of moves): a press and release that arrive together are seen over two frames,
/// so every touch is down for at least one frame and every key press is seen as "down this
/// frame", and the last movement before a release is seen before the release.
///
/// Order within `BeginFrame`: the queued events are applied; then the touch phase runs
/// (`OnTouchPhase`), in which the widget layer hit-tests the touches of this frame and
/// claims those that land on a widget or on the input blocker; then the gesture recogniser
/// reports the unclaimed touches to its subscribers; last, queued application notices are
/// raised. A claimed touch is no gesture: from the frame it is claimed on, no gesture is
/// reported for it. Claims end with their touch.
///
/// The layer holds no window-system code: the host translates its events into these calls.
class Input {
public:
    static void PushPointer(const PointerEvent& event);
    static void PushKey(Key key, bool down);
    /// Wheel movement, positive away from the user; the deltas of one frame add up.
    static void PushWheel(float dy);
    /// The accelerometer reading in g; (0, 0, -1) until the host sets one.
    static void PushAcceleration(glm::vec3 value);

    /// Called by the frame loop once per frame, after the frame clock has started the frame.
    static void BeginFrame();

    /// The key went down in this frame.
    static bool GetKeyDown(Key key);
    /// The key is held (it went down in this frame or before, and has not come up).
    static bool GetKey(Key key);
    /// The key came up in this frame.
    static bool GetKeyUp(Key key);
    /// Takes this frame's press or release of the key: nothing after the caller sees it.
    /// Something drawn over the game (an ad card) answers the back key this way.
    static void ConsumeKey(Key key);

    /// The last reported position of any pointer, pressed or hovering.
    static glm::vec2 PointerPosition();
    /// Whether any touch is down now (began, moved or held).
    static bool IsPointerDown();
    static float WheelDelta();
    static glm::vec3 Acceleration();

    /// The touches of this frame, in the order they began, those that ended this frame included.
    static const std::vector<Touch>& Touches();
    /// A touch of this frame by id, or nullptr.
    static const Touch* FindTouch(std::uint32_t touchId);

    /// Takes a touch for the widget layer: no gesture is reported for it any more.
    static void ClaimTouch(std::uint32_t touchId);
    static bool IsClaimed(std::uint32_t touchId);

    /// Raised in every `BeginFrame` after the events are applied and before gestures are
    /// reported; the place for hit tests that claim touches.
    static Signal<void()>& OnTouchPhase();
    /// Raised just before `OnTouchPhase`: what is drawn over the whole game (an ad card)
    /// claims its touches here, so that no widget underneath sees them.
    static Signal<void()>& OnOverlayTouchPhase();

    /// Events queued for a later frame.
    static std::size_t PendingEventCount();
};

}  // namespace Engine

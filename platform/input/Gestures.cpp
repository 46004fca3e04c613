/*
 * Turns the touches that Input holds for the current frame into gesture reports. Dispatch walks a
 * copy of them, skips the claimed ones and picks the reports by phase; Report asks about the claim
 * again before each one, so a handler can stop the reports that would follow for the same touch.
 * The settings, the picker and the memory of the last tap share one world state, and that memory
 * is what links taps across frames.
 */
#include "platform/input/Gestures.h"

#include <array>

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

struct GestureState {
    // Indexed by GestureKind, so the size must match the number of its enumerators.
    std::array<Signal<void(const Gesture&)>, 5> signals;
    GestureSettings settings;
    Gestures::Picker picker;
    // The last tap that did not complete a double tap.
    bool hasLastTap = false;
    double lastTapEnd = 0.0;
    glm::vec2 lastTapStart{0.0f};
};

GestureState& State() {
    return WorldState<GestureState>::Get();
}

Gesture Describe(const Touch& touch, GestureKind kind) {
    Gesture gesture;
    gesture.kind = kind;
    gesture.touchId = touch.touchId;
    gesture.pointerId = touch.pointerId;
    gesture.position = touch.position;
    gesture.startPosition = touch.startPosition;
    // Movement is measured from where the touch stood when the frame began, so several moves taken
    // in one frame add up to one delta.
    gesture.delta = touch.position - touch.previousPosition;
    gesture.startTime = touch.startTime;
    gesture.time = touch.time;
    gesture.canceled = touch.phase == TouchPhase::Canceled;
    return gesture;
}

void Report(GestureState& state, const Touch& touch, GestureKind kind) {
    if (Input::IsClaimed(touch.touchId))
        return;  // a handler of an earlier report may have claimed it
    Gesture gesture = Describe(touch, kind);
    if (kind == GestureKind::TouchStart || kind == GestureKind::Tap || kind == GestureKind::DoubleTap) {
        if (state.picker) {
            // Copy first: the picker may replace itself.
            auto picker = state.picker;
            gesture.selection = picker(gesture.position);
        }
    }
    state.signals[static_cast<std::size_t>(kind)].Raise(gesture);
}

bool IsTap(const GestureSettings& settings, const Touch& touch) {
    // maxDistance is the farthest the finger ever strayed, not where it ended: with a slop of 24,
    // going 30 pixels away and coming back is no tap. Canceled touches fail the phase test.
    return touch.phase == TouchPhase::Ended && touch.maxDistance <= settings.tapSlop &&
           touch.time - touch.startTime <= settings.tapMaxDuration;
}

// Whether this tap completes a pair with the tap before it; remembers it otherwise.
bool CompletesDoubleTap(GestureState& state, const Touch& touch) {
    // Runs from the end of the last tap to the start of this one. A tap ending at 10.0 and a touch
    // starting at 10.2 give 0.2, within the default 0.35; the gap is negative when a second finger
    // went down before the first tap ended, and that makes no pair.
    const double gap = touch.startTime - state.lastTapEnd;
    const bool pair = state.hasLastTap && gap >= 0.0 && gap <= state.settings.doubleTapInterval &&
                      glm::distance(touch.startPosition, state.lastTapStart) <= state.settings.doubleTapSlop;
    // A completed pair is forgotten, so three quick taps give tap, tap with double tap, tap.
    state.hasLastTap = !pair;
    state.lastTapEnd = touch.time;
    state.lastTapStart = touch.startPosition;
    return pair;
}

}  // namespace

Signal<void(const Gesture&)>& Gestures::OnTap() {
    return Of(GestureKind::Tap);
}
Signal<void(const Gesture&)>& Gestures::OnDoubleTap() {
    return Of(GestureKind::DoubleTap);
}
Signal<void(const Gesture&)>& Gestures::OnTouchStart() {
    return Of(GestureKind::TouchStart);
}
Signal<void(const Gesture&)>& Gestures::OnTouchDown() {
    return Of(GestureKind::TouchDown);
}
Signal<void(const Gesture&)>& Gestures::OnTouchUp() {
    return Of(GestureKind::TouchUp);
}

Signal<void(const Gesture&)>& Gestures::Of(GestureKind kind) {
    auto index = static_cast<std::size_t>(kind);
    auto& signals = State().signals;
    // A kind out of range falls back to the first signal, touch start.
    return signals[index < signals.size() ? index : 0];
}

GestureSettings& Gestures::Settings() {
    return State().settings;
}

void Gestures::SetPicker(Picker picker) {
    State().picker = std::move(picker);
}

void Gestures::Dispatch() {
    auto& state = State();
    // A copy: handlers may claim touches or read input, and must not see the list change under them.
    const std::vector<Touch> touches = Input::Touches();
    for (const auto& touch : touches) {
        if (Input::IsClaimed(touch.touchId)) {
            // A touch on a widget between two taps means they were no double tap.
            if (touch.phase == TouchPhase::Began)
                state.hasLastTap = false;
            continue;
        }
        switch (touch.phase) {
            case TouchPhase::Began:
                Report(state, touch, GestureKind::TouchStart);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Report(state, touch, GestureKind::TouchDown);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Report(state, touch, GestureKind::TouchUp);
                // The claim is asked for again because a touch up handler may just have made one;
                // such a touch must not enter the tap memory.
                if (IsTap(state.settings, touch) && !Input::IsClaimed(touch.touchId)) {
                    // Decided before the tap is raised, so its handlers cannot alter the pairing.
                    // One that claims the touch still suppresses the double tap, through Report.
                    const bool pair = CompletesDoubleTap(state, touch);
                    Report(state, touch, GestureKind::Tap);
                    if (pair)
                        Report(state, touch, GestureKind::DoubleTap);
                }
                break;
        }
    }
}

}  // namespace Engine

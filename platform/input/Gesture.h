#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/scene/Object.h"

namespace Engine {

enum class GestureKind : std::uint8_t { TouchStart, TouchDown, TouchUp, Tap, DoubleTap };

/// One report of the gesture recogniser about one touch, with the finger's position in
/// pixels from the top left of the drawing area.
struct Gesture {
    GestureKind kind = GestureKind::TouchStart;
    std::uint32_t touchId = 0;
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 startPosition{0.0f};
    /// Movement since the previous frame.
    glm::vec2 delta{0.0f};
    double startTime = 0.0;
    double time = 0.0;
    /// A touch up of a touch that the system took away rather than a lifted finger.
    bool canceled = false;
    /// What the picker found under the finger, for touch start, tap and double tap; empty
    /// when nothing is there or no picker is set.
    Ref<Object> selection;
};

/// The thresholds of the recogniser, in pixels and seconds.
struct GestureSettings {
    /// A touch that strays farther than this from its start is no tap.
    float tapSlop = 24.0f;
    /// A touch held longer than this is no tap.
    float tapMaxDuration = 0.6f;
    /// A tap that begins within this time after the previous tap ended is a double tap...
    float doubleTapInterval = 0.35f;
    /// ...when it begins within this distance of where the previous one began.
    float doubleTapSlop = 48.0f;
};

}  // namespace Engine

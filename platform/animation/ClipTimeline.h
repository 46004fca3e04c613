#pragma once

#include <string>
#include <vector>

#include "platform/animation/WrapMode.h"

namespace Engine {

class AnimationClip;
class Entity;
struct ClipEvent;

/// The arithmetic of a playing clip's time: where the pose is taken for a state time, and
/// which events and ends of a pass a step of the time meets.
///
/// A state's time runs on without bound (a looping state at 2.5 s of a 1 s clip is half-way
/// through its third pass); the wrap mode maps it into the clip. An event, or the end of a
/// pass, is met when the time crosses it, in either direction, exactly once per crossing:
/// a forward step from `from` to `to` meets what lies in (from, to], a backward step what
/// lies in [to, from). A pass begun afresh at time 0 going forward also meets the events at 0.
class ClipTimeline {
public:
    /// The clip time that a state time shows. `mode` must not be `Default`.
    static float WrapTime(double time, float length, WrapMode mode);

    /// What a step meets: an event (its index in the clip's list) or the end of a pass
    /// (`event` -1), at a state time.
    struct Crossing {
        double at = 0.0;
        int event = -1;
    };
    /// The crossings of a step, in the order the time meets them (events before a pass end
    /// at the same instant, events at one instant in list order).
    static std::vector<Crossing> Collect(const std::vector<ClipEvent>& events, float length, WrapMode mode,
                                         double from, double to, bool freshStart);
    /// The same into `found` (emptied first), so that a caller stepping every frame can keep
    /// one list and allocate nothing.
    static void Collect(const std::vector<ClipEvent>& events, float length, WrapMode mode, double from,
                        double to, bool freshStart, std::vector<Crossing>& found);

    /// Whether a `Once` pass is over after a step to `to` at `speed`.
    static bool ReachedEnd(double to, float length, float speed);
};

/// The delivery of clip events to the methods of an entity's components.
class AnimationEvents {
public:
    /// What an event's receiver can learn beyond its text argument.
    struct Fired {
        const AnimationClip* clip = nullptr;
        std::string stateName;
        const ClipEvent* event = nullptr;
    };

    /// Calls the event's method by name on every component of `entity` that has it;
    /// logs an error naming the entity, the clip and the method when none has.
    static void Send(Entity& entity, const AnimationClip& clip, const std::string& stateName,
                     const ClipEvent& event);

    /// The event being delivered now, or null outside a delivery.
    static const Fired* Current();
};

}  // namespace Engine

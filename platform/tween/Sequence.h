#pragma once

#include "platform/tween/Tween.h"

namespace Engine {

/// A handle to a sequence: a tween whose timeline places other tweens and callbacks at
/// chosen times. The sequence plays, loops, eases, pauses and dies as one; its members are
/// driven by it (their own delays and loops count inside their place) and die with it.
///
/// A sequence is built before it starts (it starts in the manager update after its
/// creation) and before it is nested into another one. Building it later, adding a tween
/// that has started, is in a sequence already, loops endlessly or is speed-based, or adding a
/// sequence to itself throws `std::logic_error`. Adding an empty or killed handle does nothing.
///
/// Callbacks placed on the timeline run when the playhead passes their time playing forward
/// (members at the same time run in the order they were added); seeking skips them. A long
/// step, or a completion, stops at every member start, member end and callback on the way,
/// so their callbacks run in time order.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Places the tween at the current end of the sequence.
    Sequence& Append(Tween tween);
    /// Places the tween at the same time as the tween or callback placed last (0 at first).
    Sequence& Join(Tween tween);
    /// Places the tween at `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, Tween tween);
    /// Adds an empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds an empty stretch at the start, moving everything placed so far later.
    Sequence& PrependInterval(float seconds);
    /// Places a callback at the current end.
    Sequence& AppendCallback(TweenCallback callback);
    /// Places a callback at `seconds` from the start.
    Sequence& InsertCallback(float seconds, TweenCallback callback);

private:
    using Tween::Tween;
    Sequence& Place(double start, const Tween& tween);
    friend class TweenManager;
    friend struct TweenDetail::HandleAccess;
};

}  // namespace Engine

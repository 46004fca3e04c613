#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"

namespace Engine {

class Object;
namespace TweenDetail {
struct HandleAccess;
}

/// How a tween with several loops runs each further pass.
enum class LoopType {
    /// Every pass runs from the start value to the end value again.
    Restart,
    /// Every second pass runs back from the end value to the start value.
    Yoyo,
    /// Every pass goes on from where the last one ended by the same change.
    Incremental,
};

using TweenCallback = std::function<void()>;

/// A handle to one tween, sequence, shake or delayed call of the `TweenManager`.
///
/// The handle is a small value that remembers its tween by slot and generation: once the
/// tween is killed (by a call, by completing, by the death of its linked object or by a
/// world reset) every operation on the handle does nothing and every query answers as for
/// an empty handle, even after the slot has been reused. A default handle is empty.
///
/// Settings return the handle, so they chain. Settings that change the timing (delay, loops,
/// speed basis, relative values) take effect only before the tween has started and while it
/// is not inside a sequence; a tween created now starts in the next manager update, so
/// settings chained onto its creation always apply. Controls on a tween inside a sequence do
/// nothing: the sequence drives it.
///
/// Callbacks run inside `TweenManager::Update` (or inside the control call that caused them,
/// such as `Complete`). A callback may create, control or kill any tween, itself included;
/// an exception that escapes it is logged and the tween goes on.
class Tween {
public:
    Tween() = default;

    // --- Queries
    /// True until the tween is killed. A completed tween is killed at once unless its
    /// auto-kill is off.
    bool IsActive() const;
    /// True while the tween is active, not paused and not complete (a tween waiting out its
    /// delay plays). A tween inside a sequence plays when its outermost sequence plays.
    bool IsPlaying() const;
    /// True when the tween has reached its end (only a tween with auto-kill off stays there).
    bool IsComplete() const;
    bool IsBackwards() const;
    /// Seconds played, without the delay; with `includeLoops` over all passes, else within
    /// the current pass.
    float Elapsed(bool includeLoops = true) const;
    /// The length without the delay: over all passes (infinity for endless loops) or of one
    /// pass. A speed-based tween reports its speed until it has started.
    float Duration(bool includeLoops = true) const;
    /// Elapsed over duration, 0..1; for endless loops with `includeLoops` the current pass.
    float Progress(bool includeLoops = true) const;
    int CompletedLoops() const;
    std::int64_t Id() const;
    const void* Target() const;

    // --- Settings
    /// Seconds to wait before the first pass (at most once; `Restart` waits again).
    Tween& SetDelay(float seconds);
    /// The number of passes: 1 by default, -1 (or any negative) for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The default ease is out-quad for value tweens, linear for shakes and sequences.
    Tween& SetEase(Ease ease, float overshootOrAmplitude = Easing::defaultOvershoot, float period = 0.0f);
    /// A custom curve over normalised time (0..1 to the eased fraction).
    Tween& SetEase(const EaseCurve& curve);
    /// The given end (or, for `From`, start) counts from the value found when the tween starts.
    Tween& SetRelative(bool relative = true);
    /// The duration given at creation is a speed in units per second (degrees per second for
    /// rotations); the tween computes its duration from the distance when it starts.
    Tween& SetSpeedBased(bool speedBased = true);
    /// Whether the tween advances by real time (true) or by game time scaled by the engine's
    /// time scale (false, the default).
    Tween& SetUpdate(bool ignoreTimeScale);
    /// Values are rounded to whole numbers (halves to even) before they are written.
    Tween& SetSnapping(bool snapping = true);
    /// An identity for the static controls by id; 0 means none.
    Tween& SetId(std::int64_t id);
    /// An identity for the static controls by target; it is never followed.
    Tween& SetTarget(const void* target);
    /// Ties the tween to an object: before every step the tween checks the object, and once
    /// it has been destroyed the tween is killed without writing again (its kill callbacks
    /// run; they must not touch the object). Also makes the object the target when none is set.
    Tween& SetLink(const Object& object);
    /// Whether the tween is killed when it completes (true by default). A tween that stays can
    /// be rewound, restarted or played backwards, and is killed by `Kill` or the static controls.
    Tween& SetAutoKill(bool autoKill);

    // --- Callbacks (each replaces the one set before)
    /// Once, when the tween first leaves its delay.
    Tween& OnStart(TweenCallback callback);
    /// When the tween starts playing and whenever it resumes after a pause (top-level only),
    /// in the next update.
    Tween& OnPlay(TweenCallback callback);
    /// After every step that moved the tween.
    Tween& OnUpdate(TweenCallback callback);
    /// At the end of every pass, the last one included (playing forward).
    Tween& OnStepComplete(TweenCallback callback);
    /// When the last pass ends (playing forward).
    Tween& OnComplete(TweenCallback callback);
    /// When the tween is killed for any reason, completion with auto-kill included.
    Tween& OnKill(TweenCallback callback);
    /// An extra kill callback that does not replace `OnKill` or other hooks: for code that
    /// awaits a tween. `completed` tells whether the tween had reached its end.
    Tween& AddKillHook(std::function<void(bool completed)> hook);

    // --- Controls
    /// Resumes a paused tween (a complete one stays where it is).
    void Play();
    void Pause();
    void TogglePause();
    /// Back to the start and playing forward; `includeDelay` waits the delay again.
    void Restart(bool includeDelay = true);
    /// Back to the start and paused; the start values are written again.
    void Rewind(bool includeDelay = true);
    /// Jumps to the end, running the callbacks it passes, then completes.
    void Complete();
    /// Stops the tween for good; with `complete` it first jumps to the end as `Complete`.
    void Kill(bool complete = false);
    /// Seeks to `seconds` (without the delay, over all passes) without running the callbacks
    /// in between; the tween then pauses, or plays with `andPlay`. Seeking to the end completes.
    void Goto(float seconds, bool andPlay = false);
    void PlayForward();
    /// Plays toward the start; reaching it pauses the tween there.
    void PlayBackwards();

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    Tween(std::uint32_t index, std::uint32_t generation) : index(index), generation(generation) {}

    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // never issued, so a default handle finds nothing

    friend class TweenManager;
    friend class Sequence;
    friend struct TweenDetail::HandleAccess;
};

}  // namespace Engine

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Engine {

/// The kinds of value a tween can drive.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

/// The value-tweening library: it makes tweens, sequences, shakes and delayed calls, steps
/// them once per frame and offers controls over all of them at once.
///
/// Tweens live in a pool inside the manager and are reached through generation-checked
/// handles (`Tween`, `Sequence`). A tween made now plays from the next `Update` on, never
/// inside the call that made it. Tweens are stepped in the order they were made, so within
/// one frame completions run in creation order; a tween killed during an update stops at once
/// and its slot is reused only after the update. Stepping tweens that are already running
/// allocates nothing.
///
/// Values are read and written through a getter and a setter. A `To` tween reads its start
/// value when it starts (after its delay); a `From` tween reads the current value as its end
/// and writes the given start value at once. Integers are rounded (halves to even);
/// rotations (`glm::quat`) turn along the shorter arc.
///
/// The manager registers a world reset hook on first use: a world reset drops every tween
/// without running callbacks (a reset must not run inside a tween callback). Main thread only.
class TweenManager {
public:
    /// Steps every playing tween by `scaledDelta` game seconds, or by `unscaledDelta` real
    /// seconds for tweens that ignore the time scale. Called once per frame by the frame loop;
    /// a call from inside a tween callback is ignored.
    static void Update(float scaledDelta, float unscaledDelta);

    /// A tween from the value found at its start to `end` over `duration` seconds.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Make(std::move(getter), std::move(setter), end, duration, false);
    }

    /// A tween from `from` to the value found now over `duration` seconds; `from` is written at once.
    template <TweenValue T>
    static Tween From(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T from, float duration) {
        return Make(std::move(getter), std::move(setter), from, duration, true);
    }

    /// An empty sequence, to be filled before the next update.
    static Sequence NewSequence();

    /// Calls `callback` once after `delay` seconds (real seconds when `ignoreTimeScale`). Even a
    /// delay of 0 calls back in a later update, never inside this call.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

    /// Shakes a position around the value found at the start: `vibrato` jumps per second, each
    /// to a point within `strength` on each axis (an axis of strength 0 stays still), turned
    /// from the opposite of the last jump by up to `randomness` degrees (0..180); with
    /// `fadeOut` the jumps shrink toward the end. The shake ends at the value it started from.
    /// The points are drawn from `Engine::Random` when the shake is made, so a seed repeats it.
    static Tween ShakePosition(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                               float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                               bool snapping = false, bool fadeOut = true);
    /// The same for a scale.
    static Tween ShakeScale(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                            float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                            bool fadeOut = true);
    /// The same for a rotation: `strength` is in degrees about x, y and z.
    static Tween ShakeRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                               float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                               bool fadeOut = true);

    // --- Controls over many tweens. They act on top-level tweens (members of sequences follow
    // their sequence) that exist when called, in creation order, and return how many they
    // touched. Callbacks that run meanwhile may create or kill tweens; tweens created then
    // are not touched.
    static int KillAll(bool complete = false);
    static int KillAll(const void* target, bool complete = false);
    static int KillById(std::int64_t id, bool complete = false);
    /// Pauses the tweens that exist now; tweens made later play.
    static int PauseAll();
    static int PauseAll(const void* target);
    static int PauseById(std::int64_t id);
    /// Resumes every paused tween.
    static int PlayAll();
    static int PlayAll(const void* target);
    static int PlayById(std::int64_t id);
    /// Completes the tweens in creation order; completion callbacks may start or stop tweens.
    static int CompleteAll();
    static int CompleteAll(const void* target);
    static int CompleteById(std::int64_t id);

    /// Whether a live top-level tween has this target.
    static bool IsTweening(const void* target);
    /// Live top-level tweens.
    static std::size_t ActiveCount();
    /// Tween records held by the pool, live or free (for leak checks).
    static std::size_t PoolSize();

private:
    static Tween Make(std::function<float()> getter, std::function<void(float)> setter, float value,
                      float duration, bool from);
    static Tween Make(std::function<int()> getter, std::function<void(int)> setter, int value, float duration,
                      bool from);
    static Tween Make(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                      glm::vec2 value, float duration, bool from);
    static Tween Make(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                      glm::vec3 value, float duration, bool from);
    static Tween Make(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                      glm::vec4 value, float duration, bool from);
    static Tween Make(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                      glm::quat value, float duration, bool from);
};

}  // namespace Engine

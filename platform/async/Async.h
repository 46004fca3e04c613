#pragma once

#include <concepts>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/Waits.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"

/// Shorthands for the waits of async tasks, each honouring an optional cancellation token.
/// They are the same awaitables that routines use, so they work in both.
namespace Engine::Async {

enum class Clock { Game, Real };

/// Anything that can say whether it has finished: a tween, a web transfer, a loading job.
template <class T>
concept Completable = requires(const T& operation) {
    { operation.IsDone() } -> std::convertible_to<bool>;
};

/// The next frame's update.
inline WaitForNextFrame NextFrame(CancellationToken token = {}) {
    return WaitForNextFrame{token};
}

/// `seconds` of game time, or of real time with `Clock::Real`; ends in a later frame even for 0.
inline WaitForSeconds Delay(float seconds, Clock clock = Clock::Game, CancellationToken token = {}) {
    WaitForSeconds wait(seconds, token);
    wait.realtime = clock == Clock::Real;
    return wait;
}
inline WaitForSeconds Delay(float seconds, CancellationToken token) {
    return Delay(seconds, Clock::Game, token);
}

/// `frames` frames; 0 or less goes on at once.
inline WaitForFrames DelayFrame(int frames, CancellationToken token = {}) {
    return WaitForFrames(frames, token);
}

/// The end of the frame, after drawing.
inline WaitForEndOfFrame EndOfFrame(CancellationToken token = {}) {
    return WaitForEndOfFrame{token};
}

/// Until `predicate()` answers true: asked at once, then once per update.
template <class Predicate>
Engine::WaitUntil<Predicate> WaitUntil(Predicate predicate, CancellationToken token = {}) {
    return Engine::WaitUntil<Predicate>(std::move(predicate), token);
}

/// While `predicate()` answers true.
template <class Predicate>
Engine::WaitWhile<Predicate> WaitWhile(Predicate predicate, CancellationToken token = {}) {
    return Engine::WaitWhile<Predicate>(std::move(predicate), token);
}

/// Until `operation.IsDone()`; the operation must outlive the await.
template <Completable T>
auto WaitUntilDone(const T& operation, CancellationToken token = {}) {
    return Async::WaitUntil([target = &operation] { return static_cast<bool>(target->IsDone()); }, token);
}

/// Until the object is done or has been destroyed (a killed tween counts as done).
template <Completable T>
auto WaitUntilDone(Ref<T> operation, CancellationToken token = {}) {
    return Async::WaitUntil(
        [target = std::move(operation)] {
            const T* object = target.Get();
            return object == nullptr || static_cast<bool>(object->IsDone());
        },
        token);
}

/// Until the tween has completed or been killed.
inline auto WaitUntilDone(Tween tween, CancellationToken token = {}) {
    return Async::WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); }, token);
}

}  // namespace Engine::Async

namespace Engine {

/// Awaiting a tween waits until it has completed or been killed (`co_await tween;`).
inline auto operator co_await(const Tween& tween) {
    return Async::WaitUntilDone(tween).operator co_await();
}

}  // namespace Engine

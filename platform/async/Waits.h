#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/PendingWait.h"
#include "platform/scene/Time.h"

namespace Engine {

// The waits that routines and tasks can `co_await`. Each is a small description; awaiting it
// makes an awaiter inside the coroutine's frame, so one description can be shared by every
// routine (the framework keeps shared instances) and waiting allocates nothing.
//
// When a wait may end, the scheduler decides: waits of the update phase end in a later
// `Scheduler::Update`, never in the frame they began (even a delay of 0), and end-of-frame
// waits in `Scheduler::EndOfFrame`. Predicates and custom waits are asked once when the await
// begins (an answer that lets the coroutine go on continues it at once) and then once per update.
// A wait given a token ends with `OperationCanceled` at the first step after cancellation,
// or at once when the token is already cancelled.
//
// GCC 12 destroys a temporary that is the direct operand of `co_await` twice. The descriptions
// here are therefore trivially destructible; routines and tasks are moved out of the
// temporary when awaited, so destroying its empty shell twice is harmless; a predicate awaited
// as a temporary must be trivially destructible too, and a custom wait must be a named object.
// Anything else with a destructor that matters must be awaited by name.

namespace detail {

/// The awaiter of every wait description: a condition plus the scheduler's bookkeeping.
template <class Condition>
class WaitAwaiter final : public PendingWait {
public:
    WaitAwaiter(Condition condition, CancellationToken token)
        : PendingWait(token), condition(std::move(condition)) {}

    bool await_ready() {
        if (CancelledAlready())
            return true;
        return condition.Begin();
    }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        handle = coroutine;
        phase = Condition::phase;
        coroutine.promise().OnSuspend(*this);
    }
    void await_resume() const { ThrowIfFailed(); }

private:
    bool Done() override { return condition.Done(); }

    Condition condition;
};

struct NextFrameCondition {
    static constexpr WaitPhase phase = WaitPhase::Update;
    bool Begin() { return false; }
    bool Done() { return true; }
};

struct EndOfFrameCondition {
    static constexpr WaitPhase phase = WaitPhase::EndOfFrame;
    bool Begin() { return false; }
    bool Done() { return true; }
};

struct SecondsCondition {
    static constexpr WaitPhase phase = WaitPhase::Update;
    float seconds;
    bool realtime;
    double deadline = 0.0;

    double Now() const { return realtime ? Time::unscaledTime() : Time::time(); }
    bool Begin() {
        // A negative or undefined delay waits like a delay of 0: until the next frame.
        deadline = Now() + (seconds > 0.0f ? static_cast<double>(seconds) : 0.0);
        return false;
    }
    bool Done() { return Now() >= deadline; }
};

struct FramesCondition {
    static constexpr WaitPhase phase = WaitPhase::Update;
    int count;
    std::int64_t target = 0;

    bool Begin() {
        target = Time::frameCount() + count;
        return count <= 0;
    }
    bool Done() { return Time::frameCount() >= target; }
};

template <class Predicate, bool until>
struct PredicateCondition {
    static constexpr WaitPhase phase = WaitPhase::Update;
    Predicate predicate;

    bool Begin() { return Done(); }
    bool Done() { return static_cast<bool>(predicate()) == until; }
};

}  // namespace detail

/// Resumes in the next frame's update (a plain "yield" of a routine).
struct WaitForNextFrame {
    CancellationToken token;
    auto operator co_await() const { return detail::WaitAwaiter(detail::NextFrameCondition{}, token); }
};

/// Resumes at the end of the frame, after drawing. A wait begun at the end of a frame
/// resumes at the end of the next one.
struct WaitForEndOfFrame {
    CancellationToken token;
    auto operator co_await() const { return detail::WaitAwaiter(detail::EndOfFrameCondition{}, token); }
};

/// Resumes once `seconds` of game time (scaled by the time scale) have passed.
struct WaitForSeconds {
    constexpr explicit WaitForSeconds(float seconds, CancellationToken token = {})
        : seconds(seconds), token(token) {}

    float seconds;
    bool realtime = false;
    CancellationToken token;

    auto operator co_await() const {
        return detail::WaitAwaiter(detail::SecondsCondition{seconds, realtime}, token);
    }
};

/// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime : WaitForSeconds {
    constexpr explicit WaitForSecondsRealtime(float seconds, CancellationToken token = {})
        : WaitForSeconds(seconds, token) {
        realtime = true;
    }
};

/// Resumes after `count` frames have begun; a count of 0 or less goes on at once.
struct WaitForFrames {
    constexpr explicit WaitForFrames(int count, CancellationToken token = {}) : count(count), token(token) {}

    int count;
    CancellationToken token;

    auto operator co_await() const { return detail::WaitAwaiter(detail::FramesCondition{count}, token); }
};

/// Resumes once `predicate()` answers true.
template <class Predicate>
struct WaitUntil {
    explicit WaitUntil(Predicate predicate, CancellationToken token = {})
        : predicate(std::move(predicate)), token(token) {}

    Predicate predicate;
    CancellationToken token;

    auto operator co_await() const& {
        return detail::WaitAwaiter(detail::PredicateCondition<Predicate, true>{predicate}, token);
    }
    auto operator co_await() && {
        static_assert(std::is_trivially_destructible_v<Predicate>,
                      "a predicate with a non-trivial destructor must be awaited through a named wait");
        return detail::WaitAwaiter(detail::PredicateCondition<Predicate, true>{std::move(predicate)}, token);
    }
};

/// Resumes once `predicate()` answers false.
template <class Predicate>
struct WaitWhile {
    explicit WaitWhile(Predicate predicate, CancellationToken token = {})
        : predicate(std::move(predicate)), token(token) {}

    Predicate predicate;
    CancellationToken token;

    auto operator co_await() const& {
        return detail::WaitAwaiter(detail::PredicateCondition<Predicate, false>{predicate}, token);
    }
    auto operator co_await() && {
        static_assert(std::is_trivially_destructible_v<Predicate>,
                      "a predicate with a non-trivial destructor must be awaited through a named wait");
        return detail::WaitAwaiter(detail::PredicateCondition<Predicate, false>{std::move(predicate)}, token);
    }
};

/// The base of waits with their own state: the coroutine stays suspended while
/// `KeepWaiting` answers true. It is asked when the await begins and then once per update.
/// Await a named object that outlives the await (`co_await wait;`).
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

namespace detail {

struct CustomCondition {
    static constexpr WaitPhase phase = WaitPhase::Update;
    CustomWait* wait;

    bool Begin() { return !wait->KeepWaiting(); }
    bool Done() { return !wait->KeepWaiting(); }
};

}  // namespace detail

inline auto operator co_await(CustomWait& wait) {
    return detail::WaitAwaiter(detail::CustomCondition{&wait}, CancellationToken());
}
// A temporary custom wait would be destroyed twice (see above): await it by name.
void operator co_await(CustomWait&& wait) = delete;

static_assert(std::is_trivially_destructible_v<WaitForNextFrame> &&
              std::is_trivially_destructible_v<WaitForEndOfFrame> &&
              std::is_trivially_destructible_v<WaitForSecondsRealtime> &&
              std::is_trivially_destructible_v<WaitForFrames>);

}  // namespace Engine

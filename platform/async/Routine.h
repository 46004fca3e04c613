#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/async/PendingWait.h"

namespace Engine {

/// A frame-stepped routine: a coroutine that runs on the scheduler and waits with `co_await`
/// for the next frame, for seconds of game or real time, for the end of the frame, for a
/// number of frames, for a predicate, for a custom wait, for a task, or for a nested routine.
///
/// A routine does nothing until it is given to `Scheduler::Start` (or `TaskHandle::Start`),
/// which runs its first step at once, or until another routine awaits it, which runs it as
/// part of that routine to its end. Routines take their parameters by value and are never
/// capturing lambdas: the frame outlives the caller's stack.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        static constexpr bool isRoutine = true;

        std::coroutine_handle<> parent;  // the routine that awaits this one, if nested
        std::exception_ptr error;
        std::uint32_t slot = detail::noRoutine;  // the scheduler slot of the outermost routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept {
                auto next = self.promise().parent;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }

        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        void OnSuspend(detail::PendingWait& wait) {
            wait.routine = slot;
            detail::Register(wait);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle)
                handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle); }

    /// Runs this routine inside the awaiting routine, from its first step to its end; an
    /// exception that escapes it goes on in the awaiting routine.
    class NestedAwaiter;
    NestedAwaiter operator co_await() &&;

    /// Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

class Routine::NestedAwaiter {
public:
    explicit NestedAwaiter(Routine child) : child(std::move(child)) {}

    bool await_ready() const noexcept { return !child.handle; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) {
        static_assert(Promise::isRoutine, "only a routine can await a routine");
        auto& promise = child.handle.promise();
        promise.slot = parent.promise().slot;
        promise.parent = parent;
        return child.handle;
    }
    void await_resume() {
        if (child.handle && child.handle.promise().error)
            std::rethrow_exception(child.handle.promise().error);
    }

private:
    Routine child;
};

inline Routine::NestedAwaiter Routine::operator co_await() && {
    return NestedAwaiter(std::move(*this));
}

/// A weak handle to a started routine: generation-checked, so it stays safe to use after the
/// routine has ended, and a new routine in the same slot is not mistaken for it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Ends the routine for good and destroys its frame. When called from inside the routine's
    /// own step, the routine ends at its next wait instead. Does nothing once it has ended.
    void Stop() const;
    /// True until the routine has ended, was stopped, or its owner has gone or may no longer
    /// run routines (which stops it for good).
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return a.slot == b.slot && a.generation == b.generation;
    }

private:
    friend class Scheduler;
    friend class TaskHandle;
    RoutineHandle(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

    std::uint32_t slot = detail::noRoutine;
    std::uint32_t generation = 0;
};

}  // namespace Engine

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/PendingWait.h"

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

// Every task frame is listed here, so that a world reset can destroy the frames of tasks that
// are still waiting, and so that a task object can tell that its frame has gone.
std::uint32_t AddTaskFrame(std::coroutine_handle<> frame, std::uint32_t& generation);
void RemoveTaskFrame(std::uint32_t entry);
bool IsTaskFrameAlive(std::uint32_t entry, std::uint32_t generation);
/// Logs an exception that nobody will observe; cancellations stay silent.
void ReportUnobserved(const std::exception_ptr& error, const char* where);

class TaskPromiseBase {
public:
    static constexpr bool isRoutine = false;

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { RemoveTaskFrame(entry); }

    // A task runs at once, up to its first wait, inside the call that makes it.
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            auto& promise = self.promise();
            promise.done = true;
            if (promise.continuation)
                return std::exchange(promise.continuation, {});
            if (!promise.attached) {
                // Nobody holds the task any more: nobody will ever read its outcome.
                ReportUnobserved(promise.error, "task");
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { error = std::current_exception(); }

    void OnSuspend(PendingWait& wait) {
        wait.routine = noRoutine;
        Register(wait);
    }

    std::coroutine_handle<> continuation;  // the task awaiting this one
    std::exception_ptr error;
    std::uint32_t entry = 0;
    std::uint32_t generation = 0;
    bool done = false;
    bool attached = true;   // a task object still refers to this frame
    bool observed = false;  // the outcome was read
};

template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    template <class U>
    void return_value(U&& value) {
        result.emplace(std::forward<U>(value));
    }
    std::optional<T> result;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    void return_void() {}
};

bool IsCanceled(const std::exception_ptr& error);

}  // namespace detail

/// An async task: a coroutine on the scheduler's frame loop that yields a `T` (or nothing).
///
/// A task starts at once and runs inside the call that makes it up to its first wait. It can
/// `co_await` the waits of `Waits.h` (with cancellation tokens), other tasks, and anything
/// awaitable; tasks and routines can `co_await` it, receiving its result or its exception.
/// Awaiting a task that has already completed goes on at once. One task at a time may await a
/// given task (any number of routines may).
///
/// Dropping the task object, or calling `Forget`, lets the task run on by itself; an exception
/// it ends with is then logged through `Log::Exception` (a cancellation is not). An exception
/// of a completed task that was never read is logged when the task object goes. A world
/// reset destroys the frames of tasks that are still waiting; their objects then read as
/// cancelled. Tasks take their parameters by value and are never capturing lambdas.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() {
            auto self = std::coroutine_handle<promise_type>::from_promise(*this);
            this->entry = detail::AddTaskFrame(self, this->generation);
            return Task(self);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept
        : handle(std::exchange(other.handle, {})), entry(other.entry), generation(other.generation) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, {});
            entry = other.entry;
            generation = other.generation;
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    /// A task that has already succeeded with `value`.
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    static Task FromResult(U value) {
        co_return value;
    }
    /// A task that has already succeeded.
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    static Task CompletedTask() {
        co_return;
    }

    /// True when this object refers to a task (running or completed).
    bool IsValid() const { return static_cast<bool>(handle); }
    /// True once the task has completed in any way (or its frame was destroyed by a reset).
    bool IsDone() const { return !Alive() || handle.promise().done; }

    TaskStatus Status() const {
        if (!Alive())
            return TaskStatus::Canceled;
        auto& promise = handle.promise();
        if (!promise.done)
            return TaskStatus::Pending;
        if (!promise.error)
            return TaskStatus::Succeeded;
        return detail::IsCanceled(promise.error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    }

    /// Lets the task run on by itself; its failure, if any, goes to the log.
    void Forget() { Release(); }

    /// The result of a completed task; rethrows its exception. Throws `OperationCanceled`
    /// when its frame was destroyed by a reset.
    decltype(auto) GetResult() & { return Take<false>(); }
    decltype(auto) GetResult() && { return Take<true>(); }

    auto operator co_await() & { return Awaiter<false>(this); }
    auto operator co_await() && { return Awaiter<true>(std::move(*this)); }

private:
    explicit Task(Handle handle)
        : handle(handle), entry(handle.promise().entry), generation(handle.promise().generation) {}

    bool Alive() const { return handle && detail::IsTaskFrameAlive(entry, generation); }

    void Release() {
        if (Alive()) {
            auto& promise = handle.promise();
            if (promise.done) {
                if (!promise.observed)
                    detail::ReportUnobserved(promise.error, "task");
                handle.destroy();
            } else {
                promise.continuation = {};
                promise.attached = false;
            }
        }
        handle = {};
    }

    template <bool move>
    decltype(auto) Take() {
        if (!Alive())
            throw OperationCanceled();
        auto& promise = handle.promise();
        promise.observed = true;
        if (promise.error)
            std::rethrow_exception(promise.error);
        if constexpr (std::is_void_v<T>)
            return;
        else if constexpr (move)
            return T(std::move(*promise.result));
        else
            return T(*promise.result);
    }

    // Awaited by a task, the awaiting task becomes the continuation and resumes the moment this
    // one completes. Awaited by a routine, the routine polls for completion at every update, so
    // that its owner is checked before it goes on.
    template <bool owns>
    class Awaiter : public detail::PendingWait {
    public:
        explicit Awaiter(Task* task) requires(!owns) : task(task) {}
        explicit Awaiter(Task&& owned) requires(owns) : owned(std::move(owned)), task(&this->owned) {}

        bool await_ready() const { return task->IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting) {
            if constexpr (Promise::isRoutine) {
                handle = awaiting;
                phase = detail::WaitPhase::Update;
                awaiting.promise().OnSuspend(*this);
            } else {
                auto& promise = task->handle.promise();
                if (promise.continuation)
                    throw std::logic_error("a task is already awaited by another task");
                continuation = awaiting;
                promise.continuation = awaiting;
            }
        }
        ~Awaiter() override {
            // The awaiting frame is going away before the task completed: unhook it, so that
            // completion does not resume a destroyed frame.
            if (continuation && task->Alive() && task->handle.promise().continuation == continuation)
                task->handle.promise().continuation = {};
        }
        decltype(auto) await_resume() { return task->template Take<owns>(); }

    private:
        bool Done() override { return task->IsDone(); }

        Task owned;
        Task* task;
        std::coroutine_handle<> continuation;
    };

    Handle handle;
    std::uint32_t entry = 0;
    std::uint32_t generation = 0;
};

}  // namespace Engine

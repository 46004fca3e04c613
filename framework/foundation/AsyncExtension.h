#pragma once

#include <chrono>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/scene/Delegate.h"

namespace Korvo {

/// Wrappers that report the start and the end of an async task to class-level hooks, a
/// plain pair and a timed pair that also says how long the task took: a diagnostic aid.
///
/// The start hook runs inside the wrapping call. The wrapper completes with the task's
/// result, once the finish hook has run; a task that fails makes the wrapper fail with the
/// same error and raises no finish hook, and an error raised by a finish hook becomes the
/// wrapper's failure. Hooks are called in the order added; removing takes out the most
/// recently added equal hook. A world reset drops every hook.
class AsyncExtension {
public:
    using LogHook = Engine::Delegate<void(const std::string& message)>;
    using TimeLogHook =
        Engine::Delegate<void(const std::string& message, std::chrono::duration<double> span)>;

    static void AddOnStartLog(LogHook hook) { Add(Hooks().onStart, std::move(hook)); }
    static void RemoveOnStartLog(const LogHook& hook) { RemoveLast(Hooks().onStart, hook); }
    static void AddOnFinishLog(LogHook hook) { Add(Hooks().onFinish, std::move(hook)); }
    static void RemoveOnFinishLog(const LogHook& hook) { RemoveLast(Hooks().onFinish, hook); }
    static void AddOnStartTimeLog(LogHook hook) { Add(Hooks().onStartTime, std::move(hook)); }
    static void RemoveOnStartTimeLog(const LogHook& hook) { RemoveLast(Hooks().onStartTime, hook); }
    static void AddOnFinishTimeLog(TimeLogHook hook) { Add(Hooks().onFinishTime, std::move(hook)); }
    static void RemoveOnFinishTimeLog(const TimeLogHook& hook) { RemoveLast(Hooks().onFinishTime, hook); }

    /// A task that completes like `task`, reporting to `OnStartLog` and `OnFinishLog`.
    template <class T>
    static Engine::Task<T> WithLog(Engine::Task<T> task, std::string message) {
        Raise(Hooks().onStart, message);
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            Raise(Hooks().onFinish, message);
        } else {
            T result = co_await std::move(task);
            Raise(Hooks().onFinish, message);
            co_return result;
        }
    }

    /// The same with `OnStartTimeLog` and `OnFinishTimeLog`, which also hears the time from the
    /// wrapping call to the end by the device's clock.
    template <class T>
    static Engine::Task<T> WithTimeLog(Engine::Task<T> task, std::string message) {
        double started = Now();
        Raise(Hooks().onStartTime, message);
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            RaiseFinishTime(message, started);
        } else {
            T result = co_await std::move(task);
            RaiseFinishTime(message, started);
            co_return result;
        }
    }

private:
    struct HookLists {
        std::vector<LogHook> onStart;
        std::vector<LogHook> onFinish;
        std::vector<LogHook> onStartTime;
        std::vector<TimeLogHook> onFinishTime;
    };

    static HookLists& Hooks();
    static double Now();
    static void Raise(const std::vector<LogHook>& hooks, const std::string& message);
    static void RaiseFinishTime(const std::string& message, double started);

    template <class H>
    static void Add(std::vector<H>& hooks, H hook) {
        hooks.push_back(std::move(hook));
    }
    template <class H>
    static void RemoveLast(std::vector<H>& hooks, const H& hook) {
        for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
            if (*it == hook) {
                hooks.erase(std::next(it).base());
                return;
            }
        }
    }
};

}  // namespace Korvo

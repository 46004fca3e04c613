#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>

#include "platform/async/Waits.h"
#include "platform/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Korvo {

/// Shared wait instructions and a few custom waits for frame-stepped routines.
///
/// The shared instances are made once and awaited by every routine instead of a new wait
/// per await (`co_await RoutineUtil::waitForMilliseconds100;`).
class RoutineUtil {
public:
    /// Until the end of the current frame, after it has been drawn.
    static constexpr Engine::WaitForEndOfFrame waitForEndOfFrame{};
    /// 0.05, 0.1 and 0.5 s of game time (scaled by the time scale).
    static constexpr Engine::WaitForSeconds waitForMilliseconds50{0.05f};
    static constexpr Engine::WaitForSeconds waitForMilliseconds100{0.1f};
    static constexpr Engine::WaitForSeconds waitForMilliseconds500{0.5f};
    /// 0.05, 0.1 and 0.5 s of real time.
    static constexpr Engine::WaitForSecondsRealtime waitForMilliseconds50RT{0.05f};
    static constexpr Engine::WaitForSecondsRealtime waitForMilliseconds100RT{0.1f};
    static constexpr Engine::WaitForSecondsRealtime waitForMilliseconds500RT{0.5f};

    /// Calls `handle` once per frame with the progress from 0 up to exactly 1 in the frame in
    /// which the wait ends; the progress advances by game-time deltas. With a duration of 0 or
    /// less it passes 1 once and ends.
    class ExecuteForSeconds : public Engine::CustomWait {
    public:
        using Handler = std::function<void(float progress)>;

        ExecuteForSeconds(float duration, Handler handle);

        bool KeepWaiting() override;

        void Reset();
        void Reset(float duration);
        void Reset(Handler handle);
        void Reset(float duration, Handler handle);

        Handler handle;
        float elapsed = 0.0f;
        float duration = 0.0f;
    };

    /// Waits while a layer of an animator stays in the state it showed at construction and
    /// that state has not played to its end (normalized time below 1). A destroyed animator
    /// ends the wait.
    class WaitForAnimator : public Engine::CustomWait {
    public:
        WaitForAnimator(Engine::Animator& animator, std::int32_t layerNo);
        bool KeepWaiting() override;

        Engine::Ref<Engine::Animator> animator;
        std::int32_t lastStateHash = 0;
        std::int32_t layerNo = 0;
    };

    /// Waits while the predicate answers true. With argument types, each supplier is called
    /// in order and the predicate is called with their results.
    template <class... Args>
    class WaitForFunc : public Engine::CustomWait {
        static_assert(sizeof...(Args) <= 3, "a predicate takes at most three arguments");

    public:
        explicit WaitForFunc(std::function<bool(Args...)> keepWaitingFunc, std::function<Args()>... suppliers)
            : keepWaitingFunc(std::move(keepWaitingFunc)), suppliers(std::move(suppliers)...) {}

        bool KeepWaiting() override {
            // A braced list runs the suppliers in order, first to last.
            auto arguments =
                std::apply([](auto&... supply) { return std::tuple<Args...>{supply()...}; }, suppliers);
            return std::apply(keepWaitingFunc, std::move(arguments));
        }

        std::function<bool(Args...)> keepWaitingFunc;
        std::tuple<std::function<Args()>...> suppliers;
    };

    /// Waits while `target` is missing (empty or destroyed).
    class WaitForNotNull : public Engine::CustomWait {
    public:
        explicit WaitForNotNull(Engine::Ref<Engine::Object> target) : target(target) {}
        bool KeepWaiting() override { return !target; }

        Engine::Ref<Engine::Object> target;
    };

    /// Waits while `target` is still present.
    class WaitForNull : public Engine::CustomWait {
    public:
        explicit WaitForNull(Engine::Ref<Engine::Object> target) : target(target) {}
        bool KeepWaiting() override { return static_cast<bool>(target); }

        Engine::Ref<Engine::Object> target;
    };
};

}  // namespace Korvo

#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// The one mechanism that returns the process to a fresh state: every static service
/// (singletons, tables, pools, the scheduler, the tween list, the preference store) adds
/// a reset hook when it first comes to life, and `Reset` runs them newest first.
/// Tests build a fresh world and tear it down through it.
class World {
public:
    static void AddResetHook(std::function<void()> hook);
    static void Reset();
};

/// The static state of one service for the life of a world: made on first use, when its
/// reset hook is added, and dropped by `World::Reset`, so that the next use makes it afresh.
/// `T` is the service's own type (a struct of its unnamed namespace), so that every service
/// has a slot of its own. A service whose reset must do more than drop its state (unhook
/// from the frame loop, close a store) keeps its own hook.
template <class T>
class WorldState {
public:
    WorldState() = delete;

    /// The state, made on first use.
    static T& Get() {
        std::unique_ptr<T>& held = Held();
        if (!held) {
            held = std::make_unique<T>();
            World::AddResetHook([] { Held().reset(); });
        }
        return *held;
    }

    /// The state when it has been made, else null; makes nothing.
    static T* Find() { return Held().get(); }

private:
    static std::unique_ptr<T>& Held() {
        static std::unique_ptr<T> held;
        return held;
    }
};

}  // namespace Engine

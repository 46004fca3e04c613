#pragma once

#include <functional>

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

}  // namespace Engine

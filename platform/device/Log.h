#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// The log with its notices. Lines go to standard error and to every listener; listeners
/// are called on the thread that logged, so a listener that keeps state takes its own lock.
class Log {
public:
    enum class Level { Info, Warning, Error, Exception };

    using Listener = std::function<void(Level level, std::string_view message, std::string_view stack)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// A caught exception; `where` says which callback it escaped from.
    static void Exception(std::string_view what, std::string_view where = {});

    static void Write(Level level, std::string_view message, std::string_view stack = {});

    /// Adds a listener; the returned id removes it again.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t id);

    /// Lines below this level are not written to standard error (listeners still get them).
    static void SetEchoLevel(Level level);
    /// Drops every listener; part of tearing a world down.
    static void ResetForTests();
};

}  // namespace Engine

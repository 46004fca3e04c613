/*
 * Passes each message to standard error and to the registered listeners, with `Write` as the one
 * path that all the level functions take. The listeners and the echo level sit in one state behind
 * a mutex, which is held only to read or change them, never while a listener runs.
 */
#include "platform/device/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct Listeners {
    std::mutex lock;
    std::vector<std::pair<std::uint64_t, Log::Listener>> entries;
    std::uint64_t next = 1;
    Log::Level echo = Log::Level::Info;
};

// Built on first use, so code that logs during static initialisation finds it ready.
Listeners& State() {
    static Listeners state;
    return state;
}

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "";
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        case Log::Level::Exception:
            return "exception: ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(Level::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(Level::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(Level::Error, message);
}

// Folds the place into the message: "boom" with "Update" becomes "boom (in Update)". The `stack`
// that listeners get stays empty.
void Log::Exception(std::string_view what, std::string_view where) {
    std::string text(what);
    if (!where.empty())
        text += std::string(" (in ") + std::string(where) + ")";
    Write(Level::Exception, text);
}

void Log::Write(Level level, std::string_view message, std::string_view stack) {
    auto& state = State();
    std::vector<Listener> copies;
    Level echo;
    {
        // Copies under the lock and calls after it is released: the mutex is not recursive, so a
        // listener that logs, or adds or removes one, would otherwise block itself. A listener
        // removed meanwhile may still get this one message.
        std::lock_guard guard(state.lock);
        echo = state.echo;
        copies.reserve(state.entries.size());
        for (auto& entry : state.entries)
            copies.push_back(entry.second);
    }
    // Relies on the order of the `Level` values. The explicit length is needed because a
    // `string_view` need not end in a NUL.
    if (level >= echo)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    for (auto& listener : copies)
        listener(level, message, stack);
}

std::uint64_t Log::AddListener(Listener listener) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    // Ids count up from 1 and are not given out twice, so removing with an old id cannot hit a
    // newer listener.
    std::uint64_t id = state.next++;
    state.entries.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(std::uint64_t id) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    std::erase_if(state.entries, [id](auto& entry) { return entry.first == id; });
}

void Log::SetEchoLevel(Level level) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    state.echo = level;
}

void Log::ResetForTests() {
    auto& state = State();
    std::lock_guard guard(state.lock);
    // Leaves the id counter and the echo level as they are.
    state.entries.clear();
}

}  // namespace Engine

/*
 * Checks an address against a short list of schemes, then hands it to the launcher function or,
 * when none is set, to a spawned xdg-open. Calls share one static state: the launcher, the
 * addresses passed on and the children not yet reaped. Open and the world reset reap without
 * waiting; WaitForLaunchers blocks.
 */
#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/device/Log.h"
#include "platform/scene/World.h"

extern char** environ;

namespace Engine {
namespace {

struct State {
    std::function<bool(const std::string&)> launcher;
    std::vector<std::string> opened;
    std::vector<pid_t> running;
    bool hooked = false;
};

void ReapFinished(State& state) {
    // waitpid gives 0 while the child runs, its pid once it has ended and -1 on error; the last
    // two both drop the entry.
    std::erase_if(state.running, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

State& TheState() {
    static State state;
    if (!state.hooked) {
        state.hooked = true;
        World::AddResetHook([] {
            // Openers still running are left to finish; they are reaped with the process.
            auto& old = TheState();
            ReapFinished(old);
            old.launcher = nullptr;
            old.opened.clear();
            // Makes the next TheState call register the hook again. It must still be true during
            // the call above, which would otherwise register one mid-reset.
            old.hooked = false;
        });
    }
    return state;
}

std::string LowerScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        // The first character must be a letter: "1a:" yields an empty scheme, while "HTTP:" yields
        // "http".
        if (!letter && (!other || &c == &scheme[0]))
            return {};
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return scheme;
}

bool SpawnOpener(State& state, const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value; 0 means only that the child was started.
    int error = ::posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning(std::string("UrlOpener: cannot start xdg-open: ") + std::strerror(error));
        return false;
    }
    state.running.push_back(pid);
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](char c) {
            auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7F;
        }))
        return false;
    std::string scheme = LowerScheme(url);
    std::string_view rest = url.substr(std::min(url.size(), scheme.size() + 1));
    if (scheme == "http" || scheme == "https")
        return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
    // A store page ("market://details?id=...") goes to whatever handles that scheme here.
    if (scheme == "market")
        return rest.size() > 2 && rest.starts_with("//");
    return scheme == "mailto" && !rest.empty();
}

bool UrlOpener::Open(std::string_view url) {
    auto& state = TheState();
    ReapFinished(state);
    if (!IsAllowed(url)) {
        Log::Warning("UrlOpener: refusing to open the address " + std::string(url));
        return false;
    }
    std::string address(url);
    // Recorded before the launch, so the address stays listed even when the launch then fails.
    state.opened.push_back(address);
    return state.launcher ? state.launcher(address) : SpawnOpener(state, address);
}

void UrlOpener::SetLauncher(std::function<bool(const std::string& url)> launcher) {
    TheState().launcher = std::move(launcher);
}

// Refers to the live list: later opens extend it and a world reset empties it.
const std::vector<std::string>& UrlOpener::Opened() {
    return TheState().opened;
}

void UrlOpener::WaitForLaunchers() {
    auto& state = TheState();
    for (pid_t pid : state.running)
        ::waitpid(pid, nullptr, 0);
    state.running.clear();
}

}  // namespace Engine

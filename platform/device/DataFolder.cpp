/*
 * Works out the data folder once, creates it and remembers the answer until the host changes its
 * choice. `File` goes through `Path`, so asking for a file name also creates the folder. The
 * environment is read at that first resolution, and later changes to its variables have no effect
 * until `SetOverride` clears the remembered path.
 */
#include "platform/device/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/device/Log.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

constexpr const char* kFolderName = "tallyplunk";

struct State {
    std::filesystem::path override;
    std::optional<std::filesystem::path> resolved;
};

State& TheState() {
    return WorldState<State>::Get();
}

// A variable counts only when set to an absolute path; the base directory rules treat a
// relative one as unset.
std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}

// Tries `HOME`, then the user's entry in the password database, then the temporary folder, so that
// a process started with a bare environment still gets a path.
std::filesystem::path HomeFolder() {
    if (auto home = AbsoluteVariable("HOME"))
        return *home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    if (auto dataHome = AbsoluteVariable("XDG_DATA_HOME"))
        return *dataHome / kFolderName;
    return HomeFolder() / ".local" / "share" / kFolderName;
}

const std::filesystem::path& DataFolder::Path() {
    auto& state = TheState();
    if (!state.resolved) {
        // Stored before the folder is made, so a failed creation is neither retried nor logged
        // again on the next call.
        state.resolved = state.override.empty() ? DefaultPath() : state.override;
        std::error_code error;
        std::filesystem::create_directories(*state.resolved, error);
        if (error)
            Log::Error("DataFolder: cannot create " + state.resolved->string() + ": " + error.message());
    }
    return *state.resolved;
}

std::filesystem::path DataFolder::File(std::string_view name) {
    return Path() / std::filesystem::path(name);
}

void DataFolder::SetOverride(const std::filesystem::path& folder) {
    auto& state = TheState();
    state.override = folder;
    // Forces the next `Path` to resolve and create anew. It also ends the life of the path that
    // earlier calls returned by reference, so callers must not hold on to it.
    state.resolved.reset();
}

}  // namespace Engine

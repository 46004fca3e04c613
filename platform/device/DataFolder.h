#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// The user's writable data folder, where the preference store, downloaded caches and the
/// game's own files live: `$XDG_DATA_HOME/tallyplunk`, else `~/.local/share/tallyplunk`, unless
/// the host names another (the headless driver's `--data DIR`).
class DataFolder {
public:
    /// The folder, created (with its parents) on first use after each change. A folder that
    /// cannot be created is logged once and still returned, so that the writes into it fail
    /// where their callers can handle it.
    static const std::filesystem::path& Path();
    /// `Path() / name`.
    static std::filesystem::path File(std::string_view name);
    /// The host's choice of folder; an empty path returns to the user's default.
    static void SetOverride(const std::filesystem::path& folder);
    /// The folder the environment names, without the override and without creating it.
    static std::filesystem::path DefaultPath();
};

}  // namespace Engine

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tools {

/// Loads every data file of the resource folder the way the game does, so that an unknown
/// type, field, entity reference, clip or other asset is found even in a template that no
/// screen shows: settings and tables through their registered asset types, templates by
/// making a copy under an inactive holder (their fields are all set, nothing wakes).
/// Call it with a running game on the active scene, which registers every type.
class LoadEverything {
public:
    /// The resource paths ("UI/Button") of the templates and of the typed assets, sorted;
    /// scenes, which the gallery loads whole, and untyped tables are left out.
    static std::vector<std::string> Templates(const std::filesystem::path& root);
    static std::vector<std::string> Assets(const std::filesystem::path& root);

    /// Loads them all; one line per file that fails or logs an error, "path: what".
    static std::vector<std::string> Run();
};

}  // namespace Tools

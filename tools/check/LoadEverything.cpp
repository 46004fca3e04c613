/*
 * Walks the resource folder, sorts its JSON files into templates, typed assets and the rest by the
 * keys at their root, and test-loads the first two kinds. One scan serves both the listing calls
 * and the loading run, so they agree on names and order. During a run a log listener and an
 * exception handler write into one failure list under a mutex, so a file counts as failed whether
 * its load throws, gives null or just logs an error.
 */
#include "tools/check/LoadEverything.h"

#include <algorithm>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace Tools {
namespace {

enum class Kind { Template, Asset, Other };

struct DataFile {
    std::string path;
    Kind kind = Kind::Other;
    std::string type;
};

// A template's root is a node (it has a name); an asset's root names its type.
std::vector<DataFile> DataFiles(const std::filesystem::path& root) {
    std::vector<DataFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        // The resource path has no extension and uses forward slashes on every platform, which the
        // prefix test below relies on: UI/Button.json becomes "UI/Button".
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        if (path.starts_with("Scenes/") || path.starts_with("Art/"))
            continue;
        std::ifstream in(entry.path());
        // With exceptions off, text that is not JSON gives a discarded value; that is no object,
        // so the file stays Other.
        const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        DataFile file{std::move(path), Kind::Other, {}};
        // The type is tested first, so a file with both a string type and a name is an asset.
        if (data.is_object() && data.contains("type") && data["type"].is_string()) {
            file.kind = Kind::Asset;
            file.type = data["type"].get<std::string>();
        } else if (data.is_object() && data.contains("name")) {
            file.kind = Kind::Template;
        }
        files.push_back(std::move(file));
    }
    // Directory iteration has no fixed order; sorting keeps the lists and the failure report the
    // same from run to run.
    std::sort(files.begin(), files.end(),
              [](const DataFile& a, const DataFile& b) { return a.path < b.path; });
    return files;
}

std::vector<std::string> PathsOf(const std::filesystem::path& root, Kind kind) {
    std::vector<std::string> paths;
    for (const DataFile& file : DataFiles(root))
        if (file.kind == kind)
            paths.push_back(file.path);
    return paths;
}

}  // namespace

std::vector<std::string> LoadEverything::Templates(const std::filesystem::path& root) {
    return PathsOf(root, Kind::Template);
}

std::vector<std::string> LoadEverything::Assets(const std::filesystem::path& root) {
    return PathsOf(root, Kind::Asset);
}

std::vector<std::string> LoadEverything::Run() {
    std::vector<std::string> failures;
    std::mutex lock;
    std::string current;
    const auto listener =
        Engine::Log::AddListener([&](Engine::Log::Level level, std::string_view message, std::string_view) {
            if (level < Engine::Log::Level::Error)
                return;
            std::lock_guard guard(lock);
            failures.push_back(current + ": " + std::string(message));
        });
    // The lock is let go before load runs: the listener takes the same non-recursive mutex, so an
    // error logged while it was held would deadlock.
    auto attempt = [&](const std::string& path, auto&& load) {
        {
            std::lock_guard guard(lock);
            current = path;
        }
        try {
            load();
        } catch (const std::exception& error) {
            std::lock_guard guard(lock);
            failures.push_back(path + ": " + error.what());
        }
    };

    for (const DataFile& file : DataFiles(Engine::Resources::Root())) {
        if (file.kind == Kind::Asset) {
            attempt(file.path, [&] {
                const Engine::AssetType* type = Engine::AssetType::Find(file.type);
                if (type == nullptr)
                    throw Engine::DataError("unknown asset type " + file.type);
                if (Engine::Resources::LoadAsset(type->index, file.path) == nullptr)
                    throw Engine::DataError("does not load as " + file.type);
            });
        } else if (file.kind == Kind::Template) {
            // An inactive holder: every field of the copy is set, and nothing in it wakes.
            Engine::Entity& holder = Engine::Entity::Create("Load check");
            holder.SetActive(false);
            attempt(file.path, [&] { Engine::Template::Load(file.path).Instantiate(&holder); });
            // Reached after a failed load too, since attempt catches the exception; errors logged
            // here still carry this file's path.
            Engine::SceneManager::DestroyImmediate(holder);
        }
    }
    // The listener refers to locals of this function, so it must go before they do.
    Engine::Log::RemoveListener(listener);
    return failures;
}

}  // namespace Tools

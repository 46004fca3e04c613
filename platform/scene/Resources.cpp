/*
 * Finds the resource folder, reads files below it and turns JSON documents into typed assets.
 * Asset types are registered in one process-wide table, while the root, the cache and the custom
 * loaders live in another. A load looks in the cache first, then locates and parses the file,
 * picks the type, creates the asset, fills it through its field table and caches it. The cache
 * owns the assets and callers get raw pointers, which hold until Clear, SetRoot or a Remember
 * under the same key.
 */
#include "platform/scene/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/scene/JsonView.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The vector owns the types and both maps point into it. Each type has its own heap allocation, so
// those pointers stay valid when the vector grows.
struct AssetTypes {
    std::vector<std::unique_ptr<AssetType>> types;
    std::map<std::string, const AssetType*, std::less<>> byName;
    std::map<std::type_index, const AssetType*> byIndex;
};

// Built on first use, so types registered during static initialisation in other source files find
// a ready table whatever order those files start in.
AssetTypes& Types() {
    static AssetTypes types;
    return types;
}

struct Store {
    std::optional<fs::path> root;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::type_index, Resources::Loader> loaders;
};

Store& State() {
    static Store store;
    return store;
}

// One of the three markers is enough. The error_code overloads turn an unreadable folder into
// false instead of an exception.
bool LooksLikeResources(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "Scenes", error) ||
           fs::is_regular_file(folder / "PanelTemplates.json", error) ||
           fs::is_directory(folder / "Art", error);
}

fs::path FindRoot() {
    if (const char* configured = std::getenv("TALLYPLUNK_RESOURCES");
        configured != nullptr && *configured != 0)
        return fs::path(configured);
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Walks up from the program's folder: for /opt/game/bin/run it tries
        // /opt/game/bin/Resources, /opt/game/Resources, /opt/Resources and /Resources. The parent
        // of "/" is "/" again, so without the root check below the loop would not end.
        for (fs::path at = executable.parent_path(); !at.empty(); at = at.parent_path()) {
            if (LooksLikeResources(at / "Resources"))
                return at / "Resources";
            if (at == at.root_path())
                break;
        }
    }
#ifdef TALLYPLUNK_SOURCE_DIR
    return fs::path(TALLYPLUNK_SOURCE_DIR) / "Resources";
#else
    return fs::path("Resources");
#endif
}

// Assets have no entities to point at; their references are to other resources.
class AssetContext final : public LoadContext {
public:
    explicit AssetContext(std::string where) : where(std::move(where)) {}
    std::string Where() const override { return where; }
    Entity* FindEntity(std::string_view) const override { return nullptr; }
    // An asset has no later moment to wait for, so the reference is resolved during the load
    // itself.
    void Defer(std::function<void()> resolve) override { resolve(); }

private:
    std::string where;
};

}  // namespace

const AssetType& AssetType::Add(AssetType type) {
    auto& table = Types();
    auto made = std::make_unique<AssetType>(std::move(type));
    const AssetType* pointer = made.get();
    // emplace keeps an existing entry, so when a name or type is registered twice, lookups go on
    // finding the first one.
    table.byName.emplace(pointer->name, pointer);
    table.byIndex.emplace(pointer->index, pointer);
    table.types.push_back(std::move(made));
    return *pointer;
}

const AssetType* AssetType::Find(std::string_view name) {
    auto& table = Types();
    auto it = table.byName.find(name);
    return it == table.byName.end() ? nullptr : it->second;
}

const AssetType* AssetType::Find(std::type_index index) {
    auto& table = Types();
    auto it = table.byIndex.find(index);
    return it == table.byIndex.end() ? nullptr : it->second;
}

const fs::path& Resources::Root() {
    auto& state = State();
    if (!state.root)
        state.root = FindRoot();
    return *state.root;
}

void Resources::SetRoot(fs::path root) {
    State().root = std::move(root);
    // Cached assets came from the old root and are keyed by path alone, so they would otherwise
    // hide the files of the new one.
    Clear();
}

std::optional<fs::path> Resources::Locate(std::string_view path, std::string_view extension) {
    // Joining an absolute path would replace the root instead of extending it. The ".." test is a
    // plain substring match, so a name such as "a..b" is refused too.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/')
        return std::nullopt;
    fs::path file = Root() / (std::string(path) + std::string(extension));
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    return Locate(path, extension).has_value();
}

std::string Resources::ReadText(std::string_view path, std::string_view extension) {
    auto file = Locate(path, extension);
    if (!file)
        throw DataError("no resource \"" + std::string(path) + std::string(extension) + "\" in " +
                        Root().string());
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The copy goes through the stream buffer, so this state chiefly tells whether the file could
    // be opened.
    if (!in.good() && !in.eof())
        throw DataError("cannot read " + file->string());
    return text.str();
}

Asset* Resources::LoadAsset(std::type_index type, std::string_view path) {
    auto& state = State();
    if (auto it = state.assets.find(path); it != state.assets.end())
        return it->second.get();
    if (!Exists(path))
        return nullptr;
    std::string where = std::string(path) + ".json";
    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(ReadText(path));
    } catch (const nlohmann::json::exception& error) {
        throw DataError(where + ": " + error.what());
    }
    JsonView root(&document);
    const AssetType* assetType = nullptr;
    // A type named in the file wins over the one asked for, which serves only when the file names
    // none. The template Load then casts the result, so a mismatch gives null there.
    if (root.Has("type")) {
        assetType = AssetType::Find(root.Get("type").AsString());
        if (assetType == nullptr)
            throw DataError(where + ": unknown asset type \"" + root.Get("type").AsString() + "\"");
    } else {
        assetType = AssetType::Find(type);
        if (assetType == nullptr)
            throw DataError(where + ": no asset type given");
    }
    auto asset = assetType->create();
    asset->name = std::string(path);
    AssetContext context(where);
    assetType->fields->Load(asset.get(), root, context, assetType->name);
    Asset* pointer = asset.get();
    // Cached only after the fields have loaded, so a load that throws leaves no half-filled asset
    // behind and the next call reads the file again.
    state.assets.emplace(std::string(path), std::move(asset));
    return pointer;
}

void Resources::RegisterLoader(std::type_index type, Loader loader) {
    State().loaders[type] = std::move(loader);
}

Object* Resources::LoadObject(std::type_index type, std::string_view path) {
    auto& state = State();
    // The loader must be registered for exactly this type; a base or derived type does not match.
    if (auto it = state.loaders.find(type); it != state.loaders.end())
        return it->second(path);
    return LoadAsset(type, path);
}

Asset* Resources::Remember(std::string key, std::unique_ptr<Asset> asset) {
    Asset* pointer = asset.get();
    // Unlike the emplace in LoadAsset, this replaces an asset already kept under the key and frees
    // it.
    State().assets[std::move(key)] = std::move(asset);
    return pointer;
}

Asset* Resources::Cached(std::string_view key) {
    auto& assets = State().assets;
    auto it = assets.find(key);
    return it == assets.end() ? nullptr : it->second.get();
}

void Resources::Clear() {
    State().assets.clear();
}

}  // namespace Engine

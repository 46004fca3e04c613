#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"

namespace Engine {

/// The base of data assets read from `Resources/`: settings, tables, clips.
/// An asset file is JSON: {"type": "<registered type>", <fields>...}.
class Asset : public Object {
public:
    const std::string& GetName() const override { return name; }
    /// The resource path it was loaded from ("GameSettings", "Clips/LAni_Drop").
    std::string name;
};

/// A registered asset type: its name in data, how to make one and its field table.
struct AssetType {
    std::string name;
    std::type_index index = std::type_index(typeid(void));
    std::function<std::unique_ptr<Asset>()> create;
    const FieldTable* fields = nullptr;

    static const AssetType* Find(std::string_view name);
    static const AssetType* Find(std::type_index index);

    template <class T>
    static const AssetType& Register(std::string_view name) {
        static Fields<T> table = [] {
            Fields<T> fields;
            if constexpr (requires { T::Describe(fields); })
                T::Describe(fields);
            return fields;
        }();
        AssetType type;
        type.name = std::string(name);
        type.index = std::type_index(typeid(T));
        type.create = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
        type.fields = &table;
        return Add(std::move(type));
    }

private:
    static const AssetType& Add(AssetType type);
};

#define ENGINE_ASSET(Type) \
    static const ::Engine::AssetType& engineAssetType_##Type = ::Engine::AssetType::Register<Type>(#Type)

/// The built-in resources, found from any working directory: `Resources/` beside the
/// program or above it, or where `TALLYPLUNK_RESOURCES` points.
class Resources {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    /// The file of a resource path with the given extension, when it exists.
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
    static bool Exists(std::string_view path, std::string_view extension = ".json");
    /// The whole text of a resource file; throws `DataError` naming it when missing.
    static std::string ReadText(std::string_view path, std::string_view extension = ".json");

    /// Loads (once) the asset of type T at a resource path; null, with nothing logged, when
    /// there is no such file. A file that exists but does not load throws `DataError`.
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(std::type_index(typeid(T)), path));
    }
    static Asset* LoadAsset(std::type_index type, std::string_view path);

    /// Loaders for assets that are not JSON (sprites, sounds) register themselves here.
    using Loader = std::function<Object*(std::string_view path)>;
    static void RegisterLoader(std::type_index type, Loader loader);
    static Object* LoadObject(std::type_index type, std::string_view path);

    /// The cache of loaded assets, for loaders of their own: an asset kept under a key, and
    /// the one kept under a key before (or null).
    static Asset* Remember(std::string key, std::unique_ptr<Asset> asset);
    static Asset* Cached(std::string_view key);

    /// Forgets every loaded asset (tests).
    static void Clear();
};

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/scene/Entity.h"

namespace Engine {
class Template;
class Texture;
class UITexture;
}  // namespace Engine

namespace Korvo {

/// The base of the resource loaders by name: `Load<T>` asks the one typed step below.
class IResourceAssetProviderImpl {
public:
    virtual ~IResourceAssetProviderImpl() = default;

    template <class T>
    T* Load(std::string_view name) {
        return dynamic_cast<T*>(LoadObject(std::type_index(typeid(T)), name));
    }
    template <class T>
    T* Load(std::string_view name, std::string_view path) {
        return dynamic_cast<T*>(LoadObject(std::type_index(typeid(T)), name, path));
    }

    /// The resource `name` of the type, or null.
    virtual Engine::Object* LoadObject(std::type_index type, std::string_view name) = 0;
    /// The resource `name` in the folder `path`, or null.
    virtual Engine::Object* LoadObject(std::type_index type, std::string_view name,
                                       std::string_view path) = 0;
};

/// Loads from the built-in resources: "coin" in folder "Textures" is "Textures/coin"; in an
/// empty folder, "coin". A resource that exists but does not load is logged and gives null.
class ResourceAssetProviderEmbed : public IResourceAssetProviderImpl {
public:
    Engine::Object* LoadObject(std::type_index type, std::string_view name) override;
    Engine::Object* LoadObject(std::type_index type, std::string_view name, std::string_view path) override;
};

/// Loads resources by name (and folder) through a replaceable loader, and builds entities,
/// audio sources and widget textures from them. Every failure is logged as an error under
/// the tag "[ZEMVI::ResourceAssetProvider]" and gives none; nothing is thrown. A world reset
/// returns to the built-in loader. Main thread only.
class ResourceAssetProvider {
public:
    ResourceAssetProvider() = delete;

    static IResourceAssetProviderImpl& impl();
    /// Installs another loader; null returns to the built-in one.
    static void SetImpl(std::unique_ptr<IResourceAssetProviderImpl> loader);

    template <class T>
    static T* Load(std::string_view name) {
        if (name.empty()) {
            Report("Load:: name=");
            return nullptr;
        }
        T* loaded = impl().Load<T>(name);
        if (loaded == nullptr)
            Report("Load:: not loaded, name=" + std::string(name));
        return loaded;
    }
    template <class T>
    static T* Load(std::string_view name, std::string_view path) {
        if (name.empty()) {
            Report("Load:: path=" + std::string(path) + ", name=");
            return nullptr;
        }
        T* loaded = impl().Load<T>(name, path);
        if (loaded == nullptr)
            Report("Load:: not loaded, path=" + std::string(path) + ", name=" + std::string(name));
        return loaded;
    }

    /// A copy of the template `name` (in folder `path`) under `parent`; none when it does not load.
    static Engine::Entity* CreateEntity(std::string_view name);
    static Engine::Entity* CreateEntity(Engine::Entity* parent, std::string_view name);
    static Engine::Entity* CreateEntity(Engine::Entity* parent, std::string_view name, std::string_view path);

    /// A copy of the template at its own placement, named after the template; under `parent`
    /// (world placement kept) only when one is given.
    static Engine::Entity& Instantiate(const Engine::Template& prefab, Engine::Entity* parent = nullptr);

    /// The audio source of a new copy of the template `name` in folder `path`, its clip data
    /// loaded, its play-on-start off and stopped. A copy without one is left in place, logged
    /// ("CreateAudioSource:: obj.AudioSource is null, ...") and gives none. `Source` is the
    /// audio-source component type: it has `playOnAwake`, `LoadAudioData()` and `Stop()`.
    template <class Source>
    static Source* CreateAudioSource(Engine::Entity* parent, std::string_view name, std::string_view path) {
        Engine::Entity* made = CreateEntity(parent, name, path);
        if (made == nullptr)
            return nullptr;
        Source* source = made->GetComponent<Source>();
        if (source == nullptr) {
            Report("CreateAudioSource:: obj.AudioSource is null, path=" + std::string(path) +
                   ", name=" + std::string(name));
            return nullptr;
        }
        source->LoadAudioData();
        source->playOnAwake = false;
        source->Stop();
        return source;
    }

    /// Shows the loaded texture `name` (in folder `path`) on the widget; a texture that does
    /// not load leaves the widget as it was.
    static void SetTexture(Engine::UITexture& widget, std::string_view name);
    static void SetTexture(Engine::UITexture& widget, std::string_view name, std::string_view path);

private:
    static void Report(const std::string& text);
};

}  // namespace Korvo

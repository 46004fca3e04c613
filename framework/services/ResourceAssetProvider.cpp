#include "framework/services/ResourceAssetProvider.h"

#include "framework/foundation/BackEndSlot.h"
#include "platform/device/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/visual/UITexture.h"

namespace Korvo {
namespace {

using Slot = BackEndSlot<IResourceAssetProviderImpl, ResourceAssetProviderEmbed>;

}  // namespace

Engine::Object* ResourceAssetProviderEmbed::LoadObject(std::type_index type, std::string_view name) {
    try {
        return Engine::Resources::LoadObject(type, name);
    } catch (const Engine::DataError& error) {
        Engine::Log::Error(error.what());
        return nullptr;
    }
}

Engine::Object* ResourceAssetProviderEmbed::LoadObject(std::type_index type, std::string_view name,
                                                       std::string_view path) {
    if (path.empty())
        return LoadObject(type, name);
    return LoadObject(type, std::string(path) + "/" + std::string(name));
}

IResourceAssetProviderImpl& ResourceAssetProvider::impl() {
    return Slot::Get();
}

void ResourceAssetProvider::SetImpl(std::unique_ptr<IResourceAssetProviderImpl> loader) {
    Slot::Set(std::move(loader));
}

void ResourceAssetProvider::Report(const std::string& text) {
    Engine::Log::Error("[ZEMVI::ResourceAssetProvider] " + text);
}

Engine::Entity* ResourceAssetProvider::CreateEntity(std::string_view name) {
    return CreateEntity(nullptr, name);
}

Engine::Entity* ResourceAssetProvider::CreateEntity(Engine::Entity* parent, std::string_view name) {
    const Engine::Template* prefab = Load<Engine::Template>(name);
    return prefab == nullptr ? nullptr : &Instantiate(*prefab, parent);
}

Engine::Entity* ResourceAssetProvider::CreateEntity(Engine::Entity* parent, std::string_view name,
                                                    std::string_view path) {
    const Engine::Template* prefab = Load<Engine::Template>(name, path);
    return prefab == nullptr ? nullptr : &Instantiate(*prefab, parent);
}

Engine::Entity& ResourceAssetProvider::Instantiate(const Engine::Template& prefab, Engine::Entity* parent) {
    Engine::Entity& copy = prefab.Instantiate(parent);
    std::string_view path = prefab.GetName();
    std::size_t slash = path.rfind('/');
    copy.SetName(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (parent == nullptr)
        return copy;
    // The copy stands where the template puts it in the world, as if placed before it was
    // put under `parent`.
    Engine::Transform& transform = copy.transform();
    glm::vec3 position = transform.localPosition();
    glm::quat rotation = transform.localRotation();
    glm::vec3 scale = transform.localScale();
    glm::vec3 parentScale = parent->transform().lossyScale();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : 0.0f,
                                      parentScale.y != 0 ? scale.y / parentScale.y : 0.0f,
                                      parentScale.z != 0 ? scale.z / parentScale.z : 0.0f));
    return copy;
}

void ResourceAssetProvider::SetTexture(Engine::UITexture& widget, std::string_view name) {
    if (Engine::Texture* texture = Load<Engine::Texture>(name))
        widget.SetTexture(texture);
}

void ResourceAssetProvider::SetTexture(Engine::UITexture& widget, std::string_view name,
                                       std::string_view path) {
    if (Engine::Texture* texture = Load<Engine::Texture>(name, path))
        widget.SetTexture(texture);
}

}  // namespace Korvo

/*
 * Keeps the entities of one scene: storage owns them, and roots lists the top ones in order
 * through raw pointers. Each entity remembers its slot in storage, which lets Release take it out
 * without a search. Adopt and Release deal with ownership alone, so the root list has to be kept
 * in step separately.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

namespace Engine {

Scene::Scene(std::string name) : sceneName(std::move(name)) {}

Scene::~Scene() {
    // Entities are torn down through the runtime before a scene goes; what is left here
    // (a world reset) goes without steps, children before parents.
    roots.clear();
    while (!storage.empty())
        storage.pop_back();
}

Entity& Scene::CreateEntity(std::string_view name, Entity* parent) {
    if (parent != nullptr && &parent->scene() != this)
        throw std::invalid_argument("a parent must be in the same scene");
    auto made = std::unique_ptr<Entity>(new Entity(*this, name));
    Entity& entity = *made;
    Adopt(std::move(made));
    if (parent != nullptr) {
        entity.transformComponent->parentTransform = parent->transformComponent;
        parent->transformComponent->childList.push_back(entity.transformComponent);
    } else {
        roots.push_back(&entity);
    }
    // Worked out here from the parent's cached state, so a new child of an inactive parent starts
    // inactive in the hierarchy.
    entity.hierarchyActive = entity.ownActive && (parent == nullptr || parent->hierarchyActive);
    return entity;
}

Entity* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Entity* root : roots) {
        // The first root with a matching name decides: for "UI/Panel", a second root called "UI"
        // is not searched when the first has no "Panel".
        if (root->GetName() == first)
            return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<Entity> entity) {
    entity->owner = this;
    entity->storageIndex = storage.size();
    storage.push_back(std::move(entity));
}

std::unique_ptr<Entity> Scene::Release(Entity& entity) {
    std::size_t index = entity.storageIndex;
    std::unique_ptr<Entity> held = std::move(storage[index]);
    // The last entity fills the gap: releasing slot 1 of 4 moves slot 3 into slot 1 and updates
    // its index. Storage order therefore says nothing about hierarchy order.
    if (index + 1 != storage.size()) {
        storage[index] = std::move(storage.back());
        storage[index]->storageIndex = index;
    }
    storage.pop_back();
    return held;
}

void Scene::AddRoot(Entity& entity) {
    if (std::find(roots.begin(), roots.end(), &entity) == roots.end())
        roots.push_back(&entity);
}

void Scene::RemoveRoot(Entity& entity) {
    roots.erase(std::remove(roots.begin(), roots.end(), &entity), roots.end());
}

}  // namespace Engine

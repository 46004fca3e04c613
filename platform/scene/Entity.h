#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Engine {

class Component;
class ComponentType;
class Scene;
class Transform;

/// A scene object: a name, an own active flag, a layer, a tag, a transform and components.
/// The scene owns entities and entities own their components; everything else holds a `Ref`.
class Entity final : public Object {
public:
    /// Makes an entity in the active scene (or under `parent`, in the parent's scene).
    /// Use `Scene::CreateEntity` to choose the scene.
    static Entity& Create(std::string_view name, Entity* parent = nullptr);

    ~Entity() override;

    const std::string& GetName() const override { return name; }
    void SetName(std::string_view value) { name = std::string(value); }

    /// The entity's own flag.
    bool activeSelf() const { return ownActive; }
    /// Its own flag and those of all its ancestors are on.
    bool activeInHierarchy() const { return hierarchyActive; }
    /// Changes the own flag; components wake, enable and disable as the hierarchy's state changes.
    void SetActive(bool active);

    int layer = 0;
    std::string tag;

    Transform& transform() const { return *transformComponent; }
    Scene& scene() const { return *owner; }
    Entity* parent() const;

    // Components.
    template <class T>
    T& AddComponent() {
        auto made = std::make_unique<T>();
        T& component = *made;
        Attach(std::move(made), TypeOf<T>(), true);
        return component;
    }
    /// Adds a component of a registered type; wakes it when the entity is active.
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const {
        for (auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !IsGone(*component))
                return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !IsGone(*component))
                found.push_back(typed);
        }
        return found;
    }
    /// Components of T on this entity and its active descendants, own first, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&found](Entity& entity) {
            for (T* component : entity.GetComponents<T>())
                found.push_back(component);
        });
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    /// The first T on this entity or its nearest ancestor; inactive entities are skipped
    /// unless `includeInactive`.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Entity* at = this; at != nullptr; at = at->parent()) {
            if (!includeInactive && !at->activeInHierarchy())
                continue;
            if (T* component = at->GetComponent<T>())
                return component;
        }
        return nullptr;
    }

    /// All components, in the order they were added; the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls `visit` on this entity and its descendants, depth first in child order;
    /// inactive subtrees are skipped unless `includeInactive`.
    void VisitTree(bool includeInactive, const std::function<void(Entity&)>& visit) const;

    /// A child by name, or a path of names joined by "/"; null when missing.
    Entity* Find(std::string_view path) const;
    /// The names from the root to this entity, joined by "/".
    std::string Path() const;

    /// Keeps the entity (a root) alive across scene loads.
    void DontDestroyOnLoad();
    bool IsPersistent() const;

    /// True once a destruction has been asked for; the entity goes at the end of the frame.
    bool IsDestroyed() const { return destroyRequested; }

private:
    friend class Component;
    friend class Scene;
    friend class SceneRuntime;
    friend class Transform;

    Entity(Scene& scene, std::string_view name);

    template <class T>
    static const ComponentType* TypeOf();
    static const ComponentType* TypeOfIndex(const std::type_info& type);

    void Attach(std::unique_ptr<Component> component, const ComponentType* type, bool runLifecycle);
    /// Hands this entity and its subtree to another scene's storage; the caller fixes the hierarchy.
    void MoveToScene(Scene& target);
    static bool IsGone(const Component& component);
    void RefreshHierarchyActive(bool runLifecycle);

    Scene* owner;
    std::size_t storageIndex = 0;
    std::string name;
    bool ownActive = true;
    bool hierarchyActive = true;
    bool destroyRequested = false;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T>
const ComponentType* Entity::TypeOf() {
    return TypeOfIndex(typeid(T));
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner->GetComponents<T>();
}

}  // namespace Engine

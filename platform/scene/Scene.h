#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Entity.h"

namespace Engine {

/// A loaded scene: the entities it owns and the order of its roots.
///
/// There is always an active scene (empty at start) and a persistent one that holds the
/// entities kept across scene loads.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }

    /// A new active entity; under `parent` when given (which must belong to this scene).
    Entity& CreateEntity(std::string_view name, Entity* parent = nullptr);

    /// The root entities in order.
    const std::vector<Entity*>& Roots() const { return roots; }
    std::size_t EntityCount() const { return storage.size(); }

    /// A root or a path below a root ("UI Root/Panel"); null when missing.
    Entity* Find(std::string_view path) const;

    /// Every component of type T in hierarchy order; inactive ones only when asked.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Entity* root : roots) {
            for (T* component : root->GetComponentsInChildren<T>(includeInactive)) {
                if (includeInactive || component->enabled())
                    found.push_back(component);
            }
        }
        return found;
    }

private:
    friend class Entity;
    friend class SceneManager;
    friend class SceneRuntime;
    friend class Transform;

    void Adopt(std::unique_ptr<Entity> entity);
    std::unique_ptr<Entity> Release(Entity& entity);
    void AddRoot(Entity& entity);
    void RemoveRoot(Entity& entity);

    std::string sceneName;
    std::vector<std::unique_ptr<Entity>> storage;
    std::vector<Entity*> roots;
};

/// The scenes of the process: loading by name, finding objects, destruction.
///
/// A scene load and an ordinary destruction wait for the end of the frame; `DestroyImmediate`
/// does not wait.
class SceneManager {
public:
    static Scene& Active();
    static Scene& Persistent();
    static const std::string& ActiveName() { return Active().name(); }

    /// Loads the scene file "Scenes/<name>" at the end of this frame, replacing the active scene.
    static void LoadScene(std::string_view name);
    /// Loads at once; for start-up and tests. Throws `DataError` for a scene that does not load.
    static void LoadSceneNow(std::string_view name);
    /// The scene that will load at the end of this frame, if any.
    static std::optional<std::string> PendingLoad();
    /// Makes the active scene a new empty one called `name`, at once.
    static void ResetActive(std::string_view name = "Empty");

    /// The first enabled component of T on an active entity, in the active scene then the persistent one.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        auto found = Active().FindObjectsOfType<T>(includeInactive);
        for (T* component : Persistent().FindObjectsOfType<T>(includeInactive))
            found.push_back(component);
        return found;
    }

    /// Destroys an entity (with its children) or a component at the end of the frame,
    /// or after `delay` game seconds.
    static void Destroy(Entity& entity, float delay = 0.0f);
    static void Destroy(Component& component, float delay = 0.0f);
    static void DestroyImmediate(Entity& entity);
    static void DestroyImmediate(Component& component);

    /// Calls the named method on every component whose type has it: only on active entities,
    /// or also on inactive ones (woken components only) when asked.
    static void Broadcast(std::string_view method, bool includeInactive = false,
                          const std::vector<std::string>& arguments = {});
    /// The application's pause and resume notices reach every active component.
    static void NotifyApplicationPause(bool paused);
    static void NotifyApplicationQuit();

    /// Runs before a scene is unloaded, and after the new one has woken. Used by services.
    static void AddSceneLoadedListener(std::function<void(Scene&)> listener);
};

}  // namespace Engine

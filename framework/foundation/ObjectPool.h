#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace Korvo {

/// When the pools listed on the pool component are made.
enum class StartupPoolMode {
    /// When the pool component is created.
    WhenCreated = 0,
    /// When it first becomes active for updates, after creation.
    WhenStarted = 1,
    /// Only through `ObjectPool::CreateStartupPools`.
    CallManually = 2,
};

/// A pool to make at start-up: `size` inactive copies of a template entity.
struct StartupPool {
    int size = 0;
    Engine::Ref<Engine::Entity> templateEntity;

    static void Describe(Engine::Fields<StartupPool>& fields) {
        fields.Add("size", &StartupPool::size);
        fields.Add("template", &StartupPool::templateEntity);
    }
};

/// Keeps, per template entity, inactive copies ready for reuse, and remembers for every copy
/// it handed out which template it came from, so that gameplay spawns reuse objects instead
/// of building them.
///
/// All operations are static and work on the one pool, a scene service whose entity
/// "_ObjectPool" survives scene loads; waiting copies live under it. A template's copies are
/// reused first in, first out: `Recycle` appends, `Spawn` takes from the front. Copies that
/// other code destroyed are skipped by `Spawn` and only forgotten by `Recycle`. Every
/// operation that takes a template also takes a component of it. Main thread only.
class ObjectPool final : public SingletonMB<ObjectPool> {
public:
    using EntityRef = Engine::Ref<Engine::Entity>;
    using EntityList = std::vector<EntityRef>;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("startupPoolMode", &ObjectPool::startupPoolMode);
        fields.Add("startupPools", &ObjectPool::startupPools);
    }

    /// Once per pool component: `CreatePool` for each start-up entry, in order.
    static void CreateStartupPools();

    /// Registers a pool for the template and fills it with `initialPoolSize` inactive copies
    /// named like the template; nothing when the template is missing or already has a pool.
    static void CreatePool(const EntityRef& templateEntity, int initialPoolSize);
    /// `CreatePool`; meant to have the sound data of each copy loaded ahead. The platform
    /// loads a sound on its first play and has no sound source on entities to preload, so
    /// this is the plain pool for now.
    static void CreatePool_Sound(const EntityRef& templateEntity, int initialPoolSize);
    static void CreatePool(Engine::Component& templateComponent, int initialPoolSize) {
        CreatePool(EntityRef(templateComponent.entity()), initialPoolSize);
    }
    static void CreatePool_Sound(Engine::Component& templateComponent, int initialPoolSize) {
        CreatePool_Sound(EntityRef(templateComponent.entity()), initialPoolSize);
    }

    /// A copy of the template placed under `parent` (null: a scene root) at the local position
    /// and rotation, switched on. With a pool, the copy waiting longest is reused, or a new one
    /// is made (which keeps the template's own active flag), and the copy is tracked; without
    /// one, a new untracked copy. A missing template throws `Engine::StaleReference`. Waiting
    /// copies belong to the pool's lasting scene: with no parent a reused copy stays a root of
    /// that scene, and a parent in another scene is refused as the transform refuses it (the
    /// copy then stays first in line). Recycled copies return to the pool's scene.
    static Engine::Entity& Spawn(const EntityRef& templateEntity, Engine::Transform* parent,
                                 glm::vec3 position, glm::quat rotation);
    static Engine::Entity& Spawn(const EntityRef& templateEntity) {
        return Spawn(templateEntity, nullptr, glm::vec3(0.0f), Identity());
    }
    static Engine::Entity& Spawn(const EntityRef& templateEntity, Engine::Transform* parent) {
        return Spawn(templateEntity, parent, glm::vec3(0.0f), Identity());
    }
    static Engine::Entity& Spawn(const EntityRef& templateEntity, Engine::Transform* parent,
                                 glm::vec3 position) {
        return Spawn(templateEntity, parent, position, Identity());
    }
    static Engine::Entity& Spawn(const EntityRef& templateEntity, glm::vec3 position) {
        return Spawn(templateEntity, nullptr, position, Identity());
    }
    static Engine::Entity& Spawn(const EntityRef& templateEntity, glm::vec3 position, glm::quat rotation) {
        return Spawn(templateEntity, nullptr, position, rotation);
    }
    /// Rotation as Euler angles in degrees.
    static Engine::Entity& Spawn(const EntityRef& templateEntity, glm::vec3 position,
                                 glm::vec3 eulerDegrees) {
        return Spawn(templateEntity, nullptr, position, glm::quat(glm::radians(eulerDegrees)));
    }
    /// The component forms answer the copy's component of the template component's type.
    template <class C, class... Args>
    requires std::derived_from<C, Engine::Component>
    static C& Spawn(C& templateComponent, Args&&... args) {
        Engine::Entity& copy = Spawn(EntityRef(templateComponent.entity()), std::forward<Args>(args)...);
        return *copy.GetComponent<C>();
    }

    /// A tracked copy goes back to its pool (under the pool, switched off); a destroyed one is
    /// only forgotten; a copy whose pool was cleared stays as it is. Any other entity is only
    /// switched off.
    static void Recycle(const EntityRef& entity);
    static void Recycle(Engine::Component& component) { Recycle(EntityRef(component.entity())); }
    /// Recycles every tracked copy of the template, in the order they were handed out.
    static void RecycleAll(const EntityRef& templateEntity);
    static void RecycleAll(Engine::Component& templateComponent) {
        RecycleAll(EntityRef(templateComponent.entity()));
    }
    /// Recycles every tracked copy.
    static void RecycleAll();

    /// Whether the pool handed the entity out and it has not come back.
    static bool IsSpawned(const Engine::Entity& entity);
    static bool IsSpawned(const Engine::Component& component) { return IsSpawned(component.entity()); }

    static int CountPooled(const EntityRef& templateEntity);
    static int CountPooled(Engine::Component& templateComponent) {
        return CountPooled(EntityRef(templateComponent.entity()));
    }
    static int CountAllPooled();
    static int CountSpawned(const EntityRef& templateEntity);
    static int CountSpawned(Engine::Component& templateComponent) {
        return CountSpawned(EntityRef(templateComponent.entity()));
    }
    static int CountAllSpawned();

    /// The waiting copies of the template, added to `list` (emptied first unless `appendList`).
    static EntityList& GetPooled(const EntityRef& templateEntity, EntityList& list, bool appendList);
    static EntityList GetPooled(const EntityRef& templateEntity) {
        EntityList list;
        GetPooled(templateEntity, list, false);
        return list;
    }
    static EntityList& GetPooled(Engine::Component& templateComponent, EntityList& list, bool appendList) {
        return GetPooled(EntityRef(templateComponent.entity()), list, appendList);
    }
    /// The tracked copies of the template, added to `list` (emptied first unless `appendList`).
    static EntityList& GetSpawned(const EntityRef& templateEntity, EntityList& list, bool appendList);
    static EntityList GetSpawned(const EntityRef& templateEntity) {
        EntityList list;
        GetSpawned(templateEntity, list, false);
        return list;
    }

    static EntityList& GetSpawned(Engine::Component& templateComponent, EntityList& list, bool appendList) {
        return GetSpawned(EntityRef(templateComponent.entity()), list, appendList);
    }

    /// Recycles the template's copies, destroys every waiting copy (at once with
    /// `unloadTemplate`, else at the end of the frame) and removes the pool; later spawns of
    /// the template make untracked copies.
    static void ClearPool(const EntityRef& templateEntity, bool unloadTemplate = false);
    static void ClearPool(Engine::Component& templateComponent, bool unloadTemplate = false) {
        ClearPool(EntityRef(templateComponent.entity()), unloadTemplate);
    }
    /// Destroys every waiting copy at the end of the frame and forgets every pool; copies that
    /// are out stay out and stay tracked.
    static void AllClear();

    StartupPoolMode startupPoolMode = StartupPoolMode::WhenCreated;
    std::vector<StartupPool> startupPools;

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    struct Pool {
        EntityRef templateEntity;
        std::deque<EntityRef> items;
    };
    struct Spawned {
        EntityRef copy;
        std::uint64_t templateKey = 0;
        std::uint64_t order = 0;
    };

    static glm::quat Identity() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    static std::uint64_t KeyOf(const Engine::Object& object);
    static Engine::Entity& MakeCopy(Engine::Entity& templateEntity, Engine::Transform* parent);
    void RecycleKnown(std::uint64_t key);
    void CollectSpawned(const std::uint64_t* templateKey, std::vector<std::uint64_t>& keys) const;

    bool startupPoolsCreated = false;
    std::unordered_map<std::uint64_t, Pool> pooledObjects;
    std::unordered_map<std::uint64_t, Spawned> spawnedObjects;
    std::uint64_t nextOrder = 0;
    std::vector<std::uint64_t> recycleTempList;

    template <class T>
    friend class ObjectPoolInstance;
};

/// A typed front of the pool for one template: spawns answer the copy's T component, looked
/// up once per copy and then served from `components`.
template <class T>
class ObjectPoolInstance {
public:
    explicit ObjectPoolInstance(Engine::Ref<Engine::Entity> templateEntity) : templateEntity(templateEntity) {
        for (const auto& copy : ObjectPool::GetPooled(this->templateEntity)) {
            if (Engine::Entity* live = copy.Get())
                Remember(*live);
        }
    }

    T& Spawn() { return Spawn(nullptr, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
    T& Spawn(glm::vec3 position) { return Spawn(nullptr, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
    T& Spawn(glm::vec3 position, glm::vec3 eulerDegrees) {
        return Spawn(nullptr, position, glm::quat(glm::radians(eulerDegrees)));
    }
    T& Spawn(glm::vec3 position, glm::quat rotation) { return Spawn(nullptr, position, rotation); }
    T& Spawn(Engine::Transform* parent) {
        return Spawn(parent, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    T& Spawn(Engine::Transform* parent, glm::vec3 position) {
        return Spawn(parent, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    T& Spawn(Engine::Transform* parent, glm::vec3 position, glm::vec3 eulerDegrees) {
        return Spawn(parent, position, glm::quat(glm::radians(eulerDegrees)));
    }
    T& Spawn(Engine::Transform* parent, glm::vec3 position, glm::quat rotation) {
        Engine::Entity& copy = ObjectPool::Spawn(templateEntity, parent, position, rotation);
        if (auto it = components.find(ObjectPool::KeyOf(copy)); it != components.end()) {
            if (T* cached = it->second.Get())
                return *cached;
        }
        return Remember(copy);
    }

    Engine::Ref<Engine::Entity> templateEntity;
    std::unordered_map<std::uint64_t, Engine::Ref<T>> components;

private:
    T& Remember(Engine::Entity& copy) {
        T* component = copy.GetComponent<T>();
        if (component == nullptr)
            throw Engine::StaleReference(copy.GetName() +
                                         ": the pooled copy has no component of the asked type");
        components[ObjectPool::KeyOf(copy)] = component;
        return *component;
    }
};

}  // namespace Korvo

/*
 * Lets callers name a pool by an entity or by one of its components and hands each call to
 * `ObjectPool`, which does the work. The class has no fields and its methods are static, so calls
 * made here and calls made directly on `ObjectPool` act on the same pools and can be mixed.
 * Component overloads either wrap the component's entity in an `EntityRef` first or pass the
 * component to `ObjectPool`'s own overload.
 */
#pragma once

#include <utility>

#include "framework/foundation/ObjectPool.h"

namespace Korvo {

/// The pool's operations as calls on a template or a copy, with the short forms that
/// callers use most. Each forwards to `ObjectPool`.
class ObjectPoolExtensions {
public:
    using EntityRef = ObjectPool::EntityRef;
    using EntityList = ObjectPool::EntityList;

    static void CreatePool(const EntityRef& templateEntity, int initialPoolSize = 0) {
        ObjectPool::CreatePool(templateEntity, initialPoolSize);
    }
    static void CreatePool(Engine::Component& templateComponent, int initialPoolSize = 0) {
        // Only the component's entity goes on, so two components of one entity name the same
        // template here.
        ObjectPool::CreatePool(EntityRef(templateComponent.entity()), initialPoolSize);
    }
    static void CreatePool_Sound(const EntityRef& templateEntity, int initialPoolSize = 0) {
        ObjectPool::CreatePool_Sound(templateEntity, initialPoolSize);
    }
    static void CreatePool_Sound(Engine::Component& templateComponent, int initialPoolSize = 0) {
        ObjectPool::CreatePool_Sound(templateComponent, initialPoolSize);
    }

    /// Every form of `ObjectPool::Spawn`.
    template <class Template, class... Args>
    static decltype(auto) Spawn(Template&& templateEntity, Args&&... args) {
        // Forwarding keeps lvalues as lvalues and rvalues movable, so `ObjectPool` picks its
        // overload from the caller's own argument kinds, and `decltype(auto)` returns a reference
        // or a value just as that overload does. A bare braced list such as `{}` cannot be deduced
        // by `Args`, so the caller has to name its type.
        return ObjectPool::Spawn(std::forward<Template>(templateEntity), std::forward<Args>(args)...);
    }

    static void Recycle(const EntityRef& entity) { ObjectPool::Recycle(entity); }
    static void Recycle(Engine::Component& component) { ObjectPool::Recycle(component); }
    static void RecycleAll(const EntityRef& templateEntity) { ObjectPool::RecycleAll(templateEntity); }
    static void RecycleAll(Engine::Component& templateComponent) {
        ObjectPool::RecycleAll(templateComponent);
    }

    static bool IsSpawned(const Engine::Entity& entity) { return ObjectPool::IsSpawned(entity); }
    static bool IsSpawned(const Engine::Component& component) { return ObjectPool::IsSpawned(component); }

    static int CountPooled(const EntityRef& templateEntity) {
        return ObjectPool::CountPooled(templateEntity);
    }
    static int CountPooled(Engine::Component& templateComponent) {
        return ObjectPool::CountPooled(templateComponent);
    }
    static int CountSpawned(const EntityRef& templateEntity) {
        return ObjectPool::CountSpawned(templateEntity);
    }
    static int CountSpawned(Engine::Component& templateComponent) {
        return ObjectPool::CountSpawned(templateComponent);
    }

    /// A new list of the waiting copies; with a list, the list emptied first.
    static EntityList GetPooled(const EntityRef& templateEntity) {
        return ObjectPool::GetPooled(templateEntity);
    }
    // The caller owns `list` and can reuse it between calls, which spares the new list that the
    // one-argument form returns each time.
    static EntityList& GetPooled(const EntityRef& templateEntity, EntityList& list, bool appendList = false) {
        return ObjectPool::GetPooled(templateEntity, list, appendList);
    }
    static EntityList GetPooled(Engine::Component& templateComponent) {
        return GetPooled(EntityRef(templateComponent.entity()));
    }
    static EntityList& GetPooled(Engine::Component& templateComponent, EntityList& list,
                                 bool appendList = false) {
        return ObjectPool::GetPooled(templateComponent, list, appendList);
    }
    static EntityList GetSpawned(Engine::Component& templateComponent) {
        // Picks the `EntityRef` overload declared further down; member bodies are compiled with
        // the whole class in view, so the order of declarations does not matter here.
        return GetSpawned(EntityRef(templateComponent.entity()));
    }
    static EntityList& GetSpawned(Engine::Component& templateComponent, EntityList& list,
                                  bool appendList = false) {
        return ObjectPool::GetSpawned(templateComponent, list, appendList);
    }
    static EntityList GetSpawned(const EntityRef& templateEntity) {
        return ObjectPool::GetSpawned(templateEntity);
    }
    static EntityList& GetSpawned(const EntityRef& templateEntity, EntityList& list,
                                  bool appendList = false) {
        return ObjectPool::GetSpawned(templateEntity, list, appendList);
    }

    // Unloading must be asked for explicitly, since `unloadTemplate` defaults to false.
    static void ClearPool(const EntityRef& templateEntity, bool unloadTemplate = false) {
        ObjectPool::ClearPool(templateEntity, unloadTemplate);
    }
    static void ClearPool(Engine::Component& templateComponent, bool unloadTemplate = false) {
        ObjectPool::ClearPool(templateComponent, unloadTemplate);
    }
};

}  // namespace Korvo

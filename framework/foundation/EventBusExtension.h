#pragma once

#include "framework/foundation/EventBusSubscriber.h"
#include "platform/scene/Entity.h"

namespace Korvo {

/// Ties event bus subscriptions to an entity: until the entity is destroyed, or only while
/// it is enabled. A binding subscribes at once. Several bindings on one entity are all kept
/// and all removed with it.
class EventBusExtension {
public:
    template <class T>
    static void BindUntilDestroy(Engine::Entity& go, const Engine::Delegate<void(T)>& onEvent) {
        BindUntilDestroy<T>(go, Variant(EventBusInternal::DefaultTag), onEvent);
    }
    template <class T>
    static void BindUntilDestroy(Engine::Entity& go,
                                 const Engine::Delegate<void(T, const Variant&)>& onEvent) {
        BindUntilDestroy<T>(go, Variant(EventBusInternal::DefaultTag), onEvent);
    }
    template <class T>
    static void BindUntilDestroy(Engine::Entity& go, const Variant& tag,
                                 const Engine::Delegate<void(T)>& onEvent) {
        GetOrAddComponent<EventBusDestroySubscriber, T>(go, tag, onEvent);
    }
    template <class T>
    static void BindUntilDestroy(Engine::Entity& go, const Variant& tag,
                                 const Engine::Delegate<void(T, const Variant&)>& onEvent) {
        GetOrAddComponent<EventBusDestroySubscriber, T>(go, tag, onEvent);
    }

    /// Unsubscribes on each disabling and subscribes again on each enabling.
    template <class T>
    static void BindUntilDisable(Engine::Entity& go, const Engine::Delegate<void(T)>& onEvent) {
        BindUntilDisable<T>(go, Variant(EventBusInternal::DefaultTag), onEvent);
    }
    template <class T>
    static void BindUntilDisable(Engine::Entity& go,
                                 const Engine::Delegate<void(T, const Variant&)>& onEvent) {
        BindUntilDisable<T>(go, Variant(EventBusInternal::DefaultTag), onEvent);
    }
    template <class T>
    static void BindUntilDisable(Engine::Entity& go, const Variant& tag,
                                 const Engine::Delegate<void(T)>& onEvent) {
        GetOrAddComponent<EventBusDisableSubscriber, T>(go, tag, onEvent);
    }
    template <class T>
    static void BindUntilDisable(Engine::Entity& go, const Variant& tag,
                                 const Engine::Delegate<void(T, const Variant&)>& onEvent) {
        GetOrAddComponent<EventBusDisableSubscriber, T>(go, tag, onEvent);
    }

    /// The binders' common step: the entity's binding component of type `C` (added when
    /// missing), given a caller for `onEvent` that subscribes at once.
    template <class C, class T, class D>
    static C& GetOrAddComponent(Engine::Entity& go, const Variant& tag, const D& onEvent) {
        C* component = go.GetComponent<C>();
        if (component == nullptr)
            component = &go.AddComponent<C>();
        component->template SetSubscribeCaller<T>(tag, onEvent);
        return *component;
    }
};

}  // namespace Korvo

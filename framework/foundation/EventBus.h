#pragma once

#include "framework/foundation/EventBusInternal.h"

namespace Korvo {

/// Sends typed events to every subscriber of their type and tag, without either side knowing
/// the other. A static front of `EventBusInternal`: every operation but `Clear` brings the bus
/// to life. A tag is any value with equality; "default" when none is given. See
/// `EventBusInternal` for the rules of subscribing and dispatching.
class EventBus {
public:
    template <class T>
    static void Subscribe(const Engine::Delegate<void(T)>& eventCallback) {
        Subscribe(Variant(EventBusInternal::DefaultTag), eventCallback);
    }
    template <class T>
    static void Subscribe(const Engine::Delegate<void(T, const Variant&)>& eventCallback) {
        Subscribe(Variant(EventBusInternal::DefaultTag), eventCallback);
    }
    template <class T>
    static void Subscribe(const Variant& tag, const Engine::Delegate<void(T)>& eventCallback) {
        EventBusInternal::instance().Subscribe<T>(tag, eventCallback);
    }
    template <class T>
    static void Subscribe(const Variant& tag,
                          const Engine::Delegate<void(T, const Variant&)>& eventCallback) {
        EventBusInternal::instance().Subscribe<T>(tag, eventCallback);
    }

    template <class T>
    static void Unsubscribe(const Engine::Delegate<void(T)>& eventCallback) {
        Unsubscribe(Variant(EventBusInternal::DefaultTag), eventCallback);
    }
    template <class T>
    static void Unsubscribe(const Engine::Delegate<void(T, const Variant&)>& eventCallback) {
        Unsubscribe(Variant(EventBusInternal::DefaultTag), eventCallback);
    }
    template <class T>
    static void Unsubscribe(const Variant& tag, const Engine::Delegate<void(T)>& eventCallback) {
        EventBusInternal::instance().Unsubscribe<T>(tag, eventCallback);
    }
    template <class T>
    static void Unsubscribe(const Variant& tag,
                            const Engine::Delegate<void(T, const Variant&)>& eventCallback) {
        EventBusInternal::instance().Unsubscribe<T>(tag, eventCallback);
    }

    /// Sends `action` on (`tag`, T) with `param` (empty: none).
    template <class T>
    static void Dispatch(const Variant& tag, const T& action, const Variant& param) {
        EventBusInternal::instance().Dispatch<T>(tag, action, param);
    }
    /// Sends `action` under "default" without a parameter.
    template <class T>
    static void Dispatch(const T& action) {
        Dispatch<T>(Variant(EventBusInternal::DefaultTag), action, Variant());
    }
    /// Sends `action` under "default" with `param`.
    template <class T>
    static void Dispatch(const T& action, const Variant& param) {
        Dispatch<T>(Variant(EventBusInternal::DefaultTag), action, param);
    }

    /// Removes every subscription when the bus exists; never creates it. Lifetime bindings are
    /// not told; their later removals find nothing to remove.
    static void Clear() {
        if (EventBusInternal::IsExistInstance())
            EventBusInternal::instance().Clear();
    }
};

}  // namespace Korvo

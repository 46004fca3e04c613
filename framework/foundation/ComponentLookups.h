#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace Korvo {

namespace LookupDetail {

inline Engine::Entity& EntityOf(Engine::Entity& go) {
    return go;
}
inline Engine::Entity& EntityOf(Engine::Component& c) {
    return c.entity();
}

/// Whether position `i` of a row switched by `ToggleItems` is on.
inline bool ItemOn(std::size_t i, int index, bool onlyOne, bool reversed) {
    long at = static_cast<long>(i);
    if (onlyOne)
        return reversed ? at != index : at == index;
    return reversed ? at > index : at <= index;
}

/// Follows a list element; a missing one is an error, as for any receiver.
template <class E>
E& Element(const Engine::Ref<E>& item) {
    return *item;
}

}  // namespace LookupDetail

/// The component lookups shared by the entity, component, transform and behaviour helpers;
/// each acts on the receiver's entity. The engine's children lookup skips inactive
/// entities (the receiver's own entity included), its own lookups do not.
template <class Receiver>
class ComponentLookups {
public:
    /// Whether the receiver's entity carries a T itself.
    template <class T>
    static bool Has(Receiver& receiver) {
        return Of(receiver).template GetComponent<T>() != nullptr;
    }

    /// The entity's own T, or null.
    template <class T>
    static T* Get(Receiver& receiver) {
        return Of(receiver).template GetComponent<T>();
    }

    /// The entity's own Ts, then those of the children lookup, each once, the own ones first.
    template <class T>
    static std::vector<T*> GetAll(Receiver& receiver) {
        Engine::Entity& go = Of(receiver);
        std::vector<T*> all = go.template GetComponents<T>();
        for (T* component : go.template GetComponentsInChildren<T>()) {
            if (std::find(all.begin(), all.end(), component) == all.end())
                all.push_back(component);
        }
        return all;
    }

    /// `GetAll` keeping only the components for which `predicate(T&)` holds, order kept.
    template <class T, class Predicate>
    static std::vector<T*> GetAll(Receiver& receiver, Predicate predicate) {
        std::vector<T*> kept;
        for (T* component : GetAll<T>(receiver)) {
            if (predicate(*component))
                kept.push_back(component);
        }
        return kept;
    }

    /// The own T, else the first of the children lookup, else null.
    template <class T>
    static T* GetFirst(Receiver& receiver) {
        Engine::Entity& go = Of(receiver);
        if (T* own = go.template GetComponent<T>())
            return own;
        return go.template GetComponentInChildren<T>();
    }

    /// The own T when there is one and `predicate` holds for it; else the first component of
    /// the children lookup for which it holds; else null.
    template <class T, class Predicate>
    static T* GetFirst(Receiver& receiver, Predicate predicate) {
        Engine::Entity& go = Of(receiver);
        if (T* own = go.template GetComponent<T>(); own != nullptr && predicate(*own))
            return own;
        for (T* component : go.template GetComponentsInChildren<T>()) {
            if (predicate(*component))
                return component;
        }
        return nullptr;
    }

    /// The own T, or a T newly added to the entity.
    template <class T>
    static T& GetOrAddComponent(Receiver& receiver) {
        Engine::Entity& go = Of(receiver);
        if (T* own = go.template GetComponent<T>())
            return *own;
        return go.template AddComponent<T>();
    }

protected:
    static Engine::Entity& Of(Receiver& receiver) { return LookupDetail::EntityOf(receiver); }
};

/// The parent lookup, offered by every helper but the behaviour one.
template <class Receiver>
class ParentLookup {
public:
    /// Without `includeInactive`, the engine's parent lookup (inactive entities are skipped);
    /// with it, the own T of the entity or of its nearest ancestor, active or not.
    template <class T>
    static T* GetComponentInParent(Receiver& receiver, bool includeInactive) {
        return LookupDetail::EntityOf(receiver).template GetComponentInParent<T>(includeInactive);
    }
};

}  // namespace Korvo

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/Entity.h"

namespace Engine {

/// Casts and lookups of components by type for code that asks in every frame (the sorting
/// group above each renderer, the panel and the parent rectangle above each widget, the
/// widgets under a touch). They give what a dynamic cast and `Entity::GetComponent` give,
/// but a failed dynamic cast walks the class tree comparing type names, so where a `T`
/// lies within each most-derived type (or that it has none) is learnt once per type (per
/// thread) and followed from then on.
class ComponentLookup {
public:
    /// `component` as a `T`, or null.
    template <class T>
    static T* As(Component& component) {
        const std::type_info* type = &typeid(component);
        // The last types asked about, by their address, in front of all that were learnt.
        thread_local std::array<Place, 256> recent{};
        Place& place = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
        if (place.type != type)
            place = Learn<T>(component, type);
        const auto address = reinterpret_cast<std::uintptr_t>(&component);
        if (place.offset == none)
            return nullptr;
        return reinterpret_cast<T*>(address + static_cast<std::uintptr_t>(place.offset));
    }

    /// The entity's first `T` that is not being destroyed, as `Entity::GetComponent` finds it.
    template <class T>
    static T* Find(const Entity& entity) {
        for (const auto& component : entity.Components())
            if (T* found = As<T>(*component); found != nullptr && !component->IsBeingDestroyed())
                return found;
        return nullptr;
    }

private:
    // Where a `T` lies from the `Component` within an object of `type`; the `T` of a type
    // with several bases may lie before it.
    struct Place {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static constexpr std::ptrdiff_t none = PTRDIFF_MIN;

    template <class T>
    static Place Learn(Component& component, const std::type_info* type) {
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> learnt;
        const auto [at, fresh] = learnt.try_emplace(type, none);
        if (fresh)
            if (T* typed = dynamic_cast<T*>(&component))
                at->second = static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(typed) -
                                                         reinterpret_cast<std::uintptr_t>(&component));
        return {type, at->second};
    }
};

}  // namespace Engine

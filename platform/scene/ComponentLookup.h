#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/Entity.h"

namespace Engine {

/// A lookup of an entity's own component by type for code that asks in every frame (the
/// sorting group above each renderer, the panel above each widget). It finds what
/// `Entity::GetComponent` finds, but a failed dynamic cast walks the class tree comparing
/// type names, so whether a most-derived type is a `T` is kept per type (per thread).
class ComponentLookup {
public:
    template <class T>
    static T* Find(const Entity& entity) {
        for (const auto& component : entity.Components())
            if (IsA<T>(*component))
                if (T* found = entity.GetComponent<T>())
                    return found;
        return nullptr;
    }

private:
    template <class T>
    static bool IsA(const Component& component) {
        thread_local std::vector<std::pair<const std::type_info*, bool>> known;
        const std::type_info* type = &typeid(component);
        for (const auto& [seen, is] : known)
            if (seen == type)
                return is;
        const bool is = dynamic_cast<const T*>(&component) != nullptr;
        known.emplace_back(type, is);
        return is;
    }
};

}  // namespace Engine

#pragma once

#include <type_traits>

#include "framework/foundation/TextForm.h"
#include "framework/foundation/Variant.h"

namespace Korvo {

/// Null-tolerant helpers over key–value maps.
class DictionaryExtension {
public:
    template <class Map>
    static bool IsNullOrEmpty(const Map* dict) {
        return dict == nullptr || dict->empty();
    }
    template <class Map>
    static bool IsNullOrEmpty(const Map& dict) {
        return dict.empty();
    }

    /// The key is there and its value is present with a non-empty text form.
    template <class Map, class K>
    static bool Has(const Map* dict, const K& key) {
        return dict != nullptr && Has(*dict, key);
    }
    template <class Map, class K>
    static bool Has(const Map& dict, const K& key) {
        auto it = dict.find(key);
        if (it == dict.end())
            return false;
        const auto& value = it->second;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Variant>)
            return !value.IsEmpty() && !value.ToString().empty();
        else if constexpr (std::is_pointer_v<std::decay_t<decltype(value)>>)
            return value != nullptr && !TextForm(*value).empty();
        else
            return !TextForm(value).empty();
    }

    /// The stored value, or `defaultValue` for an absent or empty map or a missing key.
    template <class Map, class K, class V>
    static typename Map::mapped_type Get(const Map* dict, const K& key, const V& defaultValue) {
        if (dict == nullptr)
            return defaultValue;
        return Get(*dict, key, defaultValue);
    }
    template <class Map, class K, class V>
    static typename Map::mapped_type Get(const Map& dict, const K& key, const V& defaultValue) {
        auto it = dict.find(key);
        return it == dict.end() ? typename Map::mapped_type(defaultValue) : it->second;
    }
};

/// Helpers over flag enumerations.
class EnumExtension {
public:
    /// The value whose 32-bit integer is the OR of the two.
    template <class E>
    static E SetFlag(E flags, E flag) {
        return static_cast<E>(static_cast<std::int32_t>(flags) | static_cast<std::int32_t>(flag));
    }
};

}  // namespace Korvo

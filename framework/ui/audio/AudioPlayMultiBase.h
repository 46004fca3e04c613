#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/foundation/ReflectionUtil.h"
#include "framework/foundation/Singleton.h"
#include "framework/ui/audio/AudioItemInfo.h"
#include "framework/ui/audio/AudioUtil.h"
#include "platform/scene/Component.h"

namespace Korvo {

template <class T = void>
class AudioPlayMultiBase;

/// The base of the sound components that choose among several items by a key:
/// `AudioPlayMultiBase<>` holds the editor-made rows and, when its object is created, runs
/// the table step and then the wake step (both empty here).
template <>
class AudioPlayMultiBase<void> : public Engine::Component {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("items", &AudioPlayMultiBase::items);
    }

    std::vector<AudioItemEntry> items;

    void Awake() override {
        PrepareTable();
        OnAwake();
    }
    bool WantsUpdates() const override { return false; }

protected:
    /// Builds the lookup from `items`.
    virtual void PrepareTable() {}
    /// Starts the component's work once the table exists.
    virtual void OnAwake() {}
};

namespace detail {

/// A row key as a value of `K`: the name of an enumeration value, or else the framework's
/// value conversion, which throws "Can't cast value '{0}' to type '{1}'".
template <class K>
K ParseAudioKey(const std::string& text) {
    if constexpr (std::is_enum_v<K>) {
        if (const auto* names = Engine::EnumNames<K>::Table()) {
            for (const auto& [name, value] : *names) {
                if (name == text)
                    return value;
            }
        }
        throw InvalidCastError("Can't cast value '" + text + "' to type '" +
                               SingletonDetail::ShortTypeName(typeid(K)) + "'");
    } else {
        return ReflectionUtil::GetValue<K>(Variant(text));
    }
}

/// The table of `items`, each key standing once; throws for a key that does not convert or
/// that stands twice, so that a faulty component plays nothing.
template <class K>
std::map<K, AudioItemInfo> BuildAudioTable(const std::vector<AudioItemEntry>& items) {
    std::map<K, AudioItemInfo> table;
    for (const auto& row : items) {
        if (!table.emplace(ParseAudioKey<K>(row.key), row.value).second)
            throw Engine::DataError("the audio key \"" + row.key + "\" stands twice");
    }
    return table;
}

}  // namespace detail

/// A sound component that plays the item of a typed key (an enumeration of sound names,
/// for instance). Keys missing from the table are ignored by every operation.
template <class T>
class AudioPlayMultiBase : public AudioPlayMultiBase<void> {
public:
    /// The item of the key; null when unknown.
    virtual const AudioItemInfo* GetInfo(T key) const {
        auto found = table.find(key);
        return found != table.end() ? &found->second : nullptr;
    }
    /// Replaces the item of a known key.
    virtual void UpdateInfo(T key, const AudioItemInfo& info) {
        if (auto found = table.find(key); found != table.end())
            found->second = info;
    }
    virtual void Play(T key) {
        if (const AudioItemInfo* info = GetInfo(key))
            AudioUtil::Play(*info);
    }
    virtual void Stop(T key, float fadeOut) {
        if (const AudioItemInfo* info = GetInfo(key))
            AudioUtil::Stop(*info, fadeOut);
    }

protected:
    void PrepareTable() override {
        table.clear();
        table = detail::BuildAudioTable<T>(items);
    }

    std::map<T, AudioItemInfo> table;
};

}  // namespace Korvo

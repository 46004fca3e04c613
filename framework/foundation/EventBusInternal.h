#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "framework/foundation/Variant.h"
#include "platform/scene/Delegate.h"

namespace Korvo {

/// The key of a subscriber table: an event type and a channel tag. Two keys are equal when
/// their types are the same and their tags equal; the hash combines both.
struct DictionaryKey {
    std::type_index type;
    Variant tag;

    friend bool operator==(const DictionaryKey& a, const DictionaryKey& b) {
        return a.type == b.type && a.tag == b.tag;
    }
    struct Hash {
        std::size_t operator()(const DictionaryKey& key) const {
            return std::hash<std::string>{}(key.tag.ToString()) ^ key.type.hash_code();
        }
    };
};

/// The holder of the event bus: typed events on channels keyed by (tag, event type).
///
/// A subscriber is a delegate taking the event, or the event and a parameter; the same
/// delegate (same object and method) subscribed again under one key replaces its entry, so it
/// is held once. A dispatch calls the subscribers of a copy of the key's table, in the order
/// they first subscribed: subscriptions made meanwhile count from the next dispatch. A
/// subscriber that throws ends the dispatch; the error reaches the dispatcher. Subscribers with
/// a parameter hear only dispatches with one. A dispatch that finds no table for its key logs
/// a warning; a key whose subscribers all left stays, and dispatching to it is silent.
///
/// A scene service that survives scene loads, made on first use. Main thread only.
class EventBusInternal final : public SingletonMB<EventBusInternal> {
public:
    static constexpr std::string_view DefaultTag = "default";

    template <class T>
    using Callback = Engine::Delegate<void(T)>;
    template <class T>
    using CallbackWithParam = Engine::Delegate<void(T, const Variant&)>;

    template <class T>
    void Subscribe(const Variant& tag, const Callback<T>& eventCallback) {
        Add(eventObservers, Key<T>(tag), OnEventWrapper<T>{eventCallback});
    }
    template <class T>
    void Subscribe(const Variant& tag, const CallbackWithParam<T>& eventCallback) {
        Add(eventWithParamObservers, Key<T>(tag), OnEventWithParamWrapper<T>{eventCallback});
    }
    template <class T>
    void Unsubscribe(const Variant& tag, const Callback<T>& eventCallback) {
        Remove<OnEventWrapper<T>>(eventObservers, Key<T>(tag), eventCallback);
    }
    template <class T>
    void Unsubscribe(const Variant& tag, const CallbackWithParam<T>& eventCallback) {
        Remove<OnEventWithParamWrapper<T>>(eventWithParamObservers, Key<T>(tag), eventCallback);
    }

    /// Sends `action` on the channel (`tag`, T); an empty `param` means none.
    template <class T>
    void Dispatch(const Variant& tag, const T& action, const Variant& param) {
        DictionaryKey key = Key<T>(tag);
        bool delivered = false;
        if (auto* list = Find<OnEventWrapper<T>>(eventObservers, key)) {
            auto copy = list->items;
            delivered = true;
            for (const auto& callback : copy)
                callback(action);
        }
        if (!param.IsEmpty()) {
            if (auto* list = Find<OnEventWithParamWrapper<T>>(eventWithParamObservers, key)) {
                auto copy = list->items;
                for (const auto& callback : copy)
                    callback(action, param);
                return;
            }
        }
        if (!delivered)
            ReportUndelivered(tag, EventText(action), param);
    }

    /// Empties both tables.
    void Clear();

    bool WantsUpdates() const override { return false; }

private:
    /// The inner callback of a subscription that takes the event: it holds the subscriber and
    /// hands it the dispatched event; its identity is the subscriber's.
    template <class T>
    struct OnEventWrapper {
        Callback<T> subscriber;
        void operator()(const T& action) const { subscriber(action); }
    };
    /// The same for a subscription that also takes the dispatch's parameter.
    template <class T>
    struct OnEventWithParamWrapper {
        CallbackWithParam<T> subscriber;
        void operator()(const T& action, const Variant& param) const { subscriber(action, param); }
    };

    /// The subscribers of one key; the key's event type says which wrappers it holds.
    struct ListBase {
        virtual ~ListBase() = default;
    };
    template <class W>
    struct List final : ListBase {
        std::vector<W> items;
    };
    using Table = std::unordered_map<DictionaryKey, std::unique_ptr<ListBase>, DictionaryKey::Hash>;

    template <class T>
    static DictionaryKey Key(const Variant& tag) {
        return DictionaryKey{std::type_index(typeid(T)), tag};
    }

    template <class W>
    static List<W>* Find(Table& table, const DictionaryKey& key) {
        auto it = table.find(key);
        // The key carries the event type, and each table one callback shape, so the cast holds.
        return it == table.end() ? nullptr : static_cast<List<W>*>(it->second.get());
    }

    template <class W>
    static void Add(Table& table, const DictionaryKey& key, const W& wrapper) {
        auto& slot = table[key];
        if (!slot)
            slot = std::make_unique<List<W>>();
        auto& items = static_cast<List<W>*>(slot.get())->items;
        for (auto& item : items) {
            if (item.subscriber == wrapper.subscriber) {
                item = wrapper;
                return;
            }
        }
        items.push_back(wrapper);
    }

    template <class W, class D>
    static void Remove(Table& table, const DictionaryKey& key, const D& subscriber) {
        if (auto* list = Find<W>(table, key))
            std::erase_if(list->items, [&](const W& item) { return item.subscriber == subscriber; });
    }

    template <class T>
    static std::string EventText(const T& action) {
        if constexpr (std::is_enum_v<T>)
            return TextForm(static_cast<std::underlying_type_t<T>>(action));
        else
            return TextForm(action);
    }

    static void ReportUndelivered(const Variant& tag, const std::string& action, const Variant& param);

    Table eventObservers;
    Table eventWithParamObservers;
};

}  // namespace Korvo

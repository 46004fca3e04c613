#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Component.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace Korvo {

namespace SingletonDetail {

/// A type's name without its namespaces: "ObjectPool" for `Korvo::ObjectPool`.
std::string ShortTypeName(const std::type_info& type);
/// Logs that the loaded scenes hold more than one object of a singleton type.
void ReportDuplicates(std::string_view tag);

/// The behaviour singletons' getter, shared by the two forms; `persistent` marks a created
/// entity to survive scene loads.
template <class T>
struct BehaviourSlot {
    // Recursive, so that a component that asks for its own instance while it wakes inside the
    // creation does not lock itself out.
    static inline std::recursive_mutex syncRoot;
    static inline Engine::Ref<T> instance;
    static inline bool hooked = false;

    static T& Get(std::string_view tag, bool persistent) {
        if (T* live = instance.Get())
            return *live;
        std::lock_guard lock(syncRoot);
        if (T* live = instance.Get())
            return *live;
        Hook();
        auto found = Engine::SceneManager::FindObjectsOfType<T>();
        instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            ReportDuplicates(tag);
            return *found.front();
        }
        if (!instance) {
            Engine::Entity& holder = Engine::Entity::Create("_" + ShortTypeName(typeid(T)));
            T& made = holder.AddComponent<T>();
            instance = &made;
            if (persistent)
                holder.DontDestroyOnLoad();
        }
        return *instance;
    }

    static bool Exists() { return static_cast<bool>(instance); }

    // A world reset forgets the instance; the hook goes with the reset, so the next creation
    // adds it again.
    static void Hook() {
        if (hooked)
            return;
        hooked = true;
        Engine::World::AddResetHook([] {
            instance.Reset();
            hooked = false;
        });
    }
};

}  // namespace SingletonDetail

/// The base of a scene service: one behaviour, found in the loaded scenes or else created
/// on a new entity "_" + the short type name that survives scene loads.
///
/// A subclass names itself: `class ObjectPool : public SingletonMB<ObjectPool>`. An
/// instance found in a scene ends with its scene; the first call after that searches again.
/// When the scenes hold more than one, the error is logged and the first one the engine
/// reports is used; nothing is destroyed. The getter takes a per-type lock around the search
/// and creation only. Engine objects are main-thread objects: call it from the main thread.
template <class T>
class SingletonMB : public Engine::Component {
public:
    static T& instance() { return Slot::Get("[SingletonMB]", true); }
    /// Whether the instance exists now; never searches or creates anything, so that teardown
    /// code can ask without bringing a service back to life.
    static bool IsExistInstance() { return Slot::Exists(); }

private:
    using Slot = SingletonDetail::BehaviourSlot<T>;
};

/// The same as `SingletonMB`, but a created entity belongs to the current scene and goes
/// with it.
template <class T>
class SingletonMB2 : public Engine::Component {
public:
    static T& instance() { return Slot::Get("[SingletonMB2]", false); }
    static bool IsExistInstance() { return Slot::Exists(); }

private:
    using Slot = SingletonDetail::BehaviourSlot<T>;
};

/// The base of a settings asset that exists once: loaded from the built-in resources under
/// the short type name ("GameSettings"), or, when there is none or it is of another type, a
/// new asset with the code's defaults that is stored nowhere. T is registered with
/// `ENGINE_ASSET` and default-constructible. A failure while loading (a file that exists but
/// does not load) reaches the caller. A world reset forgets the instance.
template <class T>
class SingletonSO : public Engine::Asset {
public:
    static T& instance() {
        if (T* live = loaded.Get())
            return *live;
        std::lock_guard lock(syncRoot);
        if (T* live = loaded.Get())
            return *live;
        Hook();
        T* asset = Engine::Resources::Load<T>(SingletonDetail::ShortTypeName(typeid(T)));
        if (asset == nullptr) {
            owned = std::make_unique<T>();
            asset = owned.get();
        }
        loaded = asset;
        return *asset;
    }
    static bool IsExistInstance() { return static_cast<bool>(loaded); }

protected:
    SingletonSO() = default;

private:
    static void Hook() {
        if (hooked)
            return;
        hooked = true;
        Engine::World::AddResetHook([] {
            loaded.Reset();
            owned.reset();
            hooked = false;
        });
    }

    static inline std::mutex syncRoot;
    static inline Engine::Ref<T> loaded;
    static inline std::unique_ptr<T> owned;
    static inline bool hooked = false;
};

/// The base of a plain class that exists once, made with its parameterless constructor,
/// which may be public or protected. A world reset drops it.
template <class T>
class SingletonClass {
public:
    static T& instance() {
        if (T* made = current.load(std::memory_order_acquire))
            return *made;
        std::lock_guard lock(syncRoot);
        if (T* made = current.load(std::memory_order_relaxed))
            return *made;
        if constexpr (std::is_default_constructible_v<T>) {
            storage = std::make_unique<T>();
        } else {
            struct Made final : T {};
            storage = std::make_unique<Made>();
        }
        current.store(storage.get(), std::memory_order_release);
        Engine::World::AddResetHook([] {
            current.store(nullptr, std::memory_order_release);
            storage.reset();
        });
        return *storage;
    }

protected:
    SingletonClass() = default;

private:
    static inline std::mutex syncRoot;
    static inline std::atomic<T*> current{nullptr};
    static inline std::unique_ptr<T> storage;
};

}  // namespace Korvo

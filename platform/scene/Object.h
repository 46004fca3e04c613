#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

/// Thrown when a stale or empty handle is followed.
class StaleReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object;

namespace detail {

// The slot table behind `Object::Resolve`, here so that following a handle is inlined.
// Slots live in fixed chunks that are never moved or freed, so that following a handle
// reads two atomics and takes no lock. Handing slots out and back takes the table's lock
// (in Object.cpp); that happens on the main thread, but a worker may still ask whether a
// handle is alive. The chunk array is constant-initialised and needs no destruction, so
// it outlives every object, statics destroyed at exit included.
constexpr std::uint32_t objectChunkBits = 12;
constexpr std::uint32_t objectChunkSize = 1u << objectChunkBits;
constexpr std::uint32_t objectMaxChunks = 4096;

struct ObjectSlot {
    std::atomic<Object*> object{nullptr};
    std::atomic<std::uint32_t> generation{1};
};

extern std::array<std::atomic<ObjectSlot*>, objectMaxChunks> objectChunks;

}  // namespace detail

/// The base of everything a handle can point at: entities, components and assets.
///
/// Each object takes a slot in one process-wide table when it is constructed and
/// gives it back, with a new generation, when it is destroyed. A `Ref` remembers
/// the slot and the generation, so it can tell that its object is gone without
/// ever touching freed memory.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t SlotIndex() const { return slot; }
    std::uint32_t SlotGeneration() const { return generation; }

    /// A name for logs and lookups; entities and assets use it, components report their entity's.
    virtual const std::string& GetName() const;

    /// Whether routines owned by this object may go on. A component answers false once its
    /// entity is inactive in the hierarchy; the scheduler then stops those routines for good.
    virtual bool CanRunRoutines() const { return true; }

    /// Looks an object up by slot; nullptr when that generation has gone.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation) {
        if ((slot >> detail::objectChunkBits) >= detail::objectMaxChunks)
            return nullptr;
        detail::ObjectSlot* chunk =
            detail::objectChunks[slot >> detail::objectChunkBits].load(std::memory_order_acquire);
        if (chunk == nullptr)
            return nullptr;
        detail::ObjectSlot& entry = chunk[slot & (detail::objectChunkSize - 1)];
        if (entry.generation.load(std::memory_order_acquire) != generation)
            return nullptr;
        return entry.object.load(std::memory_order_acquire);
    }

    /// Objects alive now, for leak checks in tests and the benchmark.
    static std::size_t LiveCount();

private:
    std::uint32_t slot;
    std::uint32_t generation;
};

/// A weak, generation-checked handle. It tests false once its object is destroyed and
/// throws `StaleReference` when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    Ref(T& object) { Assign(&object); }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.Get());
    }

    /// The object, or nullptr when empty or destroyed.
    T* Get() const {
        if (pointer == nullptr || Object::Resolve(slot, generation) == nullptr)
            return nullptr;
        return pointer;
    }

    T& operator*() const { return Follow(); }
    T* operator->() const { return &Follow(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// True when this handle was given an object, destroyed or not.
    bool WasAssigned() const { return pointer != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.slot == b.slot && a.generation == b.generation && a.pointer == b.pointer;
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Ref;

    void Assign(T* object) {
        pointer = object;
        if (object != nullptr) {
            const Object* base = object;
            slot = base->SlotIndex();
            generation = base->SlotGeneration();
        }
    }

    T& Follow() const {
        T* object = Get();
        if (object == nullptr)
            throw StaleReference(pointer == nullptr ? "empty reference followed"
                                                    : "stale reference followed");
        return *object;
    }

    T* pointer = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A checked downcast of a handle: empty when the object is not a `T`.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.Get()));
}

}  // namespace Engine

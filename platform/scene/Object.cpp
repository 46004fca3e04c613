#include "platform/scene/Object.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

// Slots live in fixed chunks that are never moved or freed, so that following a handle
// reads two atomics and takes no lock. Handing slots out and back takes the lock; that
// happens on the main thread, but a worker may still ask whether a handle is alive.
constexpr std::uint32_t chunkBits = 12;
constexpr std::uint32_t chunkSize = 1u << chunkBits;
constexpr std::uint32_t maxChunks = 4096;

struct Slot {
    std::atomic<Object*> object{nullptr};
    std::atomic<std::uint32_t> generation{1};
};

struct SlotTable {
    std::mutex lock;
    std::array<std::atomic<Slot*>, maxChunks> chunks{};
    std::vector<std::unique_ptr<Slot[]>> owned;
    std::uint32_t next = 1;  // slot 0 stays empty, so a default handle never resolves
    std::vector<std::uint32_t> free;
    std::size_t live = 0;

    Slot& At(std::uint32_t index) {
        return chunks[index >> chunkBits].load(std::memory_order_acquire)[index & (chunkSize - 1)];
    }
};

// The table outlives every object: entities held in static services are destroyed after
// ordinary statics at exit, and must still find their slots. It is never freed.
SlotTable& Table() {
    static SlotTable* const table = std::make_unique<SlotTable>().release();
    return *table;
}

const std::string emptyName;

}  // namespace

Object::Object() {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    if (table.free.empty()) {
        slot = table.next++;
        std::uint32_t chunk = slot >> chunkBits;
        if (chunk >= maxChunks)
            throw std::length_error("too many live objects");
        if (table.chunks[chunk].load() == nullptr) {
            table.owned.push_back(std::make_unique<Slot[]>(chunkSize));
            table.chunks[chunk].store(table.owned.back().get(), std::memory_order_release);
        }
    } else {
        slot = table.free.back();
        table.free.pop_back();
    }
    Slot& entry = table.At(slot);
    generation = entry.generation.load(std::memory_order_relaxed);
    entry.object.store(this, std::memory_order_release);
    ++table.live;
}

Object::~Object() {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    Slot& entry = table.At(slot);
    entry.generation.fetch_add(1, std::memory_order_acq_rel);
    entry.object.store(nullptr, std::memory_order_release);
    table.free.push_back(slot);
    --table.live;
}

const std::string& Object::GetName() const {
    return emptyName;
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    auto& table = Table();
    if ((slot >> chunkBits) >= maxChunks)
        return nullptr;
    Slot* chunk = table.chunks[slot >> chunkBits].load(std::memory_order_acquire);
    if (chunk == nullptr)
        return nullptr;
    Slot& entry = chunk[slot & (chunkSize - 1)];
    if (entry.generation.load(std::memory_order_acquire) != generation)
        return nullptr;
    return entry.object.load(std::memory_order_acquire);
}

std::size_t Object::LiveCount() {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    return table.live;
}

}  // namespace Engine

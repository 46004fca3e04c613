#include "platform/scene/Object.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

constinit std::array<std::atomic<detail::ObjectSlot*>, detail::objectMaxChunks> detail::objectChunks{};

namespace {

using detail::objectChunkBits;
using detail::objectChunks;
using detail::objectChunkSize;
using detail::objectMaxChunks;
using Slot = detail::ObjectSlot;

// What handing slots out and back needs besides the chunks, under one lock.
struct SlotTable {
    std::mutex lock;
    std::vector<std::unique_ptr<Slot[]>> owned;
    std::uint32_t next = 1;  // slot 0 stays empty, so a default handle never resolves
    std::vector<std::uint32_t> free;
    std::size_t live = 0;

    Slot& At(std::uint32_t index) {
        return objectChunks[index >> objectChunkBits].load(
            std::memory_order_acquire)[index & (objectChunkSize - 1)];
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
        std::uint32_t chunk = slot >> objectChunkBits;
        if (chunk >= objectMaxChunks)
            throw std::length_error("too many live objects");
        if (objectChunks[chunk].load() == nullptr) {
            table.owned.push_back(std::make_unique<Slot[]>(objectChunkSize));
            objectChunks[chunk].store(table.owned.back().get(), std::memory_order_release);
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

std::size_t Object::LiveCount() {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    return table.live;
}

}  // namespace Engine

/*
 * Reuses entities through two maps on the shared instance: pooledObjects holds the waiting copies
 * per template, spawnedObjects the copies handed out from a pool. Spawn takes from the front of a
 * template's queue and records the copy; recycling uses that record to find the queue again and
 * appends. A pool has to exist before Spawn for the copy to be tracked. Engine calls may run code
 * that comes back into the pool, so bulk recycling and clearing first move their working lists out
 * of the members.
 */
#include "framework/foundation/ObjectPool.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace Korvo {

ENGINE_COMPONENT(ObjectPool);

// Packs the slot index into the upper 32 bits and the generation into the lower ones: slot 3,
// generation 2 gives 12884901890. A different generation in the same slot is a different key, so a
// record of an earlier object there does not match.
std::uint64_t ObjectPool::KeyOf(const Engine::Object& object) {
    return (static_cast<std::uint64_t>(object.SlotIndex()) << 32) | object.SlotGeneration();
}

void ObjectPool::Awake() {
    if (startupPoolMode == StartupPoolMode::WhenCreated)
        CreateStartupPools();
}

void ObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::WhenStarted)
        CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    ObjectPool& pool = instance();
    if (pool.startupPoolsCreated)
        return;
    // Set before the first pool is made, so a call arriving while copies are being created returns
    // at the check above.
    pool.startupPoolsCreated = true;
    // Pools made below may run code that changes the list; work on a copy.
    auto entries = pool.startupPools;
    for (const StartupPool& entry : entries)
        CreatePool(entry.templateEntity, entry.size);
}

Engine::Entity& ObjectPool::MakeCopy(Engine::Entity& templateEntity, Engine::Transform* parent) {
    Engine::Entity& copy =
        Engine::Instantiate(templateEntity, parent != nullptr ? &parent->entity() : nullptr);
    copy.SetName(templateEntity.GetName());
    return copy;
}

void ObjectPool::CreatePool(const EntityRef& templateEntity, int initialPoolSize) {
    Engine::Entity* source = templateEntity.Get();
    if (source == nullptr)
        return;
    ObjectPool& pool = instance();
    std::uint64_t key = KeyOf(*source);
    if (pool.pooledObjects.contains(key))
        return;
    // The pool is registered before it is filled, even with size 0, so a nested call for the same
    // template stops at the check above and later spawns are tracked.
    Pool& made = pool.pooledObjects[key];
    made.templateEntity = templateEntity;
    // The cast keeps the comparison signed: a size of -1 makes no copies, while an unsigned
    // comparison would turn it into a huge count.
    while (static_cast<int>(made.items.size()) < initialPoolSize) {
        Engine::Entity& copy = MakeCopy(*source, &pool.transform());
        copy.SetActive(false);
        made.items.emplace_back(copy);
    }
}

void ObjectPool::CreatePool_Sound(const EntityRef& templateEntity, int initialPoolSize) {
    CreatePool(templateEntity, initialPoolSize);
}

Engine::Entity& ObjectPool::Spawn(const EntityRef& templateEntity, Engine::Transform* parent,
                                  glm::vec3 position, glm::quat rotation) {
    // A missing template fails here, before any pool state is touched.
    Engine::Entity& source = *templateEntity;
    ObjectPool& pool = instance();
    std::uint64_t templateKey = KeyOf(source);
    auto found = pool.pooledObjects.find(templateKey);
    if (found == pool.pooledObjects.end()) {
        Engine::Entity& copy = MakeCopy(source, parent);
        copy.transform().SetLocalPosition(position);
        copy.transform().SetLocalRotation(rotation);
        return copy;
    }
    auto& items = found->second.items;
    Engine::Entity* copy = nullptr;
    // Drops handles of destroyed copies until a live one turns up. With two dead handles ahead of
    // a live one, all three leave the queue and the third is used; if none is live, a new copy is
    // made below.
    while (copy == nullptr && !items.empty()) {
        copy = items.front().Get();
        items.pop_front();
    }
    if (copy != nullptr) {
        try {
            copy->transform().SetParent(parent, false);
        } catch (...) {
            // A parent the copy cannot go under: the copy keeps its place at the front.
            items.push_front(*copy);
            throw;
        }
        // Position and rotation are local to the parent, so they follow SetParent. Switching on
        // comes last, so the copy becomes active already in place.
        copy->transform().SetLocalPosition(position);
        copy->transform().SetLocalRotation(rotation);
        copy->SetActive(true);
    } else {
        copy = &MakeCopy(source, parent);
        copy->transform().SetLocalPosition(position);
        copy->transform().SetLocalRotation(rotation);
    }
    // The rising order number keeps the hand-out sequence, which the unordered map cannot.
    // Assignment also replaces any record already stored under this key.
    pool.spawnedObjects[KeyOf(*copy)] = Spawned{*copy, templateKey, pool.nextOrder++};
    return *copy;
}

void ObjectPool::RecycleKnown(std::uint64_t key) {
    auto it = spawnedObjects.find(key);
    if (it == spawnedObjects.end())
        return;
    Engine::Entity* copy = it->second.copy.Get();
    if (copy == nullptr) {
        spawnedObjects.erase(it);
        return;
    }
    // Without a pool the record stays, so the copy still counts as spawned. If a pool for the same
    // template is created later, recycling the copy works again.
    auto owner = pooledObjects.find(it->second.templateKey);
    if (owner == pooledObjects.end())
        return;
    owner->second.items.emplace_back(*copy);
    // The record goes before the copy is moved and switched off, so a nested Recycle of the same
    // copy finds it untracked and cannot queue it twice.
    spawnedObjects.erase(it);
    // Copies handed out into a scene come back to the pool's own, lasting scene first.
    if (!copy->IsPersistent() && entity().IsPersistent())
        copy->DontDestroyOnLoad();
    copy->transform().SetParent(&transform(), false);
    copy->SetActive(false);
}

void ObjectPool::Recycle(const EntityRef& entity) {
    ObjectPool& pool = instance();
    if (Engine::Entity* live = entity.Get()) {
        std::uint64_t key = KeyOf(*live);
        if (pool.spawnedObjects.contains(key))
            pool.RecycleKnown(key);
        else
            live->SetActive(false);
        return;
    }
    // A destroyed copy can only be recognised by its handle.
    std::erase_if(pool.spawnedObjects, [&entity](const auto& item) { return item.second.copy == entity; });
}

// Appends the keys of tracked copies in hand-out order; a null templateKey selects the copies of
// every template. Map iteration has no useful order, so pairs are sorted by order number first: 7,
// 2, 5 come out as 2, 5, 7.
void ObjectPool::CollectSpawned(const std::uint64_t* templateKey, std::vector<std::uint64_t>& keys) const {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ordered;
    for (const auto& [key, spawned] : spawnedObjects) {
        if (templateKey == nullptr || spawned.templateKey == *templateKey)
            ordered.emplace_back(spawned.order, key);
    }
    std::sort(ordered.begin(), ordered.end());
    for (const auto& [order, key] : ordered)
        keys.push_back(key);
}

void ObjectPool::RecycleAll(const EntityRef& templateEntity) {
    Engine::Entity* source = templateEntity.Get();
    if (source == nullptr)
        return;
    ObjectPool& pool = instance();
    std::uint64_t templateKey = KeyOf(*source);
    pool.recycleTempList.clear();
    pool.CollectSpawned(&templateKey, pool.recycleTempList);
    // Moved into a local so that a nested RecycleAll, which clears and refills the member, cannot
    // disturb this loop. Keys recycled meanwhile are ignored by RecycleKnown.
    auto keys = std::move(pool.recycleTempList);
    for (std::uint64_t key : keys)
        pool.RecycleKnown(key);
    keys.clear();
    // Hands the emptied buffer back so its capacity can serve the next call.
    pool.recycleTempList = std::move(keys);
}

void ObjectPool::RecycleAll() {
    ObjectPool& pool = instance();
    pool.recycleTempList.clear();
    pool.CollectSpawned(nullptr, pool.recycleTempList);
    auto keys = std::move(pool.recycleTempList);
    for (std::uint64_t key : keys)
        pool.RecycleKnown(key);
    keys.clear();
    pool.recycleTempList = std::move(keys);
}

bool ObjectPool::IsSpawned(const Engine::Entity& entity) {
    return instance().spawnedObjects.contains(KeyOf(entity));
}

int ObjectPool::CountPooled(const EntityRef& templateEntity) {
    Engine::Entity* source = templateEntity.Get();
    if (source == nullptr)
        return 0;
    auto& pools = instance().pooledObjects;
    auto it = pools.find(KeyOf(*source));
    // Counts handles, so destroyed copies that Spawn has not yet skipped are included.
    return it == pools.end() ? 0 : static_cast<int>(it->second.items.size());
}

int ObjectPool::CountAllPooled() {
    int total = 0;
    for (const auto& [key, pool] : instance().pooledObjects)
        total += static_cast<int>(pool.items.size());
    return total;
}

int ObjectPool::CountSpawned(const EntityRef& templateEntity) {
    Engine::Entity* source = templateEntity.Get();
    if (source == nullptr)
        return 0;
    std::uint64_t templateKey = KeyOf(*source);
    int total = 0;
    for (const auto& [key, spawned] : instance().spawnedObjects)
        total += spawned.templateKey == templateKey ? 1 : 0;
    return total;
}

int ObjectPool::CountAllSpawned() {
    // Includes destroyed copies not yet forgotten and copies whose pool was cleared.
    return static_cast<int>(instance().spawnedObjects.size());
}

ObjectPool::EntityList& ObjectPool::GetPooled(const EntityRef& templateEntity, EntityList& list,
                                              bool appendList) {
    if (!appendList)
        list.clear();
    Engine::Entity* source = templateEntity.Get();
    if (source == nullptr)
        return list;
    auto& pools = instance().pooledObjects;
    if (auto it = pools.find(KeyOf(*source)); it != pools.end())
        list.insert(list.end(), it->second.items.begin(), it->second.items.end());
    return list;
}

ObjectPool::EntityList& ObjectPool::GetSpawned(const EntityRef& templateEntity, EntityList& list,
                                               bool appendList) {
    if (!appendList)
        list.clear();
    Engine::Entity* source = templateEntity.Get();
    if (source == nullptr)
        return list;
    ObjectPool& pool = instance();
    std::uint64_t templateKey = KeyOf(*source);
    std::vector<std::uint64_t> keys;
    pool.CollectSpawned(&templateKey, keys);
    // Nothing changes the map between collecting and this lookup, so each key is found. The handle
    // is passed on unchecked and may refer to a destroyed copy; callers have to test it.
    for (std::uint64_t key : keys)
        list.push_back(pool.spawnedObjects.at(key).copy);
    return list;
}

void ObjectPool::ClearPool(const EntityRef& templateEntity, bool unloadTemplate) {
    Engine::Entity* source = templateEntity.Get();
    if (source == nullptr)
        return;
    // Recycling first brings the copies that are out back into the queue, so they are destroyed
    // with the waiting ones. It needs the pool entry, hence the erase comes later.
    RecycleAll(templateEntity);
    ObjectPool& pool = instance();
    auto it = pool.pooledObjects.find(KeyOf(*source));
    if (it == pool.pooledObjects.end())
        return;
    auto items = std::move(it->second.items);
    // The entry is gone before the first copy is destroyed, so code triggered by the destruction
    // sees no pool for this template.
    pool.pooledObjects.erase(it);
    for (const EntityRef& copy : items) {
        if (Engine::Entity* live = copy.Get()) {
            if (unloadTemplate)
                Engine::SceneManager::DestroyImmediate(*live);
            else
                Engine::SceneManager::Destroy(*live);
        }
    }
}

void ObjectPool::AllClear() {
    ObjectPool& pool = instance();
    auto pools = std::move(pool.pooledObjects);
    // A moved-from map is valid but its contents are unspecified; clear makes it definitely empty.
    pool.pooledObjects.clear();
    for (auto& [key, each] : pools) {
        for (const EntityRef& copy : each.items) {
            if (Engine::Entity* live = copy.Get())
                Engine::SceneManager::Destroy(*live);
        }
    }
}

}  // namespace Korvo

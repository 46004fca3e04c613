/*
 * Hands out copies of scene templates, with one object pool per resource path. AddPool loads a
 * template, keeps one original under a switched-off holder, records it in `pool` and has the
 * waiting copies made; SpawnTemplate then draws from that pool, adding it first if needed. Awake
 * registers the common set through the same call, and Clear drops everything outside that set.
 * SpawnUnit sits on top and picks the path by unit kind.
 */
#include "game/core/board/TemplatePool.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/foundation/ObjectPoolExtensions.h"
#include "game/core/units/UnitBase.h"
#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

ENGINE_COMPONENT(TemplatePool);

namespace {

struct CommonPool {
    std::string_view path;
    int size;
};

// The number is how many copies are made ahead: 30 for blocks, 1 to 5 for the others.
constexpr CommonPool COMMON_POOLS[] = {
    {TemplatePool::TEMPLATE_UNIT_BLOCK, 30},          {TemplatePool::TEMPLATE_UNIT_COIN, 3},
    {TemplatePool::TEMPLATE_UNIT_CHEST, 3},           {TemplatePool::TEMPLATE_UNIT_BOMB, 3},
    {TemplatePool::TEMPLATE_UNIT_LEVELUP, 3},         {TemplatePool::TEMPLATE_UNIT_LEVELUPTOP, 3},
    {TemplatePool::TEMPLATE_VFX_UI_COMBO_SHOW, 3},    {TemplatePool::TEMPLATE_VFX_UI_SCORE_PLUS, 3},
    {TemplatePool::TEMPLATE_VFX_UNIT_DROP, 5},        {TemplatePool::TEMPLATE_VFX_UNIT_MERGE, 5},
    {TemplatePool::TEMPLATE_VFX_COIN_GET, 1},         {TemplatePool::TEMPLATE_VFX_CHEST_GET, 3},
    {TemplatePool::TEMPLATE_VFX_BOMB_EXPLODE, 3},     {TemplatePool::TEMPLATE_VFX_BOMB_OTHER_EXPLODE, 3},
    {TemplatePool::TEMPLATE_VFX_LEVEL_UP_EXPLODE, 3}, {TemplatePool::TEMPLATE_VFX_LEVEL_UP_TOP_EXPLODE, 3},
};

// "Game/Block" gives "Block"; a path without a slash comes back whole.
std::string_view LastSegment(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string_view TemplatePool::UnitTemplate(UnitType type) {
    switch (type) {
        case UnitType::Block:
            return TEMPLATE_UNIT_BLOCK;
        case UnitType::LevelUpTop:
            return TEMPLATE_UNIT_LEVELUPTOP;
        case UnitType::LevelUp:
            return TEMPLATE_UNIT_LEVELUP;
        case UnitType::Bomb:
            return TEMPLATE_UNIT_BOMB;
        case UnitType::Chest:
            return TEMPLATE_UNIT_CHEST;
        case UnitType::Coin:
            return TEMPLATE_UNIT_COIN;
    }
    // Reached only by a value outside the enumerators. SpawnUnit reads the empty path as "no such
    // kind".
    return {};
}

void TemplatePool::Awake() {
    // A second run would load every common template again and overwrite its entry in `pool`, since
    // AddPool does not look for an existing one.
    if (started)
        return;
    started = true;
    for (const CommonPool& common : COMMON_POOLS)
        AddPool(common.path, common.size, true);
}

Engine::Entity& TemplatePool::Holder() {
    // Templates wait under an entity that is never switched on, so that their components
    // never wake; only their copies do.
    if (Engine::Entity* live = holder.Get())
        return *live;
    Engine::Entity& made = Engine::Entity::Create("Templates", &entity());
    // Switched off before it is returned, so even the first template is placed under an inactive
    // parent.
    made.SetActive(false);
    holder = &made;
    return made;
}

void TemplatePool::AddPool(std::string_view path, int poolSize, bool isCommon) {
    Engine::Template* loaded = Engine::Template::TryLoad(path);
    // A failed load leaves no entry, so HasPool stays false and the next SpawnTemplate for this
    // path tries again.
    if (loaded == nullptr)
        return;
    Engine::Entity& original = loaded->Instantiate(&Holder());
    original.SetName(LastSegment(path));
    pool[std::string(path)] = &original;
    Korvo::ObjectPoolExtensions::CreatePool(Engine::Ref<Engine::Entity>(&original), poolSize);
    if (isCommon && std::find(commonTemplates.begin(), commonTemplates.end(), path) == commonTemplates.end())
        commonTemplates.emplace_back(path);
}

void TemplatePool::InitPool(const std::vector<std::string>& paths, int poolSize) {
    for (const std::string& path : paths)
        if (!HasPool(path))
            AddPool(path, poolSize, false);
}

Engine::Entity* TemplatePool::GetTemplate(std::string_view path) const {
    // The map's `std::less<>` comparator lets a string_view be looked up without building a
    // string.
    auto found = pool.find(path);
    return found == pool.end() ? nullptr : found->second.Get();
}

bool TemplatePool::HasPool(std::string_view path) const {
    auto found = pool.find(path);
    // An entry alone is not enough: when its original is gone the answer is false, and the callers
    // then load the template anew.
    return found != pool.end() && static_cast<bool>(found->second);
}

Engine::Entity* TemplatePool::SpawnTemplate(std::string_view path, Engine::Transform* parent, int poolSize) {
    if (!HasPool(path))
        AddPool(path, poolSize, false);
    if (parent == nullptr)
        Engine::Log::Warning(fmt::format("[TemplatePool] SpawnTemplate():: parent is null ({})", path));
    // Looked up only now because AddPool may just have added or replaced the entry; it is still
    // absent if the load failed.
    auto found = pool.find(path);
    if (found == pool.end() || !found->second)
        return nullptr;
    return &Korvo::ObjectPoolExtensions::Spawn(found->second, parent);
}

UnitBase* TemplatePool::SpawnUnit(UnitType type, Engine::Transform* parent, glm::vec3 localPosition) {
    const std::string_view path = UnitTemplate(type);
    if (path.empty())
        return nullptr;
    // The 3 matters only when the path has no pool yet; blocks normally come from the 30 made in
    // Awake.
    Engine::Entity* copy = SpawnTemplate(path, parent, 3);
    if (copy == nullptr)
        return nullptr;
    UnitBase* unit = copy->GetComponent<UnitBase>();
    // A reused copy can still carry the scale of its last use, for example after shrinking out, so
    // it is set back to one.
    copy->transform().SetLocalScale(glm::vec3(1.0f));
    copy->transform().SetLocalPosition(localPosition);
    return unit;
}

void TemplatePool::Clear() {
    // The iterator moves by hand because `erase` invalidates the erased position and returns the
    // next one.
    for (auto it = pool.begin(); it != pool.end();) {
        if (std::find(commonTemplates.begin(), commonTemplates.end(), it->first) != commonTemplates.end()) {
            ++it;
            continue;
        }
        if (Engine::Entity* original = it->second.Get()) {
            // The pool is found through its original, so it is cleared with its copies before the
            // original is destroyed.
            Korvo::ObjectPoolExtensions::ClearPool(it->second, true);
            Engine::SceneManager::DestroyImmediate(*original);
        }
        it = pool.erase(it);
    }
}

}  // namespace Tallyplunk

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/foundation/Singleton.h"
#include "game/core/board/UnitType.h"

namespace Engine {
class Entity;
class Transform;
}  // namespace Engine

namespace Tallyplunk {

class UnitBase;

/// The process-wide pool of board units and board effects: template resource paths mapped
/// to object pools. The sixteen common pools are made when the pool comes to life and live
/// for the process; pools made on demand go with `Clear`, which the board calls when it
/// restarts, retries or reloads a stage. Units and effects are never built during play
/// while their pool has a free copy. Main thread only.
class TemplatePool : public Korvo::SingletonMB<TemplatePool> {
public:
    static constexpr std::string_view TEMPLATE_UNIT_BLOCK = "Game/Block";
    static constexpr std::string_view TEMPLATE_UNIT_COIN = "Game/Coin";
    static constexpr std::string_view TEMPLATE_UNIT_CHEST = "Game/Chest";
    static constexpr std::string_view TEMPLATE_UNIT_BOMB = "Game/Bomb";
    static constexpr std::string_view TEMPLATE_UNIT_LEVELUP = "Game/LevelUp";
    static constexpr std::string_view TEMPLATE_UNIT_LEVELUPTOP = "Game/LevelUpTop";
    static constexpr std::string_view TEMPLATE_VFX_UI_COMBO_SHOW = "VFX_Effect/VfxUIComboShow";
    static constexpr std::string_view TEMPLATE_VFX_UI_SCORE_PLUS = "VFX_Effect/VfxUIScorePlus";
    static constexpr std::string_view TEMPLATE_VFX_UNIT_DROP = "VFX_Effect/VfxBlockDrop";
    static constexpr std::string_view TEMPLATE_VFX_UNIT_MERGE = "VFX_Effect/VfxBlockMerge";
    static constexpr std::string_view TEMPLATE_VFX_COIN_GET = "VFX_Effect/VfxCoinGet";
    static constexpr std::string_view TEMPLATE_VFX_CHEST_GET = "VFX_Effect/VfxChestGet";
    static constexpr std::string_view TEMPLATE_VFX_BOMB_EXPLODE = "VFX_Effect/VfxItemBomb";
    static constexpr std::string_view TEMPLATE_VFX_BOMB_OTHER_EXPLODE = "VFX_Effect/VfxItemBombSub";
    static constexpr std::string_view TEMPLATE_VFX_LEVEL_UP_EXPLODE = "VFX_Effect/VfxItemLevelUp";
    static constexpr std::string_view TEMPLATE_VFX_LEVEL_UP_TOP_EXPLODE = "VFX_Effect/VfxItemLevelUpBlock";

    /// The template path of a unit kind; empty for a number that names no kind.
    static std::string_view UnitTemplate(UnitType type);

    /// Loads the template, keeps it, and makes its pool of `poolSize` waiting copies; a
    /// common path is kept by `Clear`. A template that does not load is logged and skipped.
    void AddPool(std::string_view path, int poolSize, bool isCommon);
    /// `AddPool` (not common) for each path not registered yet.
    void InitPool(const std::vector<std::string>& paths, int poolSize);
    /// A copy of the template under `parent` at local position zero, switched on; an
    /// unregistered path gets a pool of `poolSize` first. Without a parent a warning is
    /// logged and the copy goes to the scene root. None when the template cannot be loaded.
    Engine::Entity* SpawnTemplate(std::string_view path, Engine::Transform* parent, int poolSize);
    /// A unit of the kind under `parent` at `localPosition` and scale one; none for a kind
    /// without template.
    UnitBase* SpawnUnit(UnitType type, Engine::Transform* parent, glm::vec3 localPosition);
    /// Destroys every pool made on demand, with its copies; the common pools stay.
    void Clear();

    /// The loaded template of a path, or none.
    Engine::Entity* GetTemplate(std::string_view path) const;
    /// Whether a path has a pool now.
    bool HasPool(std::string_view path) const;
    const std::vector<std::string>& CommonTemplates() const { return commonTemplates; }

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    Engine::Entity& Holder();

    std::map<std::string, Engine::Ref<Engine::Entity>, std::less<>> pool;
    std::vector<std::string> commonTemplates;
    Engine::Ref<Engine::Entity> holder;
    bool started = false;
};

}  // namespace Tallyplunk

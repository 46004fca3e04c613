#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/foundation/Relay.h"
#include "game/core/board/BoardGeometry.h"
#include "game/core/board/UnitType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Entity;
class Transform;
}  // namespace Engine

namespace Tallyplunk {

class GoalUnit;
class NextUnit;
class ShakeEffect;
class UnitBase;
class VfxParticleBase;

/// The board effects by name, as the board asks for them.
enum class VfxEffectType : std::int32_t {
    Drop = 0,
    Merge = 1,
    Coin = 2,
    Chest = 3,
    Bomb = 4,
    BombOther = 5,
    LevelUp = 6,
    LevelUpTop = 7,
};

/// The board in the game scene: its geometry (grid and cell size) with the conversions
/// between cells and local positions, the tuning of new block levels, the chest timer, the
/// turn's combo counter with the relays that announce a combo and a due chest, the board's
/// effects and pop-ups, the game-over overlay, the tutorial hints, the touch-cell guides,
/// the chef's restaurant backdrop, and the two figures beside the board: the chef, who
/// shows the next block, and the guest, who shows the goal.
///
/// Row 0 is the spawn row above the board; column x lies at local x = cellSize · x and row
/// y at local y = cellSize · (gridRows − 1 − y) under `canvas`. Main thread only.
class GameEnvironment : public Engine::Component {
public:
    using Callback = Engine::Delegate<void()>;

    static void Describe(Engine::Fields<GameEnvironment>& fields);

    GameEnvironment();
    ~GameEnvironment() override;

    // ---- Geometry

    std::int32_t gridCols() const { return _gridCols; }
    std::int32_t gridRows() const { return _gridRows; }
    float cellSize() const { return _cellSize; }
    /// The shape the board model copies.
    BoardGeometry geometry() const { return BoardGeometry{_gridCols, _gridRows, _cellSize}; }
    float GetRealX(std::int32_t x) const { return geometry().GetRealX(x); }
    float GetRealY(std::int32_t y) const { return geometry().GetRealY(y); }
    std::int32_t GetGridX(float x) const { return geometry().GetGridX(x); }
    std::int32_t GetGridY(float y, bool forceCeil) const { return geometry().GetGridY(y, forceCeil); }
    /// The distinct rows, in this order, of realY − 0.1 (rounded), gridY, and realY + 0.1
    /// (rounded): the rows a unit at realY overlaps.
    std::vector<std::int32_t> GetOverlapGridY(float realY, std::int32_t gridY) const;

    Engine::Transform* canvas() const { return widCanvas.Get(); }
    glm::vec3 pivotCenter() const;
    Engine::Transform* goalUnitPivot() const { return _goalUnitPivot.Get(); }
    std::int32_t condGoalIncrBlockLevel() const { return _condGoalIncrBlockLevel; }
    std::int32_t blockLevelMinDecr() const { return _blockLevelMinDecr; }
    std::int32_t initialBlockLevelMin() const { return _initialBlockLevelMin; }
    std::int32_t initialBlockLevelMax() const { return _initialBlockLevelMax; }
    float removeUnitAmount() const { return _removeUnitAmount; }
    float tweenChestDelay() const { return _tweenChestDelay; }
    float tweenBombDelay() const { return _tweenBombDelay; }
    float tweenLevelUpTopDelay() const { return _tweenLevelUpTopDelay; }

    // ---- Tutorial hints and touch cells

    void ShowTutorial(std::int32_t index);
    void HideTutorial();
    void ToggleTouchCells(bool visible);

    // ---- Figures

    void SetGoal(std::int32_t level);
    void HideGoal();
    void ShowNextUnit(const UnitData& data);
    void HideNextUnit();
    void PlayAnim_Spawn();
    void PlayAnim_Merge();
    void PlayAnim_DropOnly();
    void PlayAnim_Clear();

    /// The chef's backdrop "Theme/Theme_BG_NN" under `themeRoot`, replacing the old one only
    /// when it loads; the chef beside the board becomes this chef too.
    void SetChef(std::int32_t id);

    // ---- Chest timer

    /// Restarts the timer at `chestDuration` when it runs or when forced.
    void StartChestTime(bool forceRestart);
    void StopChestTime();
    /// One frame of play: a due chest dispatches `onChest` (or, after a failed draw, waits
    /// `chestDurationNext` more).
    void UpdateChestTime();

    // ---- Combo

    void ResetCombo() { comboCount = 0; }
    std::int32_t GetCombo() const { return comboCount; }
    void IncrCombo() { ++comboCount; }
    /// From `comboMin` on, dispatches `onCombo` with comboCount − comboMin + 1; then 0.
    void UpdateCombo();
    /// The merge burst's size: comboMin from comboMin on, else at least 1.
    std::int32_t GetComboVFX() const;
    /// "SFX_merge01" … "SFX_merge15" by the combo counter.
    std::string GetComboSFX() const;
    bool CanSpawnLevelUpTop() const { return comboCount >= comboLevelUpTopMin; }

    Korvo::IRelayLink<std::int32_t>& onCombo() { return _onCombo.link(); }
    Korvo::IRelayLink<>& onChest() { return _onChest.link(); }

    // ---- Effects

    /// A pooled effect of the type at a local position under the canvas, ended after its
    /// own time; the chest's `onFinished` runs when it ends. `level` has no effect. Any
    /// other type spawns nothing (none is returned).
    VfxParticleBase* SpawnVfxEffect(VfxEffectType type, glm::vec3 position, std::int32_t level,
                                    Callback onFinished);
    void SpawnComboEffect(Engine::Transform* pivotMessage);
    /// The score pop-up under the pivot, placed over the unit.
    void SpawnScoreEffect(Engine::Transform* pivotMessage, std::int32_t amount, UnitBase* unit);
    /// Releases every live registered effect and empties the list.
    void ClearVfx();
    void RemoveVfx(VfxParticleBase* vfx);
    const std::vector<Engine::Ref<VfxParticleBase>>& Vfx() const { return vfxList; }

    // ---- Game-over overlay

    void ShowOverlay(Callback onFinish);
    void HideOverlay();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    // Scene references and tuning values.
    Engine::Ref<Engine::Transform> cameraRoot;
    Engine::Ref<Engine::Transform> widCanvas;
    Engine::Ref<Engine::Transform> widPivotCenter;
    std::int32_t _gridCols = 5;
    // Eight rows: the spawn row and seven board rows; the first-run record needs them.
    std::int32_t _gridRows = 8;
    float _cellSize = 1.0f;
    Engine::Ref<NextUnit> nextUnit;
    Engine::Ref<GoalUnit> goalUnit;
    Engine::Ref<Engine::Transform> _goalUnitPivot;
    Engine::Ref<Engine::Transform> themeRoot;
    std::vector<Engine::Ref<Engine::Entity>> tutorials;
    std::int32_t _condGoalIncrBlockLevel = 10;
    std::int32_t _blockLevelMinDecr = 1;
    std::int32_t _initialBlockLevelMin = 1;
    std::int32_t _initialBlockLevelMax = 4;
    Engine::Ref<Engine::Entity> widTouchCells;
    float chestDuration = 60.0f;
    float chestProb = 1.0f;
    float chestDurationNext = 20.0f;
    std::int32_t comboMin = 3;
    std::int32_t comboLevelUpTopMin = 5;
    std::int32_t comboSfxRangeMin = 1;
    std::int32_t comboSfxRangeMax = 15;
    float _removeUnitAmount = 0.3f;
    Engine::Ref<Engine::Transform> overlay;
    float tweenOverlayDelay = 0.0f;
    float tweenOverlayDuration = 1.0f;
    float tweenOverlayPosFrom = -16.0f;
    float tweenOverlayPosTo = 0.0f;
    Engine::Ease tweenOverlayEase = Engine::Ease::OutBack;
    Engine::Ref<ShakeEffect> shakeDie;
    float _tweenChestDelay = 0.5f;
    float _tweenBombDelay = 1.0f;
    float _tweenLevelUpTopDelay = 1.0f;

    // Run-time state.
    float cellSizeHalf = 0.5f;
    float chestTime = 0.0f;
    std::int32_t comboCount = 0;
    Engine::Sequence tweenDead;
    std::vector<Engine::Ref<VfxParticleBase>> vfxList;
    Engine::Ref<Engine::Transform> theme;

private:
    Korvo::Relay<std::int32_t> _onCombo;
    Korvo::Relay<> _onChest;
};

}  // namespace Tallyplunk

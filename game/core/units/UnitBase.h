#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "framework/foundation/Relay.h"
#include "game/core/board/BoardUnit.h"
#include "game/core/board/UnitType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/widgets/tween/UITweener.h"

namespace Engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace Engine

namespace Korvo {
class AnimationEndListener;
}

namespace Tallyplunk {

class GameModel;

/// One piece on the board, the scene component of every unit template: it keeps the unit's
/// kind, level and cell, its identity and its two ordering stamps, moves it with tweens (the
/// row-by-row fall, the forced drop, the entry fall of a stage, gravity, merges, removal),
/// plays its animation states, and tells the board through four relays when it has dropped
/// a row, finished falling, or passed a coin or chest on its way down. The six kinds derive
/// from it and override only what differs.
///
/// Units come from the template pool, are set up with `Init` (or `SetSerializedData`) and
/// go back with `Release`, which leaves no listener behind. Every motion replaces the one
/// before; stopping a motion kills it without running its completion. The board model the
/// unit is given must outlive its use by the unit. Main thread only.
class UnitBase : public Engine::Component, public IBoardUnit {
public:
    using Callback = Engine::Delegate<void()>;
    using MoveCallback = Engine::Delegate<void(bool moved)>;
    using UnitLink = Korvo::IRelayLink<UnitBase*>;
    using UnitListener = Engine::Delegate<void(UnitBase*)>;

    static constexpr std::string_view ANIM_STATE_IDLE = "LAni_block_idle";
    static constexpr std::string_view ANIM_STATE_DROP = "LAni_block_drop";
    static constexpr std::string_view ANIM_STATE_DROP_AUTO = "LAni_block_drop_auto";
    static constexpr std::string_view ANIM_STATE_DROP_SHOW = "LAni_block_drop_show";
    static constexpr std::string_view ANIM_STATE_MERGE_OUT = "LAni_block_merge_out";
    static constexpr std::string_view ANIM_STATE_MERGE_NEW = "LAni_block_merge_new";

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("sortingGroup", &UnitBase::sortingGroup);
        fields.Add("anim", &UnitBase::anim);
        fields.Add("tweenInitialDropDuration", &UnitBase::tweenInitialDropDuration);
        fields.Add("tweenInitialDropEase", &UnitBase::tweenInitialDropEase);
        fields.Add("tweenDropDuration", &UnitBase::tweenDropDuration);
        fields.Add("tweenDropEase", &UnitBase::tweenDropEase);
        fields.Add("tweenMoveDuration", &UnitBase::tweenMoveDuration);
        fields.Add("tweenMoveEase", &UnitBase::tweenMoveEase);
        fields.Add("tweenMergeMoveDuration", &UnitBase::tweenMergeMoveDuration);
        fields.Add("tweenMergeMoveEase", &UnitBase::tweenMergeMoveEase);
        fields.Add("tweenMergeScaleDuration", &UnitBase::tweenMergeScaleDuration);
        fields.Add("tweenMergeScale", &UnitBase::tweenMergeScale);
        fields.Add("tweenMergeScaleEase", &UnitBase::tweenMergeScaleEase);
        fields.Add("tweenKillMoveDuration", &UnitBase::tweenKillMoveDuration);
        fields.Add("tweenKillMoveEase", &UnitBase::tweenKillMoveEase);
        fields.Add("tweenKillScaleDuration", &UnitBase::tweenKillScaleDuration);
        fields.Add("tweenKillScale", &UnitBase::tweenKillScale);
        fields.Add("tweenKillScaleEase", &UnitBase::tweenKillScaleEase);
        fields.Add("sprCashReward", &UnitBase::sprCashReward);
    }

    UnitBase();
    ~UnitBase() override;

    // ---- Statics

    /// Identities and action stamps start again at 1, before a new or restored stage.
    static void ResetInitialHash();
    /// The next action stamp becomes `actionId` (after the model renumbered its units).
    static void ResetActionId(std::int32_t actionId);

    /// The unit behind a board handle, or none when it is not a unit component.
    static UnitBase* From(const UnitRef& unit) { return dynamic_cast<UnitBase*>(unit.Get()); }

    // ---- Set-up and identity

    /// Keeps the model, takes a new identity and action stamp, sets the level (and its look),
    /// the cell with its drag limits and the landing row, and goes idle.
    void Init(std::int32_t level, GameModel* model, std::int32_t x, std::int32_t y);
    /// `Init` from the part of a unit token after the kind ("level:x:y"); throws
    /// `std::invalid_argument` when it is not three decimal integers separated by ":".
    void SetSerializedData(std::string_view data, GameModel* model);
    /// The unit token "kind;level:x:y"; with `forceLevelUp` the level is written one higher.
    std::string GetSerializedData(bool forceLevelUp) const;

    void IncrActionId() override;
    void SetActionId(std::int32_t actionId, bool withOrderId) override;
    void SetOrderId(std::int32_t orderId) override;
    void SetSortingOrder(std::int32_t order) override;
    void SetLevel(std::int32_t level);
    /// Sets the cell and the drag limits the model allows from it.
    void SetGridPos(std::int32_t x, std::int32_t y);
    void SetDirty(bool dirty) { isDirty = dirty; }
    /// Shows the cash-reward mark, when the template has one.
    void SetCashReward();

    /// "name[x,y (localX,localY)]" with two decimals, for log lines.
    virtual std::string ToString() const;

    // ---- Levels

    /// Raises the level by `amount`, capped at `limit` when it is 0 or more (Block and Coin;
    /// the other kinds have no level to raise).
    virtual void IncrLevel(std::int32_t amount, std::int32_t limit);
    /// Brings the look in line with the level.
    virtual void UpdateLevel();

    // ---- Motion

    /// The local y of the next stop of the fall: one row down, or the landing row for the
    /// kinds that fall straight.
    virtual float GetDropPosY() const;
    /// Falls on from where it is: finished (`onDropFinished`) when at or below its landing
    /// row, else the next step of the fall.
    virtual void Drop();
    /// One step of the fall to local y `pos`.
    virtual void DropTo(float pos);
    /// Sent down at once to `pos` (x and y), reporting the coins and chests it passes
    /// (except for coins and chests themselves).
    void ForceDropTo(glm::vec3 pos, Callback onFinished);
    /// The entry fall of a stage: from 9 rows above its cell down to it after `delay`.
    void InitialDrop(float delay, Callback onFinished);
    void InitialDropTo(float y, float delay, Callback onFinished);
    /// A gravity move; `onFinished(false)` at once when already there (within 0.01).
    void MoveTo(glm::vec3 pos, MoveCallback onFinished);
    /// Moves into `pos` while shrinking to `tweenMergeScale`.
    void MergeTo(glm::vec3 pos, Callback onFinished);
    /// Shrinks out after `delay`.
    void Kill(float delay);
    void Kill(glm::vec3 pos, Callback onFinished);
    void PauseTween() override;
    void ResumeTween() override;
    void ClearMotion();
    void ClearMotion_Tween();
    void ClearMotion_Anim();
    /// Stops everything, drops every listener and goes back to the pool.
    void Release() override;

    // ---- Animation

    /// Plays an animation state (see the unit's states: idle, drop, drop_auto, merge …);
    /// without an animation player `onFinished` runs at once.
    void PlayAnim(std::string_view animState, Callback onFinished, float delay);

    // ---- Relays

    UnitLink& onDropped() { return _onDropped.link(); }
    UnitLink& onDropFinished() { return _onDropFinished.link(); }
    UnitLink& onHitCoin() { return _onHitCoin.link(); }
    UnitLink& onHitChest() { return _onHitChest.link(); }

    // ---- IBoardUnit

    Engine::Object& UnitObject() override { return *this; }
    UnitType GetType() const override { return type(); }
    std::int32_t GetLevel() const override { return level; }
    std::int32_t GetHash() const override { return hash; }
    std::int32_t GetX() const override { return x; }
    std::int32_t GetY() const override { return y; }
    std::int32_t GetActionId() const override { return actionId; }
    std::int32_t GetOrderId() const override { return orderId; }
    bool IsMoving() const override { return isMoving(); }
    glm::vec3 GetLocalPosition() const override;

    virtual UnitType type() const { return UnitType::Block; }
    bool isCoinOrChest() const { return IsCoinOrChest(); }
    bool isDraggable() const { return IsDraggable(); }
    bool isMoving() const { return isPlayingTween || isPlayingAnim; }
    /// A Block of that level: the only kind that can be a stage's goal block (coins carry
    /// levels too, but a coin of the goal's level clears nothing).
    bool IsBlockOfLevel(std::int32_t goal) const { return type() == UnitType::Block && level == goal; }

    bool WantsUpdates() const override { return false; }

    // Scene and tuning values.
    Engine::Ref<Engine::SortingGroup> sortingGroup;
    Engine::Ref<Korvo::AnimationEndListener> anim;
    float tweenInitialDropDuration = 1.0f;
    Engine::Ease tweenInitialDropEase = Engine::Ease::OutQuad;
    float tweenDropDuration = 1.0f;
    Engine::Ease tweenDropEase = Engine::Ease::Linear;
    float tweenMoveDuration = 0.32f;
    Engine::Ease tweenMoveEase = Engine::Ease::OutQuad;
    float tweenMergeMoveDuration = 0.32f;
    Engine::Ease tweenMergeMoveEase = Engine::Ease::OutQuad;
    float tweenMergeScaleDuration = 0.32f;
    float tweenMergeScale = 0.64f;
    Engine::Ease tweenMergeScaleEase = Engine::Ease::OutQuad;
    float tweenKillMoveDuration = 0.32f;
    Engine::Ease tweenKillMoveEase = Engine::Ease::OutQuad;
    float tweenKillScaleDuration = 0.32f;
    float tweenKillScale = 0.1f;
    Engine::Ease tweenKillScaleEase = Engine::Ease::InBack;
    Engine::Ref<Engine::SpriteRenderer> sprCashReward;

    // Run-time state.
    std::int32_t level = 0;
    std::int32_t hash = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    float dragLimitLeft = 0.0f;
    float dragLimitRight = 0.0f;
    std::int32_t actionId = 0;
    std::int32_t orderId = 0;
    bool isDirty = false;
    GameModel* model = nullptr;
    bool isPlayingTween = false;
    bool isPlayingAnim = false;
    bool isPausedTween = false;
    float tweenMoveElapsed = 0.0f;
    std::int32_t bottom = 0;
    float bottomY = 0.0f;
    /// The current movement; meaningful while `hasTweenMove`.
    Engine::Sequence tweenMove;
    /// A movement has been made and not forgotten (it may have been stopped since).
    bool hasTweenMove = false;

protected:
    /// Recomputes the landing row and its local y.
    void UpdateBottom();
    /// A new movement replacing the current one; `isPlayingTween` is set.
    Engine::Sequence& BeginMove();
    /// A tween of the local position's x and y, or of the uniform scale, tied to this unit.
    Engine::Tween TweenXY(glm::vec2 to, float duration, Engine::Ease ease);
    Engine::Tween TweenY(float to, float duration, Engine::Ease ease);
    Engine::Tween TweenScale(float to, float duration, Engine::Ease ease);
    /// The end of a one-movement fall to the landing row (coins, chests, level-up-tops).
    void DropToStraight(float pos);
    /// The resume rule of Block: back at its cell, fall on, and continue a new step where
    /// the stopped one was.
    void ResumeAtCell();
    /// The resume rule of the kinds that fall straight: when the landing row changed while
    /// the unit was set aside, a fresh fall; otherwise as `ResumeAtCell`.
    void ResumeStraight();
    /// Counts movements started, so that a completion can tell whether its listeners began
    /// another one.
    std::uint64_t moveGeneration = 0;

    Korvo::Relay<UnitBase*> _onDropped;
    Korvo::Relay<UnitBase*> _onDropFinished;
    Korvo::Relay<UnitBase*> _onHitCoin;
    Korvo::Relay<UnitBase*> _onHitChest;

private:
    void ReportPassedRows(std::int32_t& cy);
};

}  // namespace Tallyplunk

/*
 * Carries a board unit from set-up through its falls, moves and animations back to the pool.
 * Motions are built on BeginMove, which kills the previous sequence and raises moveGeneration, so
 * a unit has one movement at a time. The row-by-row fall is a loop between Drop and DropTo: a
 * finished step takes a new action stamp, tells the onDropped listeners and calls Drop again,
 * until the landing row is reached and onDropFinished goes out. Pausing keeps the elapsed time and
 * kills the sequence; the resume helpers start a new step and jump to that time.
 */
#include "game/core/units/UnitBase.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "framework/foundation/ObjectPoolExtensions.h"
#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/board/BoardSaveRecord.h"
#include "game/core/board/GameModel.h"
#include "platform/device/Log.h"
#include "platform/render/scene/SortingGroup.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Tallyplunk {
namespace {

std::int32_t ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The error code covers text without digits and values beyond 32 bits. Comparing with the end
    // catches trailing text: "12a" parses as 12 but stops one character short, so it is refused.
    if (text.empty() || error != std::errc() || at != end)
        throw std::invalid_argument(fmt::format("'{}' is not a decimal integer", text));
    return value;
}

// Tests each axis on its own, so the tolerance is a box around the point, not a distance.
bool SameWithin(glm::vec3 a, glm::vec3 b, float threshold) {
    return std::fabs(a.x - b.x) <= threshold && std::fabs(a.y - b.y) <= threshold &&
           std::fabs(a.z - b.z) <= threshold;
}

// Moved out before the call: the callback may start a motion that replaces the one holding it.
template <class Delegate, class... Arguments>
void CallOnce(Delegate& callback, Arguments... arguments) {
    Delegate call = std::move(callback);
    // An empty delegate is allowed and skipped; Init passes one through PlayAnim.
    if (call)
        call(arguments...);
}

}  // namespace

UnitBase::UnitBase() = default;
UnitBase::~UnitBase() = default;

void UnitBase::ResetInitialHash() {
    UnitStamps::ResetInitialHash();
}

void UnitBase::ResetActionId(std::int32_t value) {
    UnitStamps::ResetActionId(value);
}

// ---- Set-up and identity

void UnitBase::Init(std::int32_t initLevel, GameModel* boardModel, std::int32_t gx, std::int32_t gy) {
    // The model comes first because SetGridPos and UpdateBottom leave their values as they were
    // without one. The identity and the cell must also be set before UpdateBottom, which hands
    // both to the model.
    model = boardModel;
    hash = UnitStamps::NextHash();
    IncrActionId();
    level = initLevel;
    UpdateLevel();
    SetGridPos(gx, gy);
    UpdateBottom();
    isDirty = false;
    PlayAnim(ANIM_STATE_IDLE, {}, 0.0f);
}

void UnitBase::SetSerializedData(std::string_view data, GameModel* boardModel) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Empty parts are kept, so "3::5" gives three parts and fails later on the empty middle one,
    // while "3:4" and "1:2:3:" fail on the count, with two and four.
    for (;;) {
        const std::size_t colon = data.find(':', start);
        parts.push_back(data.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (parts.size() != 3)
        throw std::invalid_argument(fmt::format("'{}' is not a unit's level:x:y", data));
    // All three numbers are parsed before Init runs, so a malformed token throws with the unit
    // unchanged.
    const std::int32_t parsedLevel = ParseInt(parts[0]);
    const std::int32_t parsedX = ParseInt(parts[1]);
    const std::int32_t parsedY = ParseInt(parts[2]);
    Init(parsedLevel, boardModel, parsedX, parsedY);
}

std::string UnitBase::GetSerializedData(bool forceLevelUp) const {
    return BoardSaveRecord::UnitToken(ToUnitData(), forceLevelUp);
}

void UnitBase::IncrActionId() {
    // Both stamps take the same fresh value; they part only through SetOrderId, or SetActionId
    // without the order flag.
    actionId = orderId = UnitStamps::NextActionId();
}

void UnitBase::SetActionId(std::int32_t value, bool withOrderId) {
    actionId = value;
    if (withOrderId)
        orderId = value;
}

void UnitBase::SetOrderId(std::int32_t value) {
    orderId = value;
}

void UnitBase::SetSortingOrder(std::int32_t order) {
    if (Engine::SortingGroup* group = sortingGroup.Get())
        group->sortingOrder = order;
}

void UnitBase::SetLevel(std::int32_t value) {
    level = value;
    UpdateLevel();
}

void UnitBase::SetGridPos(std::int32_t gx, std::int32_t gy) {
    // The cell is stored before the limits are asked for, because the model is handed the unit
    // itself, not a column and row.
    x = gx;
    y = gy;
    if (model == nullptr)
        return;
    // Draggable kinds pass through coins and chests, collecting them.
    dragLimitLeft = model->GetLeftLimit(*this, isDraggable());
    dragLimitRight = model->GetRightLimit(*this, isDraggable());
}

void UnitBase::SetCashReward() {
    if (Engine::SpriteRenderer* mark = sprCashReward.Get())
        mark->entity().SetActive(true);
}

std::string UnitBase::ToString() const {
    const glm::vec3 at = GetLocalPosition();
    return fmt::format("{}[{},{} ({:.2f},{:.2f})]", entity().GetName(), x, y, at.x, at.y);
}

glm::vec3 UnitBase::GetLocalPosition() const {
    return transform().localPosition();
}

// ---- Levels

void UnitBase::IncrLevel(std::int32_t, std::int32_t) {}

// Called after the new level is stored, so an override can read it from the field.
void UnitBase::UpdateLevel() {}

// ---- Motion helpers

void UnitBase::UpdateBottom() {
    if (model == nullptr)
        return;
    bottom = model->GetBottom(x, y, hash, isDraggable());
    bottomY = model->GetRealY(bottom);
}

// The result refers to the member itself, so callers add their tweens and completion at once,
// before another movement replaces it.
Engine::Sequence& UnitBase::BeginMove() {
    ClearMotion_Tween();
    ++moveGeneration;
    tweenMove = Engine::TweenManager::NewSequence();
    tweenMove.SetLink(*this);
    hasTweenMove = true;
    isPlayingTween = true;
    return tweenMove;
}

Engine::Tween UnitBase::TweenXY(glm::vec2 to, float duration, Engine::Ease ease) {
    // The lambdas hold the transform by plain pointer; SetLink below ties the tween to the unit
    // that owns it.
    Engine::Transform* moved = &transform();
    Engine::Tween tween = Engine::TweenManager::To<glm::vec2>(
        [moved] {
            const glm::vec3 at = moved->localPosition();
            return glm::vec2(at.x, at.y);
        },
        [moved](glm::vec2 value) {
            // The position is read afresh on each step so that z keeps whatever value it has at
            // that moment.
            const glm::vec3 at = moved->localPosition();
            moved->SetLocalPosition({value.x, value.y, at.z});
        },
        to, duration);
    tween.SetEase(ease).SetLink(*this);
    return tween;
}

Engine::Tween UnitBase::TweenY(float to, float duration, Engine::Ease ease) {
    Engine::Transform* moved = &transform();
    Engine::Tween tween = Engine::TweenManager::To<float>([moved] { return moved->localPosition().y; },
                                                          [moved](float value) {
                                                              // Only y is replaced, so a change of x made
                                                              // elsewhere during the fall is kept.
                                                              glm::vec3 at = moved->localPosition();
                                                              at.y = value;
                                                              moved->SetLocalPosition(at);
                                                          },
                                                          to, duration);
    tween.SetEase(ease).SetLink(*this);
    return tween;
}

Engine::Tween UnitBase::TweenScale(float to, float duration, Engine::Ease ease) {
    Engine::Transform* scaled = &transform();
    Engine::Tween tween = Engine::TweenManager::To<glm::vec3>(
        [scaled] { return scaled->localScale(); },
        [scaled](glm::vec3 value) { scaled->SetLocalScale(value); }, glm::vec3(to), duration);
    tween.SetEase(ease).SetLink(*this);
    return tween;
}

// ---- Motion

float UnitBase::GetDropPosY() const {
    // Row numbers grow downwards: a unit in row 3 heads for the height of row 4. Without a model
    // the target is the current height.
    return model != nullptr ? model->GetRealY(y + 1) : GetLocalPosition().y;
}

void UnitBase::Drop() {
    ClearMotion_Tween();
    // The landing row is worked out again at every step, since the cells below may have changed
    // since the last one.
    UpdateBottom();
    // The margin absorbs rounding at the end of a tween: with bottomY at -4, a unit at -3.9995 has
    // landed and one at -3.9 falls on.
    if (GetLocalPosition().y <= bottomY + 0.001f) {
        // Cleared before the dispatch, so listeners find the tween flag off and a motion they
        // start keeps its own.
        isPlayingTween = false;
        _onDropFinished.Dispatch(this);
        return;
    }
    DropTo(GetDropPosY());
}

void UnitBase::DropTo(float pos) {
    Engine::Sequence& move = BeginMove();
    // Taken after BeginMove, so it is the number of this very step; any movement a listener starts
    // makes the two differ.
    const std::uint64_t generation = moveGeneration;
    move.Append(TweenY(pos, tweenDropDuration, tweenDropEase));
    move.OnComplete([this, generation] {
        IncrActionId();
        // Nothing here changes the unit's row, so a listener has to move the cell on; otherwise
        // the next step would aim at the same height. The tween flag stays on between steps.
        _onDropped.Dispatch(this);
        // The board may have sent the unit down, set it aside or released it meanwhile;
        // then that motion (or none) stands.
        if (generation == moveGeneration && entity().activeInHierarchy() && !isPausedTween)
            Drop();
    });
}

// Covers the whole fall in one tween, so it takes one action stamp and sends onDropFinished but
// not onDropped.
void UnitBase::DropToStraight(float pos) {
    Engine::Sequence& move = BeginMove();
    move.Append(TweenY(pos, tweenDropDuration, tweenDropEase));
    move.OnComplete([this] {
        IncrActionId();
        isPlayingTween = false;
        _onDropFinished.Dispatch(this);
    });
}

// cy is the next row still to be looked at and is carried from one update to the next, so a row is
// reported once.
void UnitBase::ReportPassedRows(std::int32_t& cy) {
    if (model == nullptr)
        return;
    const std::int32_t end = model->GetGridY(GetLocalPosition().y, false);
    if (end < cy)
        return;
    // A long frame can cross several rows: with cy at 3 and the unit now in row 5, rows 3, 4 and 5
    // are checked and cy becomes 6.
    for (std::int32_t row = cy; row <= end; ++row) {
        auto* passed = dynamic_cast<UnitBase*>(model->GetUnit(x, row).Get());
        if (passed == nullptr || passed == this)
            continue;
        if (passed->type() == UnitType::Coin)
            _onHitCoin.Dispatch(passed);
        else if (passed->type() == UnitType::Chest)
            _onHitChest.Dispatch(passed);
    }
    cy = end + 1;
}

void UnitBase::ForceDropTo(glm::vec3 pos, Callback onFinished) {
    const bool reportsHits = !isCoinOrChest();
    std::int32_t startRow = 0;
    // Begins one past the row of the floored height, which leaves out the row the unit starts
    // from.
    if (model != nullptr)
        startRow = model->GetGridY(std::floor(GetLocalPosition().y), false) + 1;
    Engine::Sequence& move = BeginMove();
    move.Append(TweenXY({pos.x, pos.y}, tweenMoveDuration, tweenMoveEase));
    if (reportsHits) {
        // Held by shared pointer because the update callback goes on using it after this call has
        // returned.
        auto cy = std::make_shared<std::int32_t>(startRow);
        move.OnUpdate([this, cy] { ReportPassedRows(*cy); });
    }
    move.OnComplete([this, onFinished = std::move(onFinished)]() mutable {
        IncrActionId();
        // The flag goes off before the callback, which may start a new motion; clearing it
        // afterwards would mark that motion as finished.
        isPlayingTween = false;
        CallOnce(onFinished);
    });
}

void UnitBase::InitialDrop(float delay, Callback onFinished) {
    ClearMotion_Tween();
    UpdateBottom();
    if (model != nullptr) {
        glm::vec3 at = GetLocalPosition();
        // Smaller rows lie higher, so a unit for row 5 starts at the height of row -4, above the
        // board.
        at.y = model->GetRealY(y - 9);
        transform().SetLocalPosition(at);
        InitialDropTo(model->GetRealY(y), delay, std::move(onFinished));
    }
}

void UnitBase::InitialDropTo(float toY, float delay, Callback onFinished) {
    Engine::Sequence& move = BeginMove();
    // The delay is the tween's place in the sequence, and a negative one counts as 0. The unit
    // already counts as moving while it waits.
    move.Insert(delay > 0.0f ? delay : 0.0f, TweenY(toY, tweenInitialDropDuration, tweenInitialDropEase));
    move.OnComplete([this, onFinished = std::move(onFinished)]() mutable {
        IncrActionId();
        isPlayingTween = false;
        CallOnce(onFinished);
    });
}

void UnitBase::MoveTo(glm::vec3 pos, MoveCallback onFinished) {
    // Even without a move the unit takes a new action stamp, and the callback runs inside this
    // call, not later.
    if (SameWithin(GetLocalPosition(), pos, 0.01f)) {
        IncrActionId();
        isPlayingTween = false;
        CallOnce(onFinished, false);
        return;
    }
    Engine::Sequence& move = BeginMove();
    move.Append(TweenXY({pos.x, pos.y}, tweenMoveDuration, tweenMoveEase));
    move.OnComplete([this, onFinished = std::move(onFinished)]() mutable {
        IncrActionId();
        isPlayingTween = false;
        CallOnce(onFinished, true);
    });
}

void UnitBase::MergeTo(glm::vec3 pos, Callback onFinished) {
    Engine::Sequence& move = BeginMove();
    // Both tweens are placed at time 0 and run side by side. Unlike MoveTo, the end takes no new
    // action stamp.
    move.Insert(0.0f, TweenXY({pos.x, pos.y}, tweenMergeMoveDuration, tweenMergeMoveEase));
    move.Insert(0.0f, TweenScale(tweenMergeScale, tweenMergeScaleDuration, tweenMergeScaleEase));
    move.OnComplete([this, onFinished = std::move(onFinished)]() mutable {
        isPlayingTween = false;
        CallOnce(onFinished);
    });
}

void UnitBase::Kill(float delay) {
    Engine::Sequence& move = BeginMove();
    move.Insert(delay > 0.0f ? delay : 0.0f,
                TweenScale(tweenKillScale, tweenKillScaleDuration, tweenKillScaleEase));
    // The unit is not handed back here: it stays shrunken in the scene until Release is called.
    move.OnComplete([this] { isPlayingTween = false; });
}

void UnitBase::Kill(glm::vec3 pos, Callback onFinished) {
    Engine::Sequence& move = BeginMove();
    move.Insert(0.0f, TweenXY({pos.x, pos.y}, tweenKillMoveDuration, tweenKillMoveEase));
    move.Insert(0.0f, TweenScale(tweenKillScale, tweenKillScaleDuration, tweenKillScaleEase));
    move.OnComplete([this, onFinished = std::move(onFinished)]() mutable {
        isPlayingTween = false;
        CallOnce(onFinished);
    });
}

void UnitBase::PauseTween() {
    isPausedTween = true;
    if (hasTweenMove) {
        // The time is read before the kill. hasTweenMove and isPlayingTween stay set, so a paused
        // unit still counts as moving.
        tweenMoveElapsed = tweenMove.Elapsed();
        tweenMove.Kill();
    }
}

void UnitBase::ResumeTween() {
    isPausedTween = false;
    if (!hasTweenMove) {
        Engine::Log::Error(
            fmt::format("[FAILED] ResumeTween():: {} ({})", ToString(), GetSerializedData(false)));
        return;
    }
    // A stopped movement cannot be taken up again; only a live one continues.
    tweenMove.Goto(tweenMoveElapsed, true);
}

void UnitBase::ResumeAtCell() {
    // Must be off before the fall goes on, because the completion in DropTo does not continue
    // while it is set.
    isPausedTween = false;
    if (model != nullptr)
        transform().SetLocalPosition({model->GetRealX(x), model->GetRealY(y), 0.0f});
    const std::uint64_t before = moveGeneration;
    Drop();
    // If Drop finds the unit landed it starts no movement, and there is nothing to jump in.
    // Otherwise a step stopped at 0.4 of 1 second starts at the cell and jumps to 0.4, about where
    // it was.
    if (moveGeneration != before && hasTweenMove)
        tweenMove.Goto(tweenMoveElapsed, true);
}

void UnitBase::ResumeStraight() {
    const std::int32_t now = model != nullptr ? model->GetBottom(x, y, hash, isDraggable()) : bottom;
    // The saved time belongs to a fall of another length, so it is dropped and the unit falls from
    // its present height. Without a model the row equals itself and the saved time is used.
    if (now != bottom) {
        isPausedTween = false;
        Drop();
        return;
    }
    ResumeAtCell();
}

void UnitBase::ClearMotion() {
    ClearMotion_Tween();
    ClearMotion_Anim();
    // Killing a sequence does not run its completion, which would have cleared this flag, so it is
    // cleared by hand.
    isPlayingTween = false;
    isPlayingAnim = false;
    isPausedTween = false;
}

// Leaves isPlayingTween to the caller: BeginMove sets it again, while Drop and ClearMotion clear
// it.
void UnitBase::ClearMotion_Tween() {
    if (hasTweenMove)
        tweenMove.Kill();
    tweenMove = Engine::Sequence();
    hasTweenMove = false;
}

void UnitBase::ClearMotion_Anim() {
    if (Korvo::AnimationEndListener* player = anim.Get()) {
        player->Stop();
        player->Play(ANIM_STATE_IDLE, {});
    }
}

void UnitBase::Release() {
    ClearMotion();
    if (Engine::SpriteRenderer* mark = sprCashReward.Get())
        mark->entity().SetActive(false);
    // Pooled units are used again, so a listener left here would hear about the next unit's falls.
    _onDropped.RemoveAll(true, true);
    _onDropFinished.RemoveAll(true, true);
    _onHitCoin.RemoveAll(true, true);
    _onHitChest.RemoveAll(true, true);
    // Merging and killing leave the unit shrunken, by default to 0.64 or 0.1, and the next user
    // expects full size.
    transform().SetLocalScale(glm::vec3(1.0f));
    Korvo::ObjectPoolExtensions::Recycle(entity());
}

// ---- Animation

void UnitBase::PlayAnim(std::string_view animState, Callback onFinished, float delay) {
    Korvo::AnimationEndListener* player = anim.Get();
    if (player == nullptr) {
        isPlayingAnim = false;
        CallOnce(onFinished);
        return;
    }
    // Idle ignores the delay and does not run onFinished.
    if (animState == ANIM_STATE_IDLE) {
        ClearMotion_Anim();
        isPlayingAnim = false;
        return;
    }
    // Runs drop, then drop_show, then idle. The flag goes off after the first state, so the unit
    // no longer counts as animating during drop_show.
    if (animState == ANIM_STATE_DROP) {
        isPlayingAnim = true;
        player->Play(animState, Callback::Lambda(
                                    [this] {
                                        isPlayingAnim = false;
                                        // The player is fetched again because it may be gone by
                                        // the time the first state ends.
                                        if (Korvo::AnimationEndListener* again = anim.Get())
                                            again->Play(ANIM_STATE_DROP_SHOW,
                                                        Callback::Lambda(
                                                            [this] {
                                                                if (auto* last = anim.Get())
                                                                    last->Play(ANIM_STATE_IDLE, {});
                                                            },
                                                            this));
                                    },
                                    this));
        return;
    }
    // isPlayingAnim is left alone, so this state does not by itself make the unit count as moving.
    if (animState == ANIM_STATE_DROP_AUTO) {
        player->Play(animState, Callback::Lambda([this] { ClearMotion_Anim(); }, this));
        return;
    }
    ClearMotion_Anim();
    // Set before the delay has passed, so the unit counts as moving from the request until the
    // state ends.
    isPlayingAnim = true;
    player->Play(delay, animState,
                 Callback::Lambda(
                     [this, onFinished = std::move(onFinished)]() mutable {
                         isPlayingAnim = false;
                         CallOnce(onFinished);
                     },
                     this),
                 1.0f);
}

}  // namespace Tallyplunk

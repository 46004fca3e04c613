/*
 * Registers the coin, chest, bomb and level-up units and adds the little that sets them apart from
 * UnitBase. Coin, chest and UnitLevelUpTop resume through ResumeStraight, while bomb and
 * UnitLevelUp keep the inherited way.
 */
#include "game/core/units/UnitItems.h"

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/board/GameModel.h"
#include "game/core/units/UnitCoin.h"
#include "platform/render/scene/SortingGroup.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/scene/TextMesh.h"

namespace Tallyplunk {

ENGINE_COMPONENT(UnitCoin);
ENGINE_COMPONENT(UnitChest);
ENGINE_COMPONENT(UnitBomb);
ENGINE_COMPONENT(UnitLevelUp);
ENGINE_COMPONENT(UnitLevelUpTop);

void UnitCoin::Describe(Engine::Fields<UnitCoin>& fields) {
    UnitBase::Describe(fields);
    fields.Add("lblLevel", &UnitCoin::lblLevel);
}
void UnitChest::Describe(Engine::Fields<UnitChest>& fields) {
    UnitBase::Describe(fields);
}
void UnitBomb::Describe(Engine::Fields<UnitBomb>& fields) {
    UnitBase::Describe(fields);
}
void UnitLevelUp::Describe(Engine::Fields<UnitLevelUp>& fields) {
    UnitBase::Describe(fields);
}
void UnitLevelUpTop::Describe(Engine::Fields<UnitLevelUpTop>& fields) {
    UnitBase::Describe(fields);
}

void UnitCoin::ResumeTween() {
    ResumeStraight();
}

void UnitCoin::IncrLevel(std::int32_t amount, std::int32_t limit) {
    // Worth is level + 2, so adding another coin's worth, not its level, gives the sum: level 1
    // ("+3") raised by 4 becomes level 5 ("+7").
    level += amount;
    // A negative limit leaves the level uncapped; 0 is a real cap.
    if (limit >= 0 && level > limit)
        level = limit;
    UpdateLevel();
    IncrActionId();
}

void UnitCoin::UpdateLevel() {
    if (Engine::TextMesh* label = lblLevel.Get())
        label->text = "+" + std::to_string(level + 2);
}

void UnitChest::ResumeTween() {
    ResumeStraight();
}

void UnitLevelUpTop::ResumeTween() {
    ResumeStraight();
}

}  // namespace Tallyplunk

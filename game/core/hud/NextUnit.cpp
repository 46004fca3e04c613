/*
 * Previews one queued unit in the chef's bubble and dresses the chef. SetLevel drives the bubble:
 * it clears all contents, stores the unit and shows the one content that fits its type. The stored
 * unit lets ShowNext and HideNext toggle the bubble without being given the unit again. SetChef is
 * independent of this and touches only the chef's picture and animation.
 */
#include "game/core/hud/NextUnit.h"

#include <string>

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/data/GameSettings.h"
#include "game/core/units/UnitBlock.h"
#include "game/core/units/UnitLabels.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/scene/TextMesh.h"
#include "platform/scene/Entity.h"

namespace Tallyplunk {

ENGINE_COMPONENT(NextUnit);

namespace {

// Skips unset entities and calls SetActive only on a real change.
void Show(const Engine::Ref<Engine::Entity>& entity, bool visible) {
    if (Engine::Entity* live = entity.Get())
        if (live->activeSelf() != visible)
            live->SetActive(visible);
}

}  // namespace

void NextUnit::Describe(Engine::Fields<NextUnit>& fields) {
    BoardFigure::Describe(fields);
    fields.Add("widBlock", &NextUnit::widBlock);
    fields.Add("sprBlockFace", &NextUnit::sprBlockFace);
    fields.Add("sprBlockShadow", &NextUnit::sprBlockShadow);
    fields.Add("lblBlockLevel", &NextUnit::lblBlockLevel);
    fields.Add("widCoin", &NextUnit::widCoin);
    fields.Add("lblCoinLevel", &NextUnit::lblCoinLevel);
    fields.Add("widChest", &NextUnit::widChest);
    fields.Add("widBomb", &NextUnit::widBomb);
    fields.Add("widLevelUp", &NextUnit::widLevelUp);
    fields.Add("widLevelUpTop", &NextUnit::widLevelUpTop);
    fields.Add("sprChef", &NextUnit::sprChef);
    fields.Add("animChef", &NextUnit::animChef);
}

void NextUnit::SetLevel(const UnitData& unit) {
    // ShowNext switches contents on but never off, so without this a coin following a block would
    // appear together with it.
    HideNext();
    data = unit;
    ShowNext();
}

// The stored unit is left alone, so a later ShowNext brings back the same preview.
void NextUnit::HideNext() {
    Show(widBlock, false);
    Show(widCoin, false);
    Show(widChest, false);
    Show(widBomb, false);
    Show(widLevelUp, false);
    Show(widLevelUpTop, false);
}

void NextUnit::ShowNext() {
    // There is no default case: a type not listed here leaves the bubble as HideNext left it.
    switch (data.type) {
        case UnitType::Block:
            Show(widBlock, true);
            UnitBlock::ShowFace(sprBlockFace.Get(), sprBlockShadow.Get(), data.level);
            if (Engine::TextMesh* label = lblBlockLevel.Get())
                UnitBlock::ShowValue(*label, UnitLabels::ConvertLevelToLabel(data.level), labelSize,
                                     labelWidth);
            break;
        case UnitType::Coin:
            Show(widCoin, true);
            // For a coin the level is the number shown, so level 5 reads "+5".
            if (Engine::TextMesh* label = lblCoinLevel.Get())
                label->text = "+" + std::to_string(data.level);
            break;
        case UnitType::Chest:
            Show(widChest, true);
            break;
        case UnitType::Bomb:
            Show(widBomb, true);
            break;
        case UnitType::LevelUp:
            Show(widLevelUp, true);
            break;
        case UnitType::LevelUpTop:
            Show(widLevelUpTop, true);
            break;
    }
}

void NextUnit::SetChef(std::int32_t id) {
    if (Engine::SpriteRenderer* chef = sprChef.Get()) {
        // The chef is switched on even if no picture is found for the id; the sprite already there
        // then stays.
        chef->entity().SetActive(true);
        if (Engine::Sprite* art = UnitLabels::FindAtlasSprite(GameSettings::instance().chefAtlas(),
                                                              UnitLabels::GetIngameChefSpriteName(id)))
            chef->sprite = art;
    }
    PlayAnim(ANIM_STATE_IDLE);
}

}  // namespace Tallyplunk

/*
 * Dresses the guest and the goal block for a stage, then starts the guest's idle clip through the
 * shared figure rule.
 */
#include "game/core/hud/GoalUnit.h"

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/core/units/UnitBlock.h"
#include "game/core/units/UnitLabels.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/scene/TextMesh.h"

namespace Tallyplunk {

ENGINE_COMPONENT(GoalUnit);

void GoalUnit::Describe(Engine::Fields<GoalUnit>& fields) {
    BoardFigure::Describe(fields);
    fields.Add("sprFace", &GoalUnit::sprFace);
    fields.Add("sprShadow", &GoalUnit::sprShadow);
    fields.Add("lblLevel", &GoalUnit::lblLevel);
    fields.Add("sprGuest", &GoalUnit::sprGuest);
    fields.Add("animGuest", &GoalUnit::animGuest);
}

// Only the block follows the level passed in. The guest comes from GameData's guestId, read at
// this moment, so the id must be set before the call, and a later change shows only at the next
// SetLevel.
void GoalUnit::SetLevel(std::int32_t level) {
    UnitBlock::ShowFace(sprFace.Get(), sprShadow.Get(), level);
    if (Engine::TextMesh* label = lblLevel.Get())
        UnitBlock::ShowValue(*label, UnitLabels::ConvertLevelToLabel(level), labelSize, labelWidth);
    if (Engine::SpriteRenderer* guest = sprGuest.Get()) {
        const std::int32_t id = GameData::instance().guestId;
        // A name the atlas does not have leaves the former face in place.
        if (Engine::Sprite* art = UnitLabels::FindAtlasSprite(GameSettings::instance().guestAtlas(),
                                                              UnitLabels::GetIngameGuestSpriteName(id)))
            guest->sprite = art;
    }
    PlayAnim(ANIM_STATE_IDLE);
}

}  // namespace Tallyplunk

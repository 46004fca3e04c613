/*
 * Keeps what a numbered block shows in step with its level: raising the level redraws face, shadow
 * and label together. The two static helpers hold the drawing rules and touch no member, so code
 * without a UnitBlock can call them with its own renderers and label.
 */
#include "game/core/units/UnitBlock.h"

#include "framework/ui/animation/AnimationEndListener.h"
#include "platform/render/scene/SortingGroup.h"

#include <algorithm>

#include "game/core/data/GameSettings.h"
#include "game/core/units/UnitLabels.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/scene/TextMesh.h"

namespace Tallyplunk {

ENGINE_COMPONENT(UnitBlock);

void UnitBlock::Describe(Engine::Fields<UnitBlock>& fields) {
    UnitBase::Describe(fields);
    fields.Add("sprFace", &UnitBlock::sprFace);
    fields.Add("sprShadow", &UnitBlock::sprShadow);
    fields.Add("lblLevel", &UnitBlock::lblLevel);
    fields.Add("xx_lblPos", &UnitBlock::xx_lblPos);
    fields.Add("labelSize", &UnitBlock::labelSize);
    fields.Add("labelWidth", &UnitBlock::labelWidth);
}

void UnitBlock::ResumeTween() {
    ResumeAtCell();
}

void UnitBlock::IncrLevel(std::int32_t amount, std::int32_t limit) {
    level += amount;
    // A negative limit means no cap, while 0 is a real one. With a limit of 11, level 10 raised by
    // 3 stops at 11.
    if (limit >= 0)
        level = std::min(level, limit);
    UpdateLevel();
    IncrActionId();
}

void UnitBlock::UpdateLevel() {
    ShowFace(sprFace.Get(), sprShadow.Get(), level);
    if (Engine::TextMesh* label = lblLevel.Get())
        ShowValue(*label, UnitLabels::ConvertLevelToLabel(level), labelSize, labelWidth);
}

void UnitBlock::ShowValue(Engine::TextMesh& label, std::string_view text, float maxSize, float width) {
    label.text = std::string(text);
    // Quicksand's bold digits and capitals are a little over half an em wide.
    const float perChar = 0.62f;
    // Counting at least one character keeps an empty text from dividing by zero.
    const auto count = static_cast<float>(std::max<std::size_t>(text.size(), 1));
    // With the defaults 0.34 and 0.78, "128" keeps 0.34, while "2048AZ" shrinks to 0.78 / 3.72,
    // about 0.21.
    label.size = std::min(maxSize, width / (perChar * count));
}

void UnitBlock::ShowFace(Engine::SpriteRenderer* face, Engine::SpriteRenderer* shadow, std::int32_t level) {
    Engine::Sprite* art =
        UnitLabels::FindAtlasSprite(GameSettings::instance().gameAtlas(), UnitLabels::GetUnitSprite(level));
    // Null art is assigned as well, so the former level's picture does not stay on.
    if (face != nullptr)
        face->sprite = art;
    if (shadow != nullptr)
        shadow->sprite = art;
}

}  // namespace Tallyplunk

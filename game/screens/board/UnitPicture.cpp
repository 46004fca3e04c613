/*
 * Looks up a block level's art and text in UnitLabels and puts them on widgets; the list overloads
 * go through the single-widget ones, which hold the null checks.
 */
#include "game/screens/board/UnitPicture.h"

#include "game/core/units/UnitLabels.h"
#include "platform/render/scene/Sprite.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

void UnitPicture::ShowBlock(Engine::UISprite* sprite, std::int32_t level) {
    if (sprite == nullptr)
        return;
    Engine::Sprite* art = UnitLabels::GetUnitTexture(UnitType::Block, level);
    // Tested before the atlas is cleared, so a level without art keeps both the atlas and the
    // sprite name it had.
    if (art == nullptr)
        return;
    // The unit art is found by its whole resource path, outside the UI folder.
    sprite->atlas.clear();
    sprite->SetSpriteName(art->GetName());
}

void UnitPicture::ShowBlock(const std::vector<Engine::Ref<Engine::UISprite>>& sprites, std::int32_t level) {
    // An unset reference is passed over without ending the loop.
    for (const auto& sprite : sprites)
        ShowBlock(sprite.Get(), level);
}

void UnitPicture::ShowValue(Engine::UILabel* label, std::int32_t level) {
    if (label != nullptr)
        label->SetText(UnitLabels::ConvertLevelToLabel(level));
}

void UnitPicture::ShowValue(const std::vector<Engine::Ref<Engine::UILabel>>& labels, std::int32_t level) {
    for (const auto& label : labels)
        ShowValue(label.Get(), level);
}

}  // namespace Tallyplunk

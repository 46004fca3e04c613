/*
 * Puts null checks in front of the drawing helpers, so that callers can pass the result of Get()
 * directly. Visibility of a widget goes through the entity overload, item art through
 * RewardDisplay, and block and chef art through a name from UnitLabels. Nothing is remembered
 * between calls.
 */
#include "game/screens/collection/CollectionViews.h"

#include "framework/foundation/EntityExtension.h"
#include "framework/ui/widgets/WidgetExtension.h"
#include "game/core/units/UnitLabels.h"
#include "game/screens/commerce/RewardDisplay.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

void CollectionViews::Show(Engine::Entity* entity, bool visible) {
    if (entity != nullptr)
        Korvo::EntityExtension::ToggleActive(*entity, visible);
}

void CollectionViews::Show(Engine::UIWidget* widget, bool visible) {
    // The whole entity is switched, not just this widget, and it can be asked for only after the
    // null test.
    if (widget != nullptr)
        Show(&widget->entity(), visible);
}

void CollectionViews::ShowItem(Engine::UISprite* sprite, ProductItemType type) {
    // The pointer is passed on as it is, so a missing sprite is left to RewardDisplay.
    RewardDisplay::ShowItem(sprite, type);
}

void CollectionViews::ShowItem(const std::vector<Engine::Ref<Engine::UISprite>>& sprites,
                               ProductItemType type) {
    for (const Engine::Ref<Engine::UISprite>& sprite : sprites)
        ShowItem(sprite.Get(), type);
}

void CollectionViews::ShowBlock(Engine::UISprite* sprite, std::int32_t level) {
    // UnitPicture::ShowBlock clears the atlas and sets the texture's name; this one leaves the
    // atlas alone and passes a sprite name, so the two expect differently prepared sprites.
    if (sprite != nullptr)
        Korvo::WidgetExtension::ChangeSprite(*sprite, UnitLabels::GetUnitSprite(level));
}

void CollectionViews::ShowChef(Engine::UISprite* sprite, std::int32_t chefId) {
    if (sprite != nullptr)
        Korvo::WidgetExtension::ChangeSprite(*sprite, UnitLabels::GetIngameChefSpriteName(chefId));
}

void CollectionViews::SetText(Engine::UILabel* label, const std::string& text) {
    if (label != nullptr)
        label->SetText(text);
}

}  // namespace Tallyplunk

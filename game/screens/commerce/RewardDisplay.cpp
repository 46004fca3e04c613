/*
 * Stateless helpers that put a reward on a panel's widgets. Show writes the amount to the label
 * and leaves the sprite to ShowItem, which looks its name up by item type. Each pointer or
 * reference is tested before use, so a panel may lack the widget.
 */
#include "game/screens/commerce/RewardDisplay.h"

#include "framework/foundation/EntityExtension.h"
#include "framework/foundation/Formatter.h"
#include "framework/ui/widgets/WidgetExtension.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

std::string RewardDisplay::AmountText(std::int32_t amount) {
    return Korvo::Formatter::Format("+{0}", {amount});
}

std::string RewardDisplay::SpriteName(ProductItemType type) {
    switch (type) {
        case ProductItemType::coin:
            return "SkillCoin";
        case ProductItemType::bomb:
            return "SkillBomb";
        case ProductItemType::levelUp:
            return "SkillLevelup";
        // The empty name is the signal on which ShowItem leaves the sprite alone.
        default:
            return {};
    }
}

void RewardDisplay::Show(Engine::UILabel* label, Engine::UISprite* sprite, ProductItemType type,
                         std::int32_t amount) {
    if (label != nullptr)
        label->SetText(AmountText(amount));
    ShowItem(sprite, type);
}

void RewardDisplay::ShowItem(Engine::UISprite* sprite, ProductItemType type) {
    const std::string name = SpriteName(type);
    // Without the name test, a type outside the three cases would hand ChangeSprite an empty name.
    if (sprite != nullptr && !name.empty())
        Korvo::WidgetExtension::ChangeSprite(*sprite, name);
}

void RewardDisplay::Toggle(const Engine::Ref<Engine::Entity>& entity, bool active) {
    if (Engine::Entity* e = entity.Get())
        Korvo::EntityExtension::ToggleActive(*e, active);
}

}  // namespace Tallyplunk

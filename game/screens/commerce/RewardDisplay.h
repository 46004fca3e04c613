#pragma once

#include <cstdint>
#include <string>

#include "game/core/data/ProductInfo.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// How the reward panels draw a reward: "+{0}" with the amount, and the item's sprite.
class RewardDisplay {
public:
    /// "+{0}" with the amount.
    static std::string AmountText(std::int32_t amount);
    /// The item sprite of a kind ("SkillCoin", "SkillBomb", "SkillLevelup"); empty for others.
    static std::string SpriteName(ProductItemType type);
    /// Writes the amount and the sprite; an absent widget is skipped, another kind of item
    /// leaves the sprite as it is.
    static void Show(Engine::UILabel* label, Engine::UISprite* sprite, ProductItemType type,
                     std::int32_t amount);
    /// Writes the item's sprite; another kind of item leaves it as it is.
    static void ShowItem(Engine::UISprite* sprite, ProductItemType type);
    /// Shows or hides an entity when there is one.
    static void Toggle(const Engine::Ref<Engine::Entity>& entity, bool active);
};

}  // namespace Tallyplunk

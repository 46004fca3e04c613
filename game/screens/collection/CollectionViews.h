#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/data/ProductInfo.h"
#include "platform/scene/Object.h"

namespace Engine {
class Entity;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace Engine

namespace Tallyplunk {

/// The drawing steps that the collection and item screens share: switching parts on and
/// off, and showing an item, a block or a chef on a sprite whose template names the art
/// folder. Missing widgets are skipped.
class CollectionViews {
public:
    static void Show(Engine::Entity* entity, bool visible);
    static void Show(Engine::UIWidget* widget, bool visible);
    template <class W>
    static void Show(const std::vector<Engine::Ref<W>>& widgets, bool visible) {
        for (const Engine::Ref<W>& widget : widgets)
            Show(widget.Get(), visible);
    }

    /// Shows the item's art (as the reward panels draw it); other kinds leave the sprite as
    /// it is.
    static void ShowItem(Engine::UISprite* sprite, ProductItemType type);
    static void ShowItem(const std::vector<Engine::Ref<Engine::UISprite>>& sprites, ProductItemType type);
    /// Shows the crate of a block level (folded to the art there is).
    static void ShowBlock(Engine::UISprite* sprite, std::int32_t level);
    /// Shows a chef's thumbnail.
    static void ShowChef(Engine::UISprite* sprite, std::int32_t chefId);
    static void SetText(Engine::UILabel* label, const std::string& text);
};

}  // namespace Tallyplunk

#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Object.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Tallyplunk {

/// Shows a block of the board inside a popup: the block's crate art on a sprite widget and
/// its value on a label, as the board itself draws them. Missing widgets are skipped, so a
/// template may leave any of them out.
class UnitPicture {
public:
    /// The crate art of a block of that level; a level whose art cannot be found leaves the
    /// sprite as it was.
    static void ShowBlock(Engine::UISprite* sprite, std::int32_t level);
    static void ShowBlock(const std::vector<Engine::Ref<Engine::UISprite>>& sprites, std::int32_t level);
    /// The block's value text ("2", "4K" ...).
    static void ShowValue(Engine::UILabel* label, std::int32_t level);
    static void ShowValue(const std::vector<Engine::Ref<Engine::UILabel>>& labels, std::int32_t level);
};

}  // namespace Tallyplunk

#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/board/UnitType.h"
#include "game/core/hud/BoardFigure.h"

namespace Engine {
class Entity;
class SpriteRenderer;
class TextMesh;
}  // namespace Engine

namespace Korvo {
class AnimationEndListener;
}

namespace Tallyplunk {

/// The chef beside the board, with a speech bubble that previews the next unit of the queue,
/// and the chef's animations (working when a unit spawns, cheering at a stage clear).
class NextUnit : public BoardFigure {
public:
    static constexpr std::string_view ANIM_STATE_IDLE = "LAni_chef_idle";
    static constexpr std::string_view ANIM_STATE_WORK = "LAni_chef_working";
    static constexpr std::string_view ANIM_STATE_CLEAR = "LAni_chef_clear";
    static constexpr std::string_view ANIM_RICE_STATE_IDLE = "LAni_chef_rice_idle";
    static constexpr std::string_view ANIM_RICE_STATE_WORK = "LAni_chef_rice_making";

    static void Describe(Engine::Fields<NextUnit>& fields);

    NextUnit() : BoardFigure(ANIM_STATE_IDLE, ANIM_STATE_CLEAR) {}

    /// Hides every bubble content, keeps the unit and shows its content.
    void SetLevel(const UnitData& unit);
    void HideNext();
    /// A block shows its face and value, a coin "+" and its level, the other kinds their
    /// picture; an unknown kind shows nothing.
    void ShowNext();
    /// The chef's picture of this id, then idle.
    void SetChef(std::int32_t id);

    Engine::Ref<Engine::Entity> widBlock;
    Engine::Ref<Engine::SpriteRenderer> sprBlockFace;
    Engine::Ref<Engine::SpriteRenderer> sprBlockShadow;
    Engine::Ref<Engine::TextMesh> lblBlockLevel;
    Engine::Ref<Engine::Entity> widCoin;
    Engine::Ref<Engine::TextMesh> lblCoinLevel;
    Engine::Ref<Engine::Entity> widChest;
    Engine::Ref<Engine::Entity> widBomb;
    Engine::Ref<Engine::Entity> widLevelUp;
    Engine::Ref<Engine::Entity> widLevelUpTop;
    Engine::Ref<Engine::SpriteRenderer> sprChef;
    Engine::Ref<Korvo::AnimationEndListener> animChef;
    UnitData data;

protected:
    Korvo::AnimationEndListener* Animation() const override { return animChef.Get(); }
};

}  // namespace Tallyplunk

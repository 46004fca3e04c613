#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/hud/BoardFigure.h"

namespace Engine {
class SpriteRenderer;
class TextMesh;
}  // namespace Engine

namespace Korvo {
class AnimationEndListener;
}

namespace Tallyplunk {

/// The guest beside the board with the stage's goal block, and the guest's reactions: cross
/// at a drop that merged nothing, pleased at a merge, delighted at a stage clear.
class GoalUnit : public BoardFigure {
public:
    static constexpr std::string_view ANIM_STATE_IDLE = "LAni_guest_idle";
    static constexpr std::string_view ANIM_STATE_BAD = "LAni_guest_angry";
    static constexpr std::string_view ANIM_STATE_GOOD = "LAni_guest_success";
    static constexpr std::string_view ANIM_STATE_CLEAR = "LAni_guest_clear";

    static void Describe(Engine::Fields<GoalUnit>& fields);

    GoalUnit() : BoardFigure(ANIM_STATE_IDLE, ANIM_STATE_CLEAR) {}

    /// The goal block of the level, the current guest's face, then idle.
    void SetLevel(std::int32_t level);

    Engine::Ref<Engine::SpriteRenderer> sprFace;
    Engine::Ref<Engine::SpriteRenderer> sprShadow;
    Engine::Ref<Engine::TextMesh> lblLevel;
    Engine::Ref<Engine::SpriteRenderer> sprGuest;
    Engine::Ref<Korvo::AnimationEndListener> animGuest;

protected:
    Korvo::AnimationEndListener* Animation() const override { return animGuest.Get(); }
};

}  // namespace Tallyplunk

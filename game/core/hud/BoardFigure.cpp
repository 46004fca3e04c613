/*
 * Plays a figure's clips and brings it back to idle, with ClearMotion_Anim serving both as the
 * direct way to idle and as the end callback of passing clips.
 */
#include "game/core/hud/BoardFigure.h"

#include <string>

#include "framework/ui/animation/AnimationEndListener.h"

namespace Tallyplunk {

void BoardFigure::ClearMotion() {
    ClearMotion_Anim();
}

void BoardFigure::ClearMotion_Anim() {
    Korvo::AnimationEndListener* player = Animation();
    if (player == nullptr)
        return;
    player->Stop();
    player->Play(idleClip, {});
}

void BoardFigure::PlayAnim(std::string_view state) {
    Korvo::AnimationEndListener* player = Animation();
    if (player == nullptr)
        return;
    if (state == idleClip) {
        ClearMotion_Anim();
        return;
    }
    if (state == clearClip) {
        // With an empty callback nothing leads back to idle; a later PlayAnim or ClearMotion has
        // to do it.
        player->Play(state, {});
        return;
    }
    // Back to idle at the clip's end, unless the figure has gone by then.
    player->Play(state, Korvo::AnimationEndListener::Callback::Bind(this, &BoardFigure::ClearMotion_Anim));
}

}  // namespace Tallyplunk

/*
 * Applies the idle, clear and passing-clip rule to a player handed in by the caller, keeping no
 * state between calls.
 */
#include "game/core/hud/FigureAnimation.h"

#include <string>

#include "framework/ui/animation/AnimationEndListener.h"

namespace Tallyplunk {

void FigureAnimation::ToIdle(Korvo::AnimationEndListener* player, std::string_view idle) {
    if (player == nullptr)
        return;
    player->Stop();
    player->Play(idle, {});
}

void FigureAnimation::Play(Korvo::AnimationEndListener* player, std::string_view state, std::string_view idle,
                           std::string_view clear) {
    if (player == nullptr)
        return;
    if (state == idle) {
        ToIdle(player, idle);
        return;
    }
    if (state == clear) {
        player->Play(state, {});
        return;
    }
    // The callback outlives this call, so it holds a Ref, whose null result ToIdle accepts, and
    // its own copy of the idle name, since a string_view does not keep its characters alive.
    Engine::Ref<Korvo::AnimationEndListener> handle(player);
    const std::string idleName(idle);
    player->Play(state, Korvo::AnimationEndListener::Callback::Lambda(
                            [handle, idleName] { ToIdle(handle.Get(), idleName); }, player));
}

}  // namespace Tallyplunk

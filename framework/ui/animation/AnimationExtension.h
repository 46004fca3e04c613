#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animation.h"

namespace Korvo {

class AnimationEndListener;

/// Helpers on an animation component: state names, progress, speed, stopping, and playing
/// forward or backward from an end. "The default clip" is the component's default clip,
/// whose name selects the state. A null component or a missing state changes nothing.
class AnimationExtension {
public:
    /// The names of all states, in the component's order; empty for a null component.
    static std::vector<std::string> GetAnimationNames(Engine::Animation* anim);

    /// The state's time over its length in [0, 1]; a time past the length counts from the
    /// start of its pass (2.5 of 1 is 0.5). 0 without the state.
    static float GetProgress(Engine::Animation* anim, std::string_view name);
    static float GetProgress(Engine::Animation* anim);
    static float GetProgress(const AnimationEndListener& listener);
    static float GetProgress(const AnimationEndListener& listener, std::string_view name);

    /// Every state's speed.
    static void SetSpeed(Engine::Animation* anim, float speed);
    static void SetSpeed(Engine::Animation* anim, std::string_view name, float speed);
    /// The state of the listener's own clip on the listener's animation.
    static void SetSpeed(const AnimationEndListener& listener, float speed);
    static void SetSpeed(const AnimationEndListener& listener, std::string_view name, float speed);

    /// Stops all playing, then leaves the state at speed 1 and `time` (the pose is not sampled).
    static void Stop(Engine::Animation* anim, std::string_view name, float time);
    static void Stop(Engine::Animation* anim, float time);

    /// Plays the state forward from its start at speed 1.
    static void NormalPlay(Engine::Animation* anim, std::string_view name);
    static void NormalPlay(Engine::Animation* anim);
    /// The default clip forward from its start; `speed` is not used (callers pass 1).
    static void NormalPlay(Engine::Animation* anim, float speed);
    /// Plays the state backward from its end to its start.
    static void ReversePlay(Engine::Animation* anim, std::string_view name);
    static void ReversePlay(Engine::Animation* anim);

private:
    static std::string DefaultName(Engine::Animation* anim);
};

/// Small plays by name.
class AnimationUtil {
public:
    /// Plays the named clip unless the name is empty.
    static void Play(Engine::Animation* anim, std::string_view name);
};

}  // namespace Korvo

#pragma once

#include <functional>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Plays one state of an animator and calls back once it has played to its end, found by
/// looking at layer 0 every frame. A looping state never ends the watch. At the end the
/// state rests on its last pose, the callback runs, and then the listener stops (speed 0,
/// animator disabled) — so a play started from inside the callback is ended at once. A play
/// replaced before its end never calls back.
class AnimatorEndListener : public Engine::Component {
public:
    static void Describe(Engine::Fields<AnimatorEndListener>& fields);

    using Callback = std::function<void()>;

    Engine::Ref<Engine::Animator> anim;

    void Play(const std::string& name, Callback onEnd);
    /// Plays the state named like the first clip of layer 0's current state.
    void Play(Callback onEnd);
    void SetSpeed(float speed);
    void Stop();
    /// For clip events: logs, then takes and runs the stored callback; the watch goes on.
    void OnEnd();

    const std::string& stateName() const { return playing; }
    const Engine::AnimatorStateInfo& state() const { return lastState; }
    bool isPlaying() const { return watching; }

    void Update() override;

private:
    void RunCallback();

    Callback onEnd;
    std::string playing;
    Engine::AnimatorStateInfo lastState;
    bool watching = false;
};

}  // namespace Korvo

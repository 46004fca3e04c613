#pragma once

#include <cstdint>

#include "platform/animation/Animation.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Replays the default clip of an animation forever after random pauses: forward only for
/// a clip made Once or Loop, forward and then at once backward for a PingPong clip.
///
/// While it lives it makes the clip play Once (it turns the direction itself) and owns the
/// clip's events; when destroyed it gives the clip its wrap mode back.
class AnimationRandomPlay : public Engine::Component {
public:
    static void Describe(Engine::Fields<AnimationRandomPlay>& fields);

    Engine::Ref<Engine::Animation> anim;
    /// The default clip of `anim`.
    Engine::Ref<Engine::AnimationClip> clip;
    float startDelay = 0.0f;
    float delayRangeMin = 2.0f;
    float delayRangeMax = 5.0f;

    /// The end of a pass: schedules or starts the next one by the clip's mode.
    void OnEnd();

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void PlayDefault();
    void PlayAfter(float delay);
    void KillDelayCall();
    void OnPassEnd(Engine::AnimationState& state);

    Engine::WrapMode wrapMode = Engine::WrapMode::Default;
    std::int32_t direction = 1;
    Engine::TaskHandle delayCall;
    Engine::Ref<Engine::Animation> listened;
};

}  // namespace Korvo

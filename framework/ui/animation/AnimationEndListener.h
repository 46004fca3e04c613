#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"

namespace Korvo {

/// Plays a named clip of an animation component and runs a callback when the clip reaches
/// its end, then optionally deactivates or destroys its entity: the game's common way to
/// wait for an animation.
///
/// The end is the end of a pass of the played state, in either direction (forward to the
/// clip's length, backward to its start), as the animation component reports it; so it
/// also arrives when `anim` sits on another entity. The callback runs at most once per
/// `Play` and is cleared before it runs, so it may start the next `Play`. While the state
/// stays armed, further pass ends of the same play (a looping clip) only apply the preset.
/// Each play removes the events of the played clip: the listener owns the events of the
/// clips that it plays. A new `Play`, `Resume` or `Stop` first cancels a pending delayed play.
class AnimationEndListener : public Engine::Component {
public:
    enum class ActionPreset : std::int32_t { None = 0, Deactivate = 1, Destroy = 2 };
    using Callback = Engine::Delegate<void()>;

    static void Describe(Engine::Fields<AnimationEndListener>& fields);

    /// Plays the default clip of `anim`.
    void Play(Callback onEnd);
    /// Plays the named clip from its start at the state's current speed. Nothing happens,
    /// and the callback is not kept, without `anim` or when it has no such state. An
    /// inactive entity is activated first.
    void Play(std::string_view name, Callback onEnd);
    /// The same, with the state's speed set to `speed` first.
    void Play(Callback onEnd, float speed);
    void Play(std::string_view name, Callback onEnd, float speed);
    /// After `delay` seconds of game time (at once when `delay` is 0 or less).
    void Play(float delay, Callback onEnd, float speed);
    void Play(float delay, std::string_view name, Callback onEnd, float speed);
    /// Plays from `progress` (0 the start, 1 the end) at `speed`; the default clip without a name.
    void Resume(float progress, Callback onEnd, float speed);
    void Resume(float progress, std::string_view name, Callback onEnd, float speed);
    /// Cancels the delayed play and the pending callback (it never runs) and stops the animation.
    void Stop();
    /// Stops the pending delayed play, if any.
    void KillDelayCall();
    /// The end of the armed clip: runs the callback, then the preset.
    void OnEnd();

    Engine::Animation* targetAnimation() const { return anim.Get(); }
    Engine::AnimationClip* targetClip() const { return clip.Get(); }
    /// The length of the default clip of `anim` in seconds; 0 without one.
    float duration() const;
    /// `anim` is set, the entity's own flag is on and `anim` plays.
    bool isPlaying() const;

    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    Engine::Ref<Engine::Animation> anim;
    /// The clip whose events `Stop` removes and whose name `SetSpeed` of a listener uses.
    Engine::Ref<Engine::AnimationClip> clip;
    ActionPreset onEndAction = ActionPreset::None;

private:
    void Start(std::string_view name, Callback onEnd, std::optional<float> speed,
               std::optional<float> progress);
    std::string DefaultClipName() const;
    void Listen(Engine::Animation& animation);
    void OnPassEnd(Engine::AnimationState& state);

    Callback onEnd;
    Engine::TaskHandle delayCall;
    // The state whose pass ends call `OnEnd`; none when the last play asked for no end.
    std::optional<std::string> armedState;
    Engine::Ref<Engine::Animation> listened;
};

}  // namespace Korvo

namespace Engine {

template <>
struct EnumNames<Korvo::AnimationEndListener::ActionPreset> {
    static const std::vector<std::pair<std::string_view, Korvo::AnimationEndListener::ActionPreset>>*
    Table() {
        using P = Korvo::AnimationEndListener::ActionPreset;
        static const std::vector<std::pair<std::string_view, P>> names = {
            {"None", P::None}, {"Deactivate", P::Deactivate}, {"Destroy", P::Destroy}};
        return &names;
    }
};

}  // namespace Engine

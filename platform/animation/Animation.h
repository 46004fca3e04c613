#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipBinding.h"
#include "platform/animation/ClipTimeline.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"

namespace Engine {

class Animation;

/// One named way of playing a clip on an `Animation`: its time, speed and wrap mode.
/// A state lives as long as its component, unless its clip is removed.
class AnimationState {
public:
    const std::string& name() const { return stateName; }
    AnimationClip* clip() const { return stateClip.Get(); }

    /// Seconds since the start of the first pass; runs on past the length while looping.
    float time() const { return static_cast<float>(stateTime); }
    /// Moves the time without posing; the next step goes on from there.
    void SetTime(float seconds);
    /// `time` / `length` (0 for a clip without length).
    float normalizedTime() const;
    void SetNormalizedTime(float value);
    float length() const;

    /// Multiplies the passing of time; a negative speed plays backwards.
    float speed = 1.0f;

    /// The state's own mode; `Default` takes the clip's.
    WrapMode wrapMode = WrapMode::Default;
    /// The mode that applies.
    WrapMode EffectiveWrapMode() const;

    /// Whether the state is playing.
    bool enabled() const { return playing; }

private:
    friend class Animation;

    std::string stateName;
    Ref<AnimationClip> stateClip;
    double stateTime = 0.0;
    bool playing = false;
    // The next step begins a pass: events at its starting point count.
    bool fresh = true;
    // Changes whenever the state is started, stopped or moved, so that callbacks of a step
    // that the state has since left are dropped.
    std::uint64_t generation = 0;
    std::unique_ptr<ClipBinding> binding;
};

/// How a state is described in data: {"clip": "Clips/LAni_Drop", "name": "drop",
/// "speed": 1, "wrapMode": "Loop"}; the name defaults to the clip's.
struct AnimationStateData {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;

    static void Describe(Fields<AnimationStateData>& fields);
};

/// The clip player of an entity: named states over clips that animate the entity and its
/// descendants, one playing at a time, stepped every frame in game time (or real time with
/// `unscaledTime`).
///
/// Playing a state stops the others. A `Once` state that reaches its end (the clip's end
/// going forward, its start going back) holds the end pose, stops and rewinds. A step
/// delivers the events it crosses and then the ends of passes, after the pose is set: to
/// the methods named by clip events on the entity's components, and to the pass-end
/// listeners. A callback may play, stop or destroy freely; what the step would still have
/// delivered for a state that the callback moved is dropped.
class Animation final : public Component {
public:
    static void Describe(Fields<Animation>& fields);

    /// The default clip: `Play()` plays it, `playAutomatically` plays it when enabled.
    Ref<AnimationClip> clip;
    bool playAutomatically = true;
    /// Steps in real time, ignoring the time scale.
    bool unscaledTime = false;

    /// Plays the default clip; false (with an error logged) when there is none.
    bool Play();
    /// Plays the named state, stopping the others. A state already playing goes on where it
    /// is; a stopped one starts from its time (0 unless set). A name the component does not
    /// have is an error naming the entity and the clip: logged, and false.
    bool Play(std::string_view name);
    /// Stops every state and rewinds it; the pose stays as it was.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    /// Poses the entity tree as the playing states have it now, without stepping or events.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// The named state, or null.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    /// The states in the order they were added.
    std::vector<AnimationState*> States();
    int GetClipCount();

    /// Adds a state named `name` over `clip` (replacing a state of that name); throws
    /// `DataError` for a clip whose curves name unknown types or fields.
    AnimationState& AddClip(AnimationClip& clip, std::string_view name);
    void RemoveClip(std::string_view name);

    /// Called at the end of every pass of every state, in either direction, after the events
    /// of the same instant.
    using PassEndListener = Delegate<void(AnimationState&)>;
    void AddPassEndListener(PassEndListener listener);
    void RemovePassEndListener(const PassEndListener& listener);

    /// Steps the playing states by `seconds` as a frame would (scaled by each state's speed).
    void Advance(float seconds);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Pending {
        std::string state;
        std::uint64_t generation;
        Ref<AnimationClip> clip;
        std::vector<ClipEvent> events;
        std::vector<int> order;  // indices into `events`; -1 is a pass end
        bool due = false;        // met something in the step being delivered
    };

    void EnsureStates();
    void WarmDelivery();
    AnimationState* Find(std::string_view name) const;
    void StopState(AnimationState& state);
    void Pose(AnimationState& state, float clipTime);
    void Deliver(std::vector<Pending>& pending, std::size_t count);

    std::vector<Ref<AnimationClip>> clipList;
    std::vector<AnimationStateData> statesData;
    std::vector<std::unique_ptr<AnimationState>> states;
    std::vector<PassEndListener> passEndListeners;
    bool statesBuilt = false;
    // Lists kept from frame to frame so that a step allocates nothing once they have grown;
    // an advance or delivery nested in a receiver uses lists of its own.
    std::vector<ClipTimeline::Crossing> crossingScratch;
    std::vector<Pending> pendingScratch;
    std::vector<PassEndListener> listenerScratch;
    bool advancing = false;
    bool delivering = false;
};

}  // namespace Engine

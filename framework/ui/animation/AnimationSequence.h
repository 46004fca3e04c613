#pragma once

#include <map>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"

namespace Korvo {

/// Starts several animation components together, each after its own delay, and runs one
/// callback when the item that ends last (its delay included) reaches the end of its default
/// clip. The end is taken from the item's animation component, so the items may sit on any
/// entity. Ties go to the first item of the longest duration.
class AnimationSequence : public Engine::Component {
public:
    using Callback = Engine::Delegate<void()>;

    /// One animation of the sequence and the delay before it starts.
    struct SequenceItem {
        Engine::Ref<Engine::Animation> anim;
        float delay = 0.0f;

        /// The length of the default clip of `anim` (0 without one) plus `delay`.
        float duration() const;

        static void Describe(Engine::Fields<SequenceItem>& fields) {
            fields.Add("anim", &SequenceItem::anim);
            fields.Add("delay", &SequenceItem::delay);
        }
    };

    static void Describe(Engine::Fields<AnimationSequence>& fields);

    /// Stops what runs, then starts every item; `onEnd` (may be empty) runs once at the end
    /// of the longest one.
    void Play(const Callback& onEnd);
    /// Cancels the delayed starts and the pending callback and stops every item.
    void Stop();

    /// The largest item duration; 0 without items.
    float duration() const;
    /// Whether any item's animation plays.
    bool isPlaying() const;

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    bool autoPlay = true;
    std::vector<SequenceItem> items;

private:
    void AddDelayPlay(std::size_t index, float delay);
    void RemoveDelayPlay(std::size_t index);
    void StartItem(std::size_t index);
    void AddEvent(Engine::AnimationClip& clip, Callback onEvent);
    void RemoveEvent(Engine::AnimationClip& clip);
    void OnAnimationEvent(Engine::AnimationClip& clip);
    void OnPassEnd(Engine::AnimationState& state);
    void Listen(Engine::Animation& animation);

    // Pending delayed starts, by item.
    std::map<std::size_t, Engine::TaskHandle> delays;
    // Pending end callbacks, by the clip whose end they wait for.
    std::map<Engine::AnimationClip*, Callback> events;
    std::vector<Engine::Ref<Engine::Animation>> listened;
};

}  // namespace Korvo

/*
 * Starts the default clip of every item, at once or through a delayed call, and runs one callback
 * when the chosen clip ends. Play first clears the previous run through Stop, then stores the
 * callback in events under the clip of the longest item and subscribes OnPassEnd to the animations
 * that use that clip. A reported pass end looks its clip up in events, takes the callback out and
 * runs it. Delayed starts are kept by item index, so items should not be reordered while one is
 * pending.
 */
#include "framework/ui/animation/AnimationSequence.h"

#include <algorithm>

#include "framework/foundation/TaskUtil.h"
#include "platform/scene/Entity.h"

namespace Korvo {

ENGINE_COMPONENT(AnimationSequence);

namespace {

Engine::AnimationClip* DefaultClip(const Engine::Ref<Engine::Animation>& anim) {
    Engine::Animation* animation = anim.Get();
    return animation != nullptr ? animation->clip.Get() : nullptr;
}

}  // namespace

float AnimationSequence::SequenceItem::duration() const {
    // A clip of 1.5 s with a delay of 0.5 gives 2.0; an item without a clip still counts its
    // delay.
    Engine::AnimationClip* clip = DefaultClip(anim);
    return (clip != nullptr ? clip->Length() : 0.0f) + delay;
}

void AnimationSequence::Describe(Engine::Fields<AnimationSequence>& fields) {
    fields.Add("autoPlay", &AnimationSequence::autoPlay);
    fields.Add("items", &AnimationSequence::items);
    fields.Method("Stop", &AnimationSequence::Stop);
}

float AnimationSequence::duration() const {
    float longest = 0.0f;
    for (const auto& item : items)
        longest = std::max(longest, item.duration());
    return longest;
}

bool AnimationSequence::isPlaying() const {
    return std::any_of(items.begin(), items.end(), [](const SequenceItem& item) {
        Engine::Animation* animation = item.anim.Get();
        return animation != nullptr && animation->isPlaying();
    });
}

void AnimationSequence::Play(const Callback& onEnd) {
    // Has to come before AddEvent: Stop erases the entries of the items' clips and would drop the
    // new callback too.
    Stop();
    float maxDuration = duration();
    bool placed = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SequenceItem& item = items[i];
        Engine::AnimationClip* clip = DefaultClip(item.anim);
        // Exact comparison works here because the maximum is a copy of one of these same results.
        // With durations 2.0, 3.5 and 3.5, index 1 is taken and placed keeps index 2 out.
        if (!placed && item.duration() == maxDuration) {
            placed = true;
            if (clip != nullptr)
                AddEvent(*clip, onEnd);
        }
        Engine::Animation* animation = item.anim.Get();
        if (animation == nullptr || clip == nullptr)
            continue;
        if (Engine::AnimationState* state = animation->GetState(clip->ClipName()))
            state->SetTime(0.0f);
        if (item.delay > 0.0f) {
            AddDelayPlay(i, item.delay);
            // This stops the animation only, so the delayed call just registered stays pending.
            animation->Stop();
        } else {
            StartItem(i);
        }
    }
}

void AnimationSequence::StartItem(std::size_t index) {
    // Checked again because a delayed call may arrive after items has become shorter.
    if (index >= items.size())
        return;
    Engine::Animation* animation = items[index].anim.Get();
    if (animation == nullptr || !animation->clip)
        return;
    // A start shows a hidden entity; Stop does not hide it again.
    if (!animation->entity().activeSelf())
        animation->entity().SetActive(true);
    animation->Play();
}

void AnimationSequence::AddDelayPlay(std::size_t index, float delay) {
    // Overwriting a live handle would leave its call running with no way to cancel it.
    RemoveDelayPlay(index);
    delays[index] = TaskUtil::DelayCall(delay, Callback::Lambda(
                                                   [this, index] {
                                                       delays.erase(index);
                                                       StartItem(index);
                                                   },
                                                   this));
}

void AnimationSequence::RemoveDelayPlay(std::size_t index) {
    if (auto found = delays.find(index); found != delays.end()) {
        found->second.Stop();
        delays.erase(found);
    }
}

void AnimationSequence::AddEvent(Engine::AnimationClip& clip, Callback onEvent) {
    if (!onEvent)
        return;
    events[&clip] = std::move(onEvent);
    for (const auto& item : items) {
        if (DefaultClip(item.anim) == &clip)
            Listen(*item.anim);
    }
}

void AnimationSequence::RemoveEvent(Engine::AnimationClip& clip) {
    clip.RemoveAllEvents();
    events.erase(&clip);
}

void AnimationSequence::Listen(Engine::Animation& animation) {
    if (std::any_of(listened.begin(), listened.end(),
                    [&animation](const auto& ref) { return ref.Get() == &animation; }))
        return;
    // The subscription outlives a single play and is removed in OnDestroy, hence the check above
    // that keeps an animation from being subscribed twice.
    animation.AddPassEndListener(
        Engine::Animation::PassEndListener::Bind(this, &AnimationSequence::OnPassEnd));
    listened.emplace_back(&animation);
}

void AnimationSequence::OnPassEnd(Engine::AnimationState& state) {
    if (Engine::AnimationClip* clip = state.clip())
        OnAnimationEvent(*clip);
}

void AnimationSequence::OnAnimationEvent(Engine::AnimationClip& clip) {
    auto found = events.find(&clip);
    // Normal for a pass that ends while no callback waits for its clip, since listeners stay
    // attached between plays.
    if (found == events.end())
        return;
    // Taken out before it runs: the callback may play the sequence again.
    Callback callback = std::move(found->second);
    // Done after the callback, this would erase the entry that a new Play had just stored under
    // the same clip.
    RemoveEvent(clip);
    callback();
}

void AnimationSequence::Stop() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        RemoveDelayPlay(i);
        if (Engine::AnimationClip* clip = DefaultClip(items[i].anim))
            RemoveEvent(*clip);
        if (Engine::Animation* animation = items[i].anim.Get())
            animation->Stop();
    }
}

void AnimationSequence::Start() {
    if (autoPlay)
        Play({});
}

void AnimationSequence::OnDestroy() {
    // Walks the map rather than items, so calls whose index is no longer in the list are cancelled
    // as well.
    for (auto& [index, handle] : delays)
        handle.Stop();
    delays.clear();
    auto hook = Engine::Animation::PassEndListener::Bind(this, &AnimationSequence::OnPassEnd);
    for (auto& ref : listened) {
        if (Engine::Animation* animation = ref.Get())
            animation->RemovePassEndListener(hook);
    }
    listened.clear();
}

}  // namespace Korvo

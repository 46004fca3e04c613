/*
 * Plays an animation state and turns the pass end reported by the animation component into a
 * one-time callback followed by an optional preset. The Play and Resume overloads differ in their
 * defaults and all end in Start, at once or through a delayed call. Start arms the state name and
 * hooks the animation, OnPassEnd filters the reports against both, and OnEnd does the work. At
 * most one delayed play is pending, as a new start or a new delay cancels the old one first.
 */
#include "framework/ui/animation/AnimationEndListener.h"

#include "framework/foundation/TaskUtil.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"

namespace Korvo {

ENGINE_COMPONENT(AnimationEndListener);

void AnimationEndListener::Describe(Engine::Fields<AnimationEndListener>& fields) {
    fields.Add("anim", &AnimationEndListener::anim);
    fields.Add("clip", &AnimationEndListener::clip);
    fields.Add("onEndAction", &AnimationEndListener::onEndAction);
    fields.Method("OnEnd", &AnimationEndListener::OnEnd);
    fields.Method("Stop", &AnimationEndListener::Stop);
    fields.Method("KillDelayCall", &AnimationEndListener::KillDelayCall);
}

std::string AnimationEndListener::DefaultClipName() const {
    Engine::Animation* animation = anim.Get();
    if (animation == nullptr || !animation->clip)
        return {};
    return animation->clip->ClipName();
}

void AnimationEndListener::Play(Callback callback) {
    Start(DefaultClipName(), std::move(callback), std::nullopt, std::nullopt);
}

void AnimationEndListener::Play(std::string_view name, Callback callback) {
    Start(name, std::move(callback), std::nullopt, std::nullopt);
}

void AnimationEndListener::Play(Callback callback, float speed) {
    Start(DefaultClipName(), std::move(callback), speed, std::nullopt);
}

void AnimationEndListener::Play(std::string_view name, Callback callback, float speed) {
    Start(name, std::move(callback), speed, std::nullopt);
}

// The default clip's name is read now, not when the delay ends, so swapping the clip during the
// wait does not change what is played.
void AnimationEndListener::Play(float delay, Callback callback, float speed) {
    Play(delay, DefaultClipName(), std::move(callback), speed);
}

void AnimationEndListener::Play(float delay, std::string_view name, Callback callback, float speed) {
    KillDelayCall();
    if (delay <= 0.0f) {
        Start(name, std::move(callback), speed, std::nullopt);
        return;
    }
    // The delayed call may outlive the text behind name, so it needs its own copy.
    std::string stateName(name);
    delayCall = TaskUtil::DelayCall(delay, Callback::Lambda(
                                               [this, stateName, callback, speed] {
                                                   // Dropped first because Start calls KillDelayCall,
                                                   // which would otherwise stop the handle of the call
                                                   // that is running right now.
                                                   delayCall = {};
                                                   Start(stateName, callback, speed, std::nullopt);
                                               },
                                               this));
}

void AnimationEndListener::Resume(float progress, Callback callback, float speed) {
    Start(DefaultClipName(), std::move(callback), speed, progress);
}

void AnimationEndListener::Resume(float progress, std::string_view name, Callback callback, float speed) {
    Start(name, std::move(callback), speed, progress);
}

void AnimationEndListener::Start(std::string_view name, Callback callback, std::optional<float> speed,
                                 std::optional<float> progress) {
    KillDelayCall();
    Engine::Animation* animation = anim.Get();
    if (animation == nullptr)
        return;
    // Both early returns come before anything but the delayed play is changed, so a failed start
    // leaves an earlier armed state and callback as they were.
    Engine::AnimationState* state = animation->GetState(name);
    if (state == nullptr)
        return;
    if (!entity().activeSelf())
        entity().SetActive(true);
    if (Engine::AnimationClip* played = state->clip())
        played->RemoveAllEvents();
    // A preset needs the end even without a callback. With neither, nothing is armed, and
    // OnPassEnd ignores the reports of a hook left from an earlier play.
    bool wantsEnd = static_cast<bool>(callback) || onEndAction != ActionPreset::None;
    armedState = wantsEnd ? std::optional<std::string>(name) : std::nullopt;
    if (callback)
        onEnd = std::move(callback);
    if (wantsEnd)
        Listen(*animation);
    // Time and speed are set before Play, so playback begins from them. With a 2 second clip, a
    // progress of 0.25 starts at 0.5 seconds.
    if (progress)
        state->SetNormalizedTime(*progress);
    else
        state->SetTime(0.0f);
    if (speed)
        state->speed = *speed;
    animation->Play(name);
}

void AnimationEndListener::Listen(Engine::Animation& animation) {
    // Hooked once per animation, since adding the hook on each play could report one end several
    // times. When anim has changed, the old component is unhooked first.
    if (listened.Get() == &animation)
        return;
    auto hook = Engine::Animation::PassEndListener::Bind(this, &AnimationEndListener::OnPassEnd);
    if (Engine::Animation* old = listened.Get())
        old->RemovePassEndListener(hook);
    animation.AddPassEndListener(hook);
    listened = &animation;
}

void AnimationEndListener::OnPassEnd(Engine::AnimationState& state) {
    // anim can be reassigned after a play; the last test drops ends that come from the animation
    // hooked before that.
    if (armedState && state.name() == *armedState && listened.Get() == anim.Get())
        OnEnd();
}

void AnimationEndListener::OnEnd() {
    Callback callback = std::move(onEnd);
    // A moved-from delegate is not sure to be empty, so onEnd is also cleared by hand; doing this
    // after the call would wipe a callback stored by a nested Play.
    onEnd = {};
    // The callback may destroy this component; the reference shows it, and then no member may be
    // touched. onEndAction is read after the callback, which can therefore still change it.
    Engine::Ref<AnimationEndListener> self(this);
    if (callback)
        callback();
    if (!self)
        return;
    switch (onEndAction) {
        case ActionPreset::Destroy:
            Engine::SceneManager::Destroy(entity());
            break;
        case ActionPreset::Deactivate:
            entity().SetActive(false);
            break;
        case ActionPreset::None:
            break;
    }
}

void AnimationEndListener::Stop() {
    KillDelayCall();
    if (Engine::AnimationClip* own = clip.Get())
        own->RemoveAllEvents();
    // Disarmed before the animation stops, so an end reported during that stop would run neither
    // callback nor preset.
    onEnd = {};
    armedState.reset();
    if (Engine::Animation* animation = anim.Get())
        animation->Stop();
}

void AnimationEndListener::KillDelayCall() {
    delayCall.Stop();
    delayCall = {};
}

// The length ignores the state's speed: a 2 second clip played at speed 2 still gives 2.
float AnimationEndListener::duration() const {
    Engine::Animation* animation = anim.Get();
    if (animation == nullptr || !animation->clip)
        return 0.0f;
    return animation->clip->Length();
}

bool AnimationEndListener::isPlaying() const {
    Engine::Animation* animation = anim.Get();
    return animation != nullptr && entity().activeSelf() && animation->isPlaying();
}

void AnimationEndListener::OnDestroy() {
    // The delayed call and the hook both refer to this component, so both must go before it does.
    // Binding the same object and method again makes a delegate that matches the one added in
    // Listen.
    KillDelayCall();
    if (Engine::Animation* animation = listened.Get())
        animation->RemovePassEndListener(
            Engine::Animation::PassEndListener::Bind(this, &AnimationEndListener::OnPassEnd));
}

}  // namespace Korvo

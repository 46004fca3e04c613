/*
 * Starts an animator state and polls layer 0 in Update until that layer's state has played
 * through, then runs the stored callback and stops. The callback can also be taken earlier through
 * OnEnd; both ways go through RunCallback, which empties the slot, so one play calls back at most
 * once.
 */
#include "framework/ui/animation/AnimatorEndListener.h"

#include "platform/animation/AnimationClip.h"
#include "platform/device/Log.h"

namespace Korvo {

ENGINE_COMPONENT(AnimatorEndListener);

void AnimatorEndListener::Describe(Engine::Fields<AnimatorEndListener>& fields) {
    fields.Add("anim", &AnimatorEndListener::anim);
    fields.Method("OnEnd", &AnimatorEndListener::OnEnd);
    fields.Method("Stop", &AnimatorEndListener::Stop);
}

void AnimatorEndListener::Play(const std::string& name, Callback callback) {
    onEnd = std::move(callback);
    if (Engine::Animator* animator = anim.Get()) {
        // Undoes what Stop leaves behind, and also replaces a speed set earlier through SetSpeed.
        animator->speed = 1.0f;
        animator->SetEnabled(true);
        animator->Play(name);
    }
    // Set even without an animator; Update then waits until anim refers to one.
    playing = name;
    watching = true;
}

void AnimatorEndListener::Play(Callback callback) {
    std::string name;
    if (Engine::Animator* animator = anim.Get()) {
        const auto clips = animator->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty() && clips.front().clip != nullptr)
            name = clips.front().clip->ClipName();
    }
    Play(name, std::move(callback));
}

void AnimatorEndListener::SetSpeed(float speed) {
    if (Engine::Animator* animator = anim.Get())
        animator->speed = speed;
}

void AnimatorEndListener::Stop() {
    watching = false;
    onEnd = nullptr;
    playing.clear();
    if (Engine::Animator* animator = anim.Get()) {
        animator->speed = 0.0f;
        animator->SetEnabled(false);
    }
}

void AnimatorEndListener::RunCallback() {
    // Taken out first: the callback may start another play.
    Callback callback = std::move(onEnd);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onEnd = nullptr;
    if (callback)
        callback();
}

void AnimatorEndListener::OnEnd() {
    Engine::Log::Info("XXXXXXXX  OnEnd  XXXXXXXXX");
    RunCallback();
}

void AnimatorEndListener::Update() {
    Engine::Animator* animator = anim.Get();
    if (!watching || animator == nullptr)
        return;
    // Read only while watching, so state() keeps the last reading after Stop.
    lastState = animator->GetCurrentAnimatorStateInfo(0);
    // At 0.4 the state is 40% through and the watch goes on; 1.0 or an overshoot such as 1.03 ends
    // it.
    if (lastState.loop || lastState.normalizedTime < 1.0f)
        return;
    // Rest on the last pose.
    animator->Play(playing, 0, 1.0f);
    RunCallback();
    Stop();
}

}  // namespace Korvo

/*
 * Repeats an animation with random pauses between the runs. Awake forces the clip to play single
 * passes and remembers its wrap mode; each reported end of that clip then reaches OnEnd, which
 * picks the next step from the remembered mode. Once and Loop wait and play again, PingPong adds a
 * backward pass before the wait, and other modes end the cycle.
 */
#include "framework/ui/animation/AnimationRandomPlay.h"

#include "framework/foundation/MathUtil.h"
#include "framework/foundation/TaskUtil.h"

namespace Korvo {

ENGINE_COMPONENT(AnimationRandomPlay);

using Engine::WrapMode;

void AnimationRandomPlay::Describe(Engine::Fields<AnimationRandomPlay>& fields) {
    fields.Add("anim", &AnimationRandomPlay::anim);
    fields.Add("clip", &AnimationRandomPlay::clip);
    fields.Add("startDelay", &AnimationRandomPlay::startDelay);
    fields.Add("delayRangeMin", &AnimationRandomPlay::delayRangeMin);
    fields.Add("delayRangeMax", &AnimationRandomPlay::delayRangeMax);
    fields.Method("OnEnd", &AnimationRandomPlay::OnEnd);
}

void AnimationRandomPlay::Awake() {
    Engine::AnimationClip* own = clip.Get();
    if (own != nullptr) {
        // Saved before the clip's mode is overwritten. ClampForever is stored as Once because
        // OnEnd has no case for it, and the cycle would end after one pass.
        wrapMode = own->GetWrapMode() == WrapMode::ClampForever ? WrapMode::Once : own->GetWrapMode();
        own->SetWrapMode(WrapMode::Once);
        own->RemoveAllEvents();
    }
    direction = 1;
    if (Engine::Animation* animation = anim.Get()) {
        animation->AddPassEndListener(
            Engine::Animation::PassEndListener::Bind(this, &AnimationRandomPlay::OnPassEnd));
        listened = animation;
    }
    if (startDelay > 0.0f)
        PlayAfter(startDelay);
    else
        PlayDefault();
}

void AnimationRandomPlay::OnPassEnd(Engine::AnimationState& state) {
    // Compared by clip, so ends of other clips on the same animation do not drive the cycle.
    // PlayDefault plays the animation's default clip, so the cycle goes on only while that is this
    // clip.
    if (clip && state.clip() == clip.Get())
        OnEnd();
}

void AnimationRandomPlay::OnEnd() {
    // PlayAfter overwrites the handle without stopping it, so a pending play has to be cancelled
    // here or it could still fire.
    KillDelayCall();
    Engine::Animation* animation = anim.Get();
    switch (wrapMode) {
        case WrapMode::Once:
        case WrapMode::Loop:
            PlayAfter(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax));
            break;
        case WrapMode::PingPong: {
            Engine::AnimationState* state =
                animation != nullptr && clip ? animation->GetState(clip->ClipName()) : nullptr;
            // direction tells which pass has just ended. After the forward pass the clip plays
            // back at once from its end; after the backward pass it waits. A 1 second clip thus
            // runs from 0 to 1, from 1 to 0, and then pauses.
            if (direction == 1) {
                direction = -1;
                if (state != nullptr) {
                    state->speed = -1.0f;
                    state->SetTime(state->length());
                }
                PlayDefault();
            } else {
                direction = 1;
                if (state != nullptr)
                    state->speed = 1.0f;
                PlayAfter(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax));
            }
            break;
        }
        default:
            break;
    }
}

void AnimationRandomPlay::PlayDefault() {
    if (Engine::Animation* animation = anim.Get(); animation != nullptr && animation->clip)
        animation->Play();
}

void AnimationRandomPlay::PlayAfter(float delay) {
    delayCall =
        TaskUtil::DelayCall(delay, Engine::Delegate<void()>::Bind(this, &AnimationRandomPlay::PlayDefault));
}

void AnimationRandomPlay::KillDelayCall() {
    delayCall.Stop();
    delayCall = {};
}

void AnimationRandomPlay::OnDestroy() {
    KillDelayCall();
    if (Engine::Animation* animation = listened.Get())
        animation->RemovePassEndListener(
            Engine::Animation::PassEndListener::Bind(this, &AnimationRandomPlay::OnPassEnd));
    // The clip object can outlive this component, so the mode stored in Awake is written back to
    // it.
    if (Engine::AnimationClip* own = clip.Get()) {
        own->RemoveAllEvents();
        own->SetWrapMode(wrapMode);
    }
}

}  // namespace Korvo

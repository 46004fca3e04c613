/*
 * Reads and changes the states of an animation component by name. Overloads without a name mostly
 * look up the default clip's name, and those taking a listener use its animation, so the calls
 * narrow down to the few that fetch a state. Null components and missing states are caught there,
 * which is why the shorter overloads can pass their values on unchecked. NormalPlay and
 * ReversePlay set speed and time first and start the state last.
 */
#include "framework/ui/animation/AnimationExtension.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/animation/AnimationEndListener.h"

namespace Korvo {

using Engine::Animation;
using Engine::AnimationState;

std::string AnimationExtension::DefaultName(Animation* anim) {
    if (anim == nullptr || !anim->clip)
        return {};
    return anim->clip->ClipName();
}

std::vector<std::string> AnimationExtension::GetAnimationNames(Animation* anim) {
    std::vector<std::string> names;
    if (anim == nullptr)
        return names;
    for (AnimationState* state : anim->States())
        names.push_back(state->name());
    return names;
}

float AnimationExtension::GetProgress(Animation* anim, std::string_view name) {
    AnimationState* state = anim != nullptr ? anim->GetState(name) : nullptr;
    if (state == nullptr)
        return 0.0f;
    float time = state->time();
    float length = state->length();
    // Guards the division below; a state without length reports no progress.
    if (length <= 0.0f)
        return 0.0f;
    // Strictly greater, so a state standing exactly at its end reports 1 and not 0. With length 2,
    // a time of 5 wraps to 1 and gives 0.5, while a time of 4 wraps to 0.
    if (time > length)
        time = std::fmod(time, length);
    // The wrap above leaves a time below zero alone; the clamp turns it into 0.
    return std::clamp(time / length, 0.0f, 1.0f);
}

float AnimationExtension::GetProgress(Animation* anim) {
    return GetProgress(anim, DefaultName(anim));
}

// Goes by the animation's default clip, whereas SetSpeed on a listener goes by the listener's own
// clip; the two can name different states.
float AnimationExtension::GetProgress(const AnimationEndListener& listener) {
    return GetProgress(listener.targetAnimation());
}

float AnimationExtension::GetProgress(const AnimationEndListener& listener, std::string_view name) {
    return GetProgress(listener.targetAnimation(), name);
}

void AnimationExtension::SetSpeed(Animation* anim, float speed) {
    if (anim == nullptr)
        return;
    for (AnimationState* state : anim->States())
        state->speed = speed;
}

void AnimationExtension::SetSpeed(Animation* anim, std::string_view name, float speed) {
    if (anim == nullptr)
        return;
    if (AnimationState* state = anim->GetState(name))
        state->speed = speed;
}

void AnimationExtension::SetSpeed(const AnimationEndListener& listener, float speed) {
    Engine::AnimationClip* clip = listener.targetClip();
    if (clip != nullptr)
        SetSpeed(listener.targetAnimation(), clip->ClipName(), speed);
}

void AnimationExtension::SetSpeed(const AnimationEndListener& listener, std::string_view name, float speed) {
    SetSpeed(listener.targetAnimation(), name, speed);
}

void AnimationExtension::Stop(Animation* anim, std::string_view name, float time) {
    if (anim == nullptr)
        return;
    // Stopping comes first, so whatever it does to the state is overwritten by the speed and time
    // set below. Playback ends even when no state has this name.
    anim->Stop();
    if (AnimationState* state = anim->GetState(name)) {
        state->speed = 1.0f;
        state->SetTime(time);
    }
}

void AnimationExtension::Stop(Animation* anim, float time) {
    Stop(anim, DefaultName(anim), time);
}

void AnimationExtension::NormalPlay(Animation* anim, std::string_view name) {
    AnimationState* state = anim != nullptr ? anim->GetState(name) : nullptr;
    if (state == nullptr)
        return;
    // Undoes a speed left by SetSpeed or by ReversePlay, which leaves -1 behind.
    state->speed = 1.0f;
    state->SetTime(0.0f);
    anim->Play(name);
}

void AnimationExtension::NormalPlay(Animation* anim) {
    NormalPlay(anim, DefaultName(anim));
}

void AnimationExtension::NormalPlay(Animation* anim, float /*speed*/) {
    NormalPlay(anim);
}

void AnimationExtension::ReversePlay(Animation* anim, std::string_view name) {
    AnimationState* state = anim != nullptr ? anim->GetState(name) : nullptr;
    if (state == nullptr)
        return;
    // At speed -1 the time runs down, so playback has to begin at the full length: a 2 second
    // state goes from 2 to 0.
    state->speed = -1.0f;
    state->SetTime(state->length());
    anim->Play(name);
}

void AnimationExtension::ReversePlay(Animation* anim) {
    ReversePlay(anim, DefaultName(anim));
}

// Leaves the state's speed and time to the caller, unlike NormalPlay, which sets both before it
// plays.
void AnimationUtil::Play(Animation* anim, std::string_view name) {
    if (anim != nullptr && !name.empty())
        anim->Play(name);
}

}  // namespace Korvo

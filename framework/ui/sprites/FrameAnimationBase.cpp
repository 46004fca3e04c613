/*
 * Turns elapsed time into frame changes for subclasses that supply the frames. Wake works out the
 * flags and the first frame time, Update feeds Step while an animation is playing, and Step moves
 * the index, raises the completion and calls ShowFrame. Wake has to run first, since until then
 * the flags are false and nothing is shown or stepped.
 */
#include "framework/ui/sprites/FrameAnimationBase.h"

#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"

namespace Korvo {

void FrameAnimationBase::Wake(bool playAtOnce) {
    const bool target = HasTarget();
    hasSprite = target && FrameCount() > 0;
    hasAnimation = target && fps > 0 && FrameCount() >= 2;
    // At 25 frames per second and speed 2 a frame lasts 0.04 / 2 = 0.02 seconds.
    currentFrameTime = 1.0f / static_cast<float>(fps) / speed;
    if (hasAnimation && useFrameDuration)
        currentFrameTime = FrameDuration(0) / speed;
    if (playAtOnce) {
        // Reset relies on hasSprite set above and clears playing, so the flag is raised only after
        // it.
        Reset();
        playing = true;
    } else {
        playing = false;
    }
    isReady = true;
}

void FrameAnimationBase::Retire() {
    onComplete.RemoveAll();
    isReady = false;
    hasAnimation = false;
}

void FrameAnimationBase::SetFramesPerSecond(int value) {
    fps = value;
    currentFrameTime = 1.0f / static_cast<float>(fps) / speed;
}

void FrameAnimationBase::SetAnimationSpeed(float value) {
    speed = value;
    currentFrameTime = 1.0f / static_cast<float>(fps) / speed;
    if (useFrameDuration)
        currentFrameTime = FrameDuration(idx) / speed;
}

void FrameAnimationBase::Play() {
    Reset();
    playing = true;
}

void FrameAnimationBase::Reset() {
    if (hasSprite) {
        ShowFrame(0);
        if (useFrameDuration)
            currentFrameTime = FrameDuration(0) / speed;
    }
    deltaTime = 0.0f;
    idx = 0;
    playing = false;
}

void FrameAnimationBase::GotoAndStop(int frame) {
    if (hasSprite)
        ShowFrame(frame);
    deltaTime = 0.0f;
    // An index past the end is still stored; after Resume the next step wraps it to 0 and raises
    // onComplete.
    idx = frame;
    playing = false;
}

void FrameAnimationBase::Show() {
    entity().SetActive(true);
}

void FrameAnimationBase::Hide() {
    entity().SetActive(false);
}

void FrameAnimationBase::Update() {
    if (hasAnimation && playing)
        Step(Engine::Time::deltaTime());
}

void FrameAnimationBase::Step(float elapsed) {
    deltaTime += elapsed;
    const int count = FrameCount();
    // With a frame time of 0.1 and 0.25 gathered, two frames pass and about 0.05 is carried over
    // to the next update.
    while (currentFrameTime < deltaTime && playing && count > 0) {
        const bool instant = !(currentFrameTime > 0.0f);
        deltaTime = instant ? 0.0f : deltaTime - currentFrameTime;
        idx += 1;
        if (idx >= count || idx < 0) {
            idx = 0;
            playing = useLoop;
            // A run that ends keeps none of the time gathered past its end.
            if (!playing)
                deltaTime = 0.0f;
            // Listeners run after the index and playing are updated, so one that calls Play or
            // Stop is obeyed by the checks below.
            onComplete.Raise();
        }
        if (useFrameDuration)
            currentFrameTime = FrameDuration(idx) / speed;
        if (playing)
            ShowFrame(idx);
        if (instant)
            break;
    }
}

}  // namespace Korvo

#pragma once

#include "platform/input/Signal.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// The frame playing shared by the world-sprite and the widget-sprite animations: a list of
/// frames shown at a frame rate or each for its own duration, every time divided by a
/// speed, once or in a loop. `onComplete` is raised each time the index passes the last
/// frame; a run that does not loop stops there with its last frame on screen and the index
/// back at 0. A subclass holds the frames and the target and shows a frame on it.
///
/// Whether it has a sprite (a target and a frame) and an animation (a target, `fps` above 0
/// and two frames) is decided when it wakes; frames rebuilt later animate only when the
/// flags were already set. Without frames nothing is ever shown.
///
/// A frame time of 0 or less (a zero duration, a speed of 0 or below) cannot be waited for:
/// such a frame passes at once, at most one frame per update, and drops the gathered time,
/// so the stepping never spins. A run that does not loop stops stepping at its completion,
/// however much time was gathered, and keeps none of it.
class FrameAnimationBase : public Engine::Component {
public:
    /// The by-name commands common to both animations.
    template <class Self>
    static void DescribeCommands(Engine::Fields<Self>& fields) {
        fields.Method("Play", &FrameAnimationBase::Play);
        fields.Method("Stop", &FrameAnimationBase::Stop);
        fields.Method("Pause", &FrameAnimationBase::Pause);
        fields.Method("Resume", &FrameAnimationBase::Resume);
        fields.Method("Reset", &FrameAnimationBase::Reset);
        fields.Method("GotoAndStop", &FrameAnimationBase::GotoAndStop);
        fields.Method("Show", &FrameAnimationBase::Show);
        fields.Method("Hide", &FrameAnimationBase::Hide);
    }

    int fps = 30;
    bool useFrameDuration = false;
    float speed = 1.0f;
    bool useLoop = true;
    Engine::Signal<void()> onComplete;

    int framesPerSecond() const { return fps; }
    /// Sets the rate and the current frame's time from it, also with frame durations.
    void SetFramesPerSecond(int value);
    float animationSpeed() const { return speed; }
    /// Sets the speed and the current frame's time from it.
    void SetAnimationSpeed(float value);
    bool loop() const { return useLoop; }
    void SetLoop(bool value) { useLoop = value; }
    bool ready() const { return isReady; }
    bool isPlaying() const { return playing; }
    int frameIndex() const { return idx; }
    float frameTime() const { return currentFrameTime; }

    /// Back to frame 0 and plays.
    void Play();
    void Stop() { playing = false; }
    void Pause() { playing = false; }
    void Resume() { playing = true; }
    /// Shows frame 0 (when it has a sprite), clears the gathered time and stops.
    void Reset();
    /// Shows that frame (an index outside the list shows nothing), clears the gathered time
    /// and stops.
    void GotoAndStop(int frame);
    /// Switches its own entity on or off.
    void Show();
    void Hide();

    void Update() override;

protected:
    /// The wake step: the two flags, the first frame's time, and play when `playAtOnce`.
    void Wake(bool playAtOnce);
    /// Forgets the listeners and the animation for good.
    void Retire();

    virtual bool HasTarget() const = 0;
    virtual int FrameCount() const = 0;
    /// The own duration of a frame, 0 for an index outside the list.
    virtual float FrameDuration(int frame) const = 0;
    /// Puts a frame on the target; an index outside the list shows nothing.
    virtual void ShowFrame(int frame) = 0;

private:
    void Step(float elapsed);

    bool isReady = false;
    bool playing = false;
    bool hasSprite = false;
    bool hasAnimation = false;
    float currentFrameTime = 0.0f;
    float deltaTime = 0.0f;
    int idx = 0;
};

}  // namespace Korvo

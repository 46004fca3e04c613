#pragma once

#include <vector>

#include "framework/ui/sprites/FrameStepper.h"
#include "framework/ui/sprites/SpriteAnimationInfo.h"
#include "platform/input/Signal.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Animates a world sprite renderer by swapping its sprite through a list of frames, at a
/// frame rate or with each frame's own duration, divided by a speed, once or in a loop.
/// `onComplete` is raised each time the index passes the last frame; a run that does not
/// loop stops there with its last frame on screen and the index back at 0.
///
/// Whether it has a sprite (a target and a frame) and an animation (a target, `fps` above
/// 0 and two frames) is decided when it wakes. Without frames nothing is ever shown.
class SpriteAnimation : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpriteAnimation>& fields) {
        fields.Add("sprTarget", &SpriteAnimation::sprTarget);
        fields.Add("fps", &SpriteAnimation::fps);
        fields.Add("useFrameDuration", &SpriteAnimation::useFrameDuration);
        fields.Add("speed", &SpriteAnimation::speed);
        fields.Add("useLoop", &SpriteAnimation::useLoop);
        fields.Add("playOnCreate", &SpriteAnimation::playOnCreate);
        fields.Add("frames", &SpriteAnimation::frames);
        fields.Method("Play", &SpriteAnimation::Play);
        fields.Method("Stop", &SpriteAnimation::Stop);
        fields.Method("Pause", &SpriteAnimation::Pause);
        fields.Method("Resume", &SpriteAnimation::Resume);
        fields.Method("Reset", &SpriteAnimation::Reset);
        fields.Method("GotoAndStop", &SpriteAnimation::GotoAndStop);
        fields.Method("Show", &SpriteAnimation::Show);
        fields.Method("Hide", &SpriteAnimation::Hide);
        fields.Method("Dispose", &SpriteAnimation::Dispose);
    }

    Engine::Ref<Engine::SpriteRenderer> sprTarget;
    int fps = 30;
    bool useFrameDuration = false;
    float speed = 1.0f;
    bool useLoop = true;
    bool playOnCreate = true;
    std::vector<SpriteAnimationInfo> frames;
    Engine::Signal<void()> onComplete;

    int totalFrames() const { return static_cast<int>(frames.size()); }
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
    Engine::SpriteRenderer* target() const { return sprTarget.Get(); }
    int frameIndex() const { return stepper.idx; }
    float frameTime() const { return stepper.frameTime; }

    /// Back to frame 0 and plays.
    void Play();
    void Stop() { playing = false; }
    void Pause() { playing = false; }
    void Resume() { playing = true; }
    /// Shows frame 0 (when it has a sprite), clears the gathered time and stops.
    void Reset();
    /// Shows that frame (an index outside the list shows nothing), clears the gathered
    /// time and stops.
    void GotoAndStop(int frame);
    void Show();
    void Hide();
    /// Destroys the renderer's entity through its sprite object when it has one, else its
    /// own entity, and forgets the target and the listeners.
    void Dispose();

    void Awake() override;
    void Update() override;

private:
    void ShowFrame(int frame);
    float DurationOf(int frame) const;

    bool isReady = false;
    bool playing = false;
    bool hasSprite = false;
    bool hasAnimation = false;
    FrameStepper stepper;
};

}  // namespace Korvo

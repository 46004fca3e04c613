#pragma once

#include <string>
#include <vector>

#include "framework/ui/sprites/FrameStepper.h"
#include "framework/ui/sprites/SpriteAnimationInfo.h"
#include "platform/input/Signal.h"
#include "platform/scene/Component.h"
#include "platform/widgets/visual/UISprite.h"

namespace Korvo {

/// Plays a list of atlas sprite names on a kit sprite, at a frame rate or with each
/// frame's own duration, divided by a speed, once or in a loop; with `useSnap` the sprite
/// takes each frame's image size. `onComplete` is raised each time the last frame has been
/// passed; a run that does not loop stays on its last frame. The frames may be rebuilt
/// from the atlas names that begin with a prefix.
///
/// Whether it has a sprite and an animation is decided at wake, as for the world-sprite
/// animation. Without frames nothing is ever shown.
class UISpriteAnimationEx : public Engine::Component {
public:
    static void Describe(Engine::Fields<UISpriteAnimationEx>& fields) {
        fields.Add("sprTarget", &UISpriteAnimationEx::sprTarget);
        fields.Add("useSnap", &UISpriteAnimationEx::useSnap);
        fields.Add("fps", &UISpriteAnimationEx::fps);
        fields.Add("useFrameDuration", &UISpriteAnimationEx::useFrameDuration);
        fields.Add("speed", &UISpriteAnimationEx::speed);
        fields.Add("useLoop", &UISpriteAnimationEx::useLoop);
        fields.Add("playOnAwake", &UISpriteAnimationEx::playOnAwake);
        fields.Add("framePrefix", &UISpriteAnimationEx::framePrefix);
        fields.Add("frames", &UISpriteAnimationEx::frames);
        fields.Method("Play", &UISpriteAnimationEx::Play);
        fields.Method("Stop", &UISpriteAnimationEx::Stop);
        fields.Method("Pause", &UISpriteAnimationEx::Pause);
        fields.Method("Resume", &UISpriteAnimationEx::Resume);
        fields.Method("Reset", &UISpriteAnimationEx::Reset);
        fields.Method("GotoAndStop", &UISpriteAnimationEx::GotoAndStop);
        fields.Method("Show", &UISpriteAnimationEx::Show);
        fields.Method("Hide", &UISpriteAnimationEx::Hide);
        fields.Method("RebuildFrames", &UISpriteAnimationEx::RebuildFrames);
    }

    Engine::Ref<Engine::UISprite> sprTarget;
    bool useSnap = true;
    int fps = 30;
    bool useFrameDuration = false;
    float speed = 1.0f;
    bool useLoop = true;
    bool playOnAwake = true;
    std::string framePrefix;
    std::vector<UISpriteAnimationInfo> frames;
    Engine::Signal<void()> onComplete;

    int totalFrames() const { return static_cast<int>(frames.size()); }
    int framesPerSecond() const { return fps; }
    void SetFramesPerSecond(int value);
    float animationSpeed() const { return speed; }
    void SetAnimationSpeed(float value);
    const std::string& namePrefix() const { return framePrefix; }
    /// A new prefix rebuilds the frames (0.1 s each) and rewinds; a playing animation
    /// plays on from the first frame.
    void SetNamePrefix(const std::string& value);
    bool loop() const { return useLoop; }
    void SetLoop(bool value) { useLoop = value; }
    bool ready() const { return isReady; }
    bool isPlaying() const { return playing; }
    int frameIndex() const { return stepper.idx; }

    /// The frames become the target's atlas names that begin with the prefix, in text
    /// order (so "walk10" comes before "walk2"), each `defaultDuration` long.
    void RebuildFrames(float defaultDuration);
    void Reset();
    void Play();
    void Stop() { playing = false; }
    void Pause() { playing = false; }
    void Resume() { playing = true; }
    /// Shows that frame (an index outside the list shows nothing) and stops.
    void GotoAndStop(int frame);
    void Show();
    void Hide();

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

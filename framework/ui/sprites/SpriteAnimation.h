#pragma once

#include <vector>

#include "framework/ui/sprites/FrameAnimationBase.h"
#include "framework/ui/sprites/SpriteAnimationInfo.h"
#include "platform/render/scene/SpriteRenderer.h"

namespace Korvo {

/// Animates a world sprite renderer by swapping its sprite through a list of frames, at a
/// frame rate or with each frame's own duration, divided by a speed, once or in a loop (the
/// playing is the base's).
class SpriteAnimation : public FrameAnimationBase {
public:
    static void Describe(Engine::Fields<SpriteAnimation>& fields) {
        fields.Add("sprTarget", &SpriteAnimation::sprTarget);
        fields.Add("fps", &SpriteAnimation::fps);
        fields.Add("useFrameDuration", &SpriteAnimation::useFrameDuration);
        fields.Add("speed", &SpriteAnimation::speed);
        fields.Add("useLoop", &SpriteAnimation::useLoop);
        fields.Add("playOnCreate", &SpriteAnimation::playOnCreate);
        fields.Add("frames", &SpriteAnimation::frames);
        DescribeCommands(fields);
        fields.Method("Dispose", &SpriteAnimation::Dispose);
    }

    Engine::Ref<Engine::SpriteRenderer> sprTarget;
    bool playOnCreate = true;
    std::vector<SpriteAnimationInfo> frames;

    int totalFrames() const { return static_cast<int>(frames.size()); }
    Engine::SpriteRenderer* target() const { return sprTarget.Get(); }

    /// Destroys the renderer's entity through its sprite object when it has one, else its
    /// own entity, and forgets the target and the listeners.
    void Dispose();

    void Awake() override;

protected:
    bool HasTarget() const override { return static_cast<bool>(sprTarget); }
    int FrameCount() const override { return totalFrames(); }
    float FrameDuration(int frame) const override;
    void ShowFrame(int frame) override;
};

}  // namespace Korvo

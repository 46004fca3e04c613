#pragma once

#include <string>
#include <vector>

#include "framework/ui/sprites/FrameAnimationBase.h"
#include "framework/ui/sprites/SpriteAnimationInfo.h"
#include "platform/widgets/visual/UISprite.h"

namespace Korvo {

/// Plays a list of atlas sprite names on a kit sprite, at a frame rate or with each
/// frame's own duration, divided by a speed, once or in a loop (the playing is the base's);
/// with `useSnap` the sprite takes each frame's image size. The frames may be rebuilt from
/// the atlas names that begin with a prefix.
class UISpriteAnimationEx : public FrameAnimationBase {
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
        DescribeCommands(fields);
        fields.Method("RebuildFrames", &UISpriteAnimationEx::RebuildFrames);
    }

    Engine::Ref<Engine::UISprite> sprTarget;
    bool useSnap = true;
    bool playOnAwake = true;
    std::string framePrefix;
    std::vector<UISpriteAnimationInfo> frames;

    int totalFrames() const { return static_cast<int>(frames.size()); }
    const std::string& namePrefix() const { return framePrefix; }
    /// A new prefix rebuilds the frames (0.1 s each) and rewinds; a playing animation
    /// plays on from the first frame.
    void SetNamePrefix(const std::string& value);

    /// The frames become the target's atlas names that begin with the prefix, in text
    /// order (so "walk10" comes before "walk2"), each `defaultDuration` long.
    void RebuildFrames(float defaultDuration);

    void Awake() override;

protected:
    bool HasTarget() const override { return static_cast<bool>(sprTarget); }
    int FrameCount() const override { return totalFrames(); }
    float FrameDuration(int frame) const override;
    void ShowFrame(int frame) override;
};

}  // namespace Korvo

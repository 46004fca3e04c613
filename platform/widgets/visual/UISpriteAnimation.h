#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/widgets/events/EventDelegate.h"

namespace Engine {

class UISprite;

/// Plays the art of a sprite's atlas folder whose names begin with `namePrefix` (in
/// ordinal order of the names, so "walk01" … "walk10" must be zero-padded) on the sprite
/// of its entity, `framesPerSecond` frames a second of real time. At the end of each pass
/// the frame index goes back to 0, the animation stops unless it loops, and `OnComplete`
/// runs (by default the `onFinished` list); only when it still plays afterwards does the
/// sprite show the next frame. With `snap` the sprite takes each frame's own size.
class UISpriteAnimation : public Component {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("framesPerSecond", &UISpriteAnimation::framesPerSecond);
        fields.Add("namePrefix", &UISpriteAnimation::namePrefix);
        fields.Add("loop", &UISpriteAnimation::loop);
        fields.Add("snap", &UISpriteAnimation::snap);
        fields.Add("onFinished", &UISpriteAnimation::onFinished);
        fields.Method("Play", &UISpriteAnimation::Play);
        fields.Method("Pause", &UISpriteAnimation::Pause);
        fields.Method("ResetToBeginning", &UISpriteAnimation::ResetToBeginning);
    }

    int framesPerSecond = 30;
    std::string namePrefix;
    bool loop = true;
    bool snap = true;
    EventDelegateList onFinished;

    bool isPlaying() const { return active; }
    int frameIndex() const { return index; }
    const std::vector<std::string>& frames() const { return names; }
    /// Collects the frame names again from the sprite's atlas folder.
    void RebuildSpriteList();
    void SetNamePrefix(const std::string& prefix);

    void Play() { active = true; }
    void Pause() { active = false; }
    /// Back to the first frame, shown at once.
    void ResetToBeginning();

    void Awake() override;
    void Update() override;

protected:
    /// Runs when a pass ends, after the index went back to 0 and before the next frame.
    virtual void OnComplete() { onFinished.Execute(); }

private:
    void Show(int frame);

    std::vector<std::string> names;
    int index = 0;
    float collected = 0.0f;
    bool active = true;
};

}  // namespace Engine

#pragma once

#include <optional>

#include "framework/ui/audio/AudioItemInfo.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// The base of the components that play one configured audio item through `AudioUtil`.
/// Without a `target` they neither play nor stop anything.
class AudioPlayBase : public Engine::Component {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("target", &AudioPlayBase::target);
        fields.Method("Play", &AudioPlayBase::Play);
        fields.Method("Stop", &AudioPlayBase::Stop);
    }

    /// Whether the component may play by itself now: while it is enabled.
    virtual bool canPlay() const { return enabled(); }
    /// `AudioUtil::Play` of the target.
    virtual void Play();
    /// `AudioUtil::Stop` of the target with that fade.
    virtual void Stop(float fadeOut);

    bool WantsUpdates() const override { return false; }

    std::optional<AudioItemInfo> target;
};

}  // namespace Korvo

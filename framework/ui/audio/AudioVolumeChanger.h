#pragma once

#include <optional>

#include "framework/ui/audio/AudioItemInfo.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Lowers the volume of its target's category while it is enabled, and gives back on
/// disable exactly the volume it found. A category that is silent (switched off) is never
/// raised; with `checkItemId` it acts only while music plays and the target is playing.
class AudioVolumeChanger : public Engine::Component {
public:
    static void Describe(Engine::Fields<AudioVolumeChanger>& fields) {
        fields.Add("target", &AudioVolumeChanger::target);
        fields.Add("checkItemId", &AudioVolumeChanger::checkItemId);
        fields.Add("volume", &AudioVolumeChanger::volume);
    }

    std::optional<AudioItemInfo> target;
    bool checkItemId = false;
    float volume = 0.3f;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    float volumeOrigin = 0.0f;
};

}  // namespace Korvo

/*
 * Swaps a category's volume on enable and writes the old one back on disable, for example 0.8 to
 * 0.3 and back to 0.8.
 */
#include "framework/ui/audio/AudioVolumeChanger.h"

#include "framework/ui/audio/AudioUtil.h"
#include "platform/audio/AudioManager.h"

namespace Korvo {

ENGINE_COMPONENT(AudioVolumeChanger);

void AudioVolumeChanger::OnEnable() {
    if (!target)
        return;
    // Recorded before the checks below, because OnDisable relies on it: zero or less tells it to
    // restore nothing.
    volumeOrigin = Engine::AudioManager::GetCategoryVolume(target->categoryName);
    if (volumeOrigin <= 0.0f)
        return;
    if (checkItemId && !(AudioUtil::IsPlayingMusic() && AudioUtil::IsPlaying(*target)))
        return;
    Engine::AudioManager::SetCategoryVolume(target->categoryName, volume);
}

void AudioVolumeChanger::OnDisable() {
    if (!target || volumeOrigin <= 0.0f)
        return;
    Engine::AudioManager::SetCategoryVolume(target->categoryName, volumeOrigin);
}

}  // namespace Korvo

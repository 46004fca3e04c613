/*
 * Forwards sound requests to the audio manager, with play requests first passing the switch for
 * their kind. Both Play overloads split on isMusic: effects check useSFX on the spot, while music
 * goes to PlayMusic, which checks useBGM and keeps the single channel from restarting. The two
 * switches are the only state held here.
 */
#include "framework/ui/audio/AudioUtil.h"

#include <algorithm>

#include "platform/audio/AudioManager.h"
#include "platform/scene/World.h"

namespace Korvo {

using Engine::AudioManager;

// The first assignment registers the reset hook, and later ones reuse it. The hook clears hooked
// as well, so the first assignment after a reset registers again. It captures this, so a switch
// must outlive the hook.
AudioSwitch& AudioSwitch::operator=(bool value) {
    on = value;
    if (!hooked) {
        hooked = true;
        Engine::World::AddResetHook([this] {
            on = true;
            hooked = false;
        });
    }
    return *this;
}

void AudioUtil::PlayMusic(const AudioItemInfo& info, float volume) {
    if (!useBGM)
        return;
    // IsPlaying compares the requested id with the current one. If A plays and B is requested, A
    // is stopped and B started; if A is requested again, both conditions fail and it runs on.
    if (AudioManager::IsPlayingMusic() && !IsPlaying(info))
        AudioManager::StopMusic(0.0f);
    if (!IsPlaying(info))
        AudioManager::PlayMusic(info.itemId, volume, 0.0f, 0.0f);
}

void AudioUtil::Play(const AudioItemInfo& info) {
    if (info.isMusic) {
        PlayMusic(info, 1.0f);
    } else if (useSFX) {
        AudioManager::Play(info.itemId);
    }
}

void AudioUtil::Play(const AudioItemInfo& info, float volume) {
    if (info.isMusic) {
        PlayMusic(info, volume);
    } else if (useSFX) {
        AudioManager::Play(info.itemId, volume, 0.0f, 0.0f);
    }
}

void AudioUtil::Stop(const AudioItemInfo& info, float fadeOut) {
    if (info.isMusic)
        AudioManager::StopMusic(fadeOut);
    else
        AudioManager::Stop(info.itemId, fadeOut);
}

void AudioUtil::StopMusic(float fadeOut) {
    AudioManager::StopMusic(fadeOut);
}

void AudioUtil::PlaySFX(std::string_view name) {
    if (useSFX)
        AudioManager::Play(name);
}

bool AudioUtil::IsPlaying(const AudioItemInfo& info) {
    if (!info.isMusic)
        return AudioManager::IsPlaying(info.itemId);
    // With no current music the optional is empty and the answer is false.
    auto current = AudioManager::CurrentMusicId();
    return current.has_value() && *current == info.itemId;
}

bool AudioUtil::IsPlaying(std::string_view itemId) {
    return AudioManager::IsPlaying(itemId);
}

bool AudioUtil::IsPlayingMusic() {
    return AudioManager::IsPlayingMusic();
}

void AudioUtil::Pause() {
    AudioManager::PauseAll(0.0f);
}

void AudioUtil::Resume() {
    AudioManager::ResumeAll(0.0f);
}

std::vector<std::string> AudioUtil::GetCategoryNames() {
    return AudioManager::GetCategoryNames();
}

std::vector<std::string> AudioUtil::GetCategoryItemIds(std::string_view categoryName) {
    return AudioManager::GetCategoryItemIds(categoryName);
}

bool AudioUtil::HasAudio(std::string_view categoryName, std::string_view itemId) {
    auto names = GetCategoryNames();
    if (std::find(names.begin(), names.end(), categoryName) == names.end())
        return false;
    // The ids are kept in a local so that both iterators come from the same vector.
    auto ids = GetCategoryItemIds(categoryName);
    return std::find(ids.begin(), ids.end(), itemId) != ids.end();
}

}  // namespace Korvo

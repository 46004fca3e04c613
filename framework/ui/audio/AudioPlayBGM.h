#pragma once

#include <cstdint>
#include <map>

#include "framework/ui/audio/AudioPlayMultiBase.h"
#include "platform/audio/AudioManager.h"

namespace Korvo {

template <class T = void>
class AudioPlayBGM;

/// The base of the music players: the rows and the music settings. `fadeOut` is the fade
/// with which other music is stopped when this player's music replaces it; with `autoPlay`
/// the player starts, when created, the row at `autoPlayTargetIndex` (an index outside the
/// rows starts nothing).
template <>
class AudioPlayBGM<void> : public AudioPlayMultiBase<> {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        AudioPlayMultiBase<>::Describe(fields);
        fields.Add("fadeOut", &AudioPlayBGM::fadeOut);
        fields.Add("autoPlay", &AudioPlayBGM::autoPlay);
        fields.Add("autoPlayTargetIndex", &AudioPlayBGM::autoPlayTargetIndex);
    }

    float fadeOut = 0.0f;
    bool autoPlay = false;
    std::int32_t autoPlayTargetIndex = 0;

protected:
    bool HasAutoPlayTarget() const {
        return autoPlay && autoPlayTargetIndex >= 0 &&
               autoPlayTargetIndex < static_cast<std::int32_t>(items.size());
    }
};

/// A music player keyed by an enumeration `T` whose values are named by the rows' keys.
/// The player that woke last is `instance()` of its type.
template <class T>
class AudioPlayBGM : public AudioPlayBGM<void> {
public:
    /// The music player of this type that woke last; null before any, or once it is gone.
    static AudioPlayBGM* instance() { return current.Get(); }

    /// Starts the key's music: other music stops with this player's `fadeOut`, then the
    /// item starts through `AudioUtil::Play` (which honours the music switch). The music
    /// that already plays is left as it is; an unknown key or an empty item does nothing.
    void Play(T key) {
        auto found = table.find(key);
        if (found == table.end() || found->second.itemId.empty())
            return;
        const AudioItemInfo& info = found->second;
        if (AudioUtil::IsPlayingMusic() && !AudioUtil::IsPlaying(info))
            AudioUtil::StopMusic(fadeOut);
        if (!AudioUtil::IsPlaying(info))
            AudioUtil::Play(info);
    }
    void Stop(T key, float fade) {
        if (auto found = table.find(key); found != table.end())
            AudioUtil::Stop(found->second, fade);
    }

    const std::map<T, AudioItemInfo>& Table() const { return table; }
    T autoPlayTarget{};

protected:
    void PrepareTable() override {
        table.clear();
        table = detail::BuildAudioTable<T>(items);
        if (HasAutoPlayTarget())
            autoPlayTarget =
                detail::ParseAudioKey<T>(items[static_cast<std::size_t>(autoPlayTargetIndex)].key);
    }
    void OnAwake() override {
        current = this;
        if (HasAutoPlayTarget())
            Play(autoPlayTarget);
    }

    std::map<T, AudioItemInfo> table;

private:
    static inline Engine::Ref<AudioPlayBGM> current;
};

}  // namespace Korvo

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/audio/AudioItemInfo.h"

namespace Korvo {

/// A sound switch that starts on and that a world reset turns on again.
class AudioSwitch {
public:
    AudioSwitch& operator=(bool value);
    operator bool() const { return on; }

private:
    bool on = true;
    bool hooked = false;
};

/// The framework's single road to sound: a static facade over the audio manager.
///
/// The switches `useBGM` (music) and `useSFX` (sound effects) gate every play request made
/// through it; a request while its switch is off does nothing and leaves what already plays
/// alone. Stops, pause and resume act whatever the switches say. There is one music channel:
/// asking for the music that already plays changes nothing (not its volume either), and
/// asking for another stops the current one without fade first. Main thread only.
class AudioUtil {
public:
    static inline AudioSwitch useSFX;
    static inline AudioSwitch useBGM;

    /// Music at volume 1, or a sound effect at the manager's defaults.
    static void Play(const AudioItemInfo& info);
    /// The same at `volume`.
    static void Play(const AudioItemInfo& info, float volume);
    /// Music: stops the music channel, whichever music plays; a sound: its playing instances.
    static void Stop(const AudioItemInfo& info, float fadeOut);
    static void StopMusic(float fadeOut);
    /// Plays the item with that id at the manager's defaults, while sound effects are on.
    static void PlaySFX(std::string_view name);

    /// Music: whether it is the current music (ids compared exactly); a sound: whether it plays.
    static bool IsPlaying(const AudioItemInfo& info);
    static bool IsPlaying(std::string_view itemId);
    static bool IsPlayingMusic();

    /// Pauses and resumes all sound at once, without fade.
    static void Pause();
    static void Resume();

    static std::vector<std::string> GetCategoryNames();
    /// Empty for an unknown category.
    static std::vector<std::string> GetCategoryItemIds(std::string_view categoryName);
    /// Whether the category exists and holds that item id.
    static bool HasAudio(std::string_view categoryName, std::string_view itemId);

private:
    static void PlayMusic(const AudioItemInfo& info, float volume);
};

}  // namespace Korvo

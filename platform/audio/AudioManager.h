#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioTable.h"

namespace Engine {

/// The audio manager: named audio items grouped in categories, category volumes, one music
/// channel, and play, stop, pause and resume of everything that sounds.
///
/// What plays is kept as a model of its own, timed by the frame clock's real time, and the
/// sound device only follows it. So every call works and every query answers the same with
/// a device, with the dummy driver and with no device at all, and a headless run is the same
/// every time. An item "plays" from the call that starts it (during its delay too) until it
/// ends, or until it is stopped: an item fading out after `Stop` no longer plays. Paused
/// items still play (they have not ended); `IsPaused` tells the pause.
///
/// Volumes multiply: the item's own volume from the table, the volume of the request, the
/// category's volume and the fades. Music is one item at a time: starting another music item
/// ends the current one at once (stop it with a fade first for a fade-out), and the current
/// one is not restarted by asking for it again. Music loops without a gap.
///
/// An item id that the table does not know is an error logged with the id; the call does
/// nothing else. All calls belong to the main thread.
class AudioManager {
public:
    struct Options {
        /// The folder that the table's file paths are relative to.
        std::filesystem::path resourceRoot;
        /// The table, relative to `resourceRoot`.
        std::filesystem::path table = "Settings/AudioItems.json";
        /// False keeps the manager silent without asking for a device.
        bool openDevice = true;
    };

    /// Opens the device (or runs silently without one) and loads the table; a broken table throws.
    static void Init(const Options& options);
    /// Replaces the items and categories; whatever plays stops. Items whose file is missing
    /// are logged as errors naming the file and the item, and play silently.
    static void SetTable(AudioTable table, std::filesystem::path resourceRoot);
    /// Whether sound reaches a device.
    static bool HasDevice();
    /// Called by the frame loop once per frame after the frame clock: starts delayed items,
    /// ends finished ones and moves the fades on.
    static void Update();

    /// Category names in table order.
    static std::vector<std::string> GetCategoryNames();
    /// Item ids of a category in table order; empty for an unknown category.
    static std::vector<std::string> GetCategoryItemIds(std::string_view category);
    static bool HasCategory(std::string_view category);
    static bool HasItem(std::string_view itemId);
    /// The item of an id, or nullptr; valid until the table is replaced.
    static const AudioItemDef* FindItem(std::string_view itemId);
    /// The category's volume in [0, 1]; an unknown category logs an error and gives 0.
    static float GetCategoryVolume(std::string_view category);
    /// Clamped to [0, 1]; reaches items that are playing at once. Unknown: an error.
    static void SetCategoryVolume(std::string_view category, float volume);

    /// Plays an item at its own volume, at once, from its start. A music item goes to the
    /// music channel (`PlayMusic`).
    static void Play(std::string_view itemId);
    /// Plays an item at `volume`, `delay` seconds from now, from `startTime` seconds into it.
    static void Play(std::string_view itemId, float volume, float delay = 0.0f, float startTime = 0.0f);
    /// Stops every playing instance of the item, the music included when it is the current one.
    static void Stop(std::string_view itemId, float fadeOut = 0.0f);
    static void StopAll(float fadeOut = 0.0f);
    /// Whether an instance of the item plays (see the class comment).
    static bool IsPlaying(std::string_view itemId);

    /// Makes an item the current music: nothing when it is already the current music;
    /// otherwise the current music ends at once and this one starts after `delay` seconds,
    /// `startTime` seconds into it, rising from silence over `fadeIn` seconds. Requested
    /// while everything is paused, it starts on resume.
    static void PlayMusic(std::string_view itemId, float volume = 1.0f, float delay = 0.0f,
                          float startTime = 0.0f, float fadeIn = 0.0f);
    /// Ends the current music, fading it out over `fadeOut` seconds.
    static void StopMusic(float fadeOut = 0.0f);
    /// Whether there is a current music item.
    static bool IsPlayingMusic();
    static std::optional<std::string> CurrentMusicId();

    /// Pauses everything that plays, fading it out over `fade` seconds. While paused, a
    /// requested sound effect is not started (it would be stale at the resume) and music
    /// waits for the resume.
    static void PauseAll(float fade = 0.0f);
    /// Resumes what was paused, fading it in over `fade` seconds.
    static void ResumeAll(float fade = 0.0f);
    static bool IsPaused();

    /// The ids of the items started since the last call, oldest first (at most the 256 newest).
    static std::vector<std::string> TakePlayedSounds();
    /// The volume at which the newest playing instance of the item sounds now, all factors
    /// and fades included, as given to the device; 0 when it does not play.
    static float GetPlayingVolume(std::string_view itemId);
};

}  // namespace Engine

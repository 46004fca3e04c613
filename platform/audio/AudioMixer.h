#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace Engine {

/// The sound device: opens it, decodes and caches sound files and drives its channels.
///
/// Channels 0 and 1 are kept for music (two, so that one tune can fade out while the next
/// begins); sounds take any other free channel. When the device cannot be opened the mixer
/// stays closed and every call does nothing.
class AudioMixer {
public:
    static constexpr int channelCount = 32;
    static constexpr int musicChannels = 2;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Opens the device; false, with a warning logged, when there is none.
    bool Open();
    void Close();
    bool IsOpen() const { return open; }

    /// The decoded sound of a file, cached by path; nullptr when closed or unreadable.
    Mix_Chunk* Load(const std::string& path);
    /// The part of a decoded sound from `offset` seconds on, sharing its samples; nullptr
    /// when the offset lies at or beyond its end. Give it back with `FreeTail`.
    Mix_Chunk* MakeTail(Mix_Chunk* whole, double offset);
    void FreeTail(Mix_Chunk* tail);
    /// Seconds of a decoded sound.
    double Length(const Mix_Chunk* chunk) const;

    /// Plays on `channel`, or on any free sound channel when it is -1; the channel used, or -1.
    int Play(int channel, Mix_Chunk* chunk, bool loop);
    void SetVolume(int channel, float volume);
    void Halt(int channel);
    void Pause(int channel);
    void Resume(int channel);
    /// Playing or paused.
    bool IsBusy(int channel) const;

    /// Seconds of a WAV file, read without a device; none when it cannot be read.
    static std::optional<double> ReadWavLength(const std::string& path);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    bool open = false;
    bool subsystem = false;
    int frequency = 0;
    int frameBytes = 0;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
};

}  // namespace Engine

/*
 * Wraps SDL_mixer behind one `open` flag. Opening records the sample rate and frame size that
 * later turn seconds into byte offsets and back. Decoded sounds stay owned by the `chunks` map, so
 * callers hold borrowed pointers that end with `Close`. While closed, loading gives null, playing
 * gives -1 and the channel calls do nothing; only the WAV length reader needs no device.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/device/Log.h"

namespace Engine {

void AudioMixer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

AudioMixer::AudioMixer() = default;

AudioMixer::~AudioMixer() {
    Close();
}

bool AudioMixer::Open() {
    if (open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(fmt::format("[Audio] no sound device ({}); running silently", SDL_GetError()));
        return false;
    }
    subsystem = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(fmt::format("[Audio] no sound device ({}); running silently", Mix_GetError()));
        Close();
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    // The frame size comes from the format the device reports, not from the one requested: 16-bit
    // stereo gives 2 * 16 / 8 = 4 bytes.
    Mix_QuerySpec(&frequency, &format, &channels);
    frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(channelCount);
    // Reserved channels are passed over when a play asks for channel -1, so a sound effect cannot
    // land on a music channel.
    Mix_ReserveChannels(musicChannels);
    open = true;
    return true;
}

void AudioMixer::Close() {
    if (open) {
        // Playback halts first, then the chunks are freed while the mixer is still open, and the
        // device closes last.
        Mix_HaltChannel(-1);
        chunks.clear();
        Mix_CloseAudio();
        open = false;
    }
    // Tested apart from `open`, because `Open` also calls this when the subsystem started but the
    // device did not.
    if (subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem = false;
    }
}

Mix_Chunk* AudioMixer::Load(const std::string& path) {
    if (!open)
        return nullptr;
    auto found = chunks.find(path);
    if (found != chunks.end())
        return found->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // An unreadable file is remembered too, so that it is not read again at every play.
    chunks.emplace(path, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return chunk;
}

Mix_Chunk* AudioMixer::MakeTail(Mix_Chunk* whole, double offset) {
    if (!open || whole == nullptr || frameBytes <= 0)
        return nullptr;
    const double frames = std::floor(offset * frequency);
    const double skip = frames * frameBytes;
    // Compared as doubles before the cast, and negated so that NaN fails along with negative
    // offsets. At 44100 Hz with 4-byte frames, 0.5 seconds skips 22050 frames, or 88200 bytes.
    if (!(skip >= 0.0) || skip >= static_cast<double>(whole->alen))
        return nullptr;
    const auto bytes = static_cast<Uint32>(skip);
    // The tail points into the samples of `whole`, so it must not outlive that chunk.
    return Mix_QuickLoad_RAW(whole->abuf + bytes, whole->alen - bytes);
}

void AudioMixer::FreeTail(Mix_Chunk* tail) {
    if (tail != nullptr)
        Mix_FreeChunk(tail);
}

double AudioMixer::Length(const Mix_Chunk* chunk) const {
    if (chunk == nullptr || frequency <= 0 || frameBytes <= 0)
        return 0.0;
    // Whole frames only: a trailing partial frame is not heard.
    const Uint32 frames = chunk->alen / static_cast<Uint32>(frameBytes);
    return static_cast<double>(frames) / frequency;
}

int AudioMixer::Play(int channel, Mix_Chunk* chunk, bool loop) {
    if (!open || chunk == nullptr)
        return -1;
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void AudioMixer::SetVolume(int channel, float volume) {
    // SDL_mixer takes -1 as all channels, so the result of a failed `Play` must stop here.
    if (!open || channel < 0)
        return;
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

void AudioMixer::Halt(int channel) {
    if (open && channel >= 0)
        Mix_HaltChannel(channel);
}

void AudioMixer::Pause(int channel) {
    if (open && channel >= 0 && Mix_Paused(channel) == 0)
        Mix_Pause(channel);
}

void AudioMixer::Resume(int channel) {
    if (open && channel >= 0 && Mix_Paused(channel) != 0)
        Mix_Resume(channel);
}

bool AudioMixer::IsBusy(int channel) const {
    return open && channel >= 0 && Mix_Playing(channel) != 0;
}

std::optional<double> AudioMixer::ReadWavLength(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr)
        return std::nullopt;
    SDL_FreeWAV(buffer);
    const Uint32 frameSize = spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (frameSize == 0 || spec.freq <= 0)
        return std::nullopt;
    // Whole frames only: a trailing partial frame is not heard.
    const Uint32 frames = length / frameSize;
    return static_cast<double>(frames) / spec.freq;
}

}  // namespace Engine

/*
 * Keeps a model of the sounds asked for and drives the mixer from it. A request becomes a voice
 * whose age grows with unscaled time; age, delay, length and fades decide when it is heard, how
 * loud it is and when it goes. Calls that start, stop, pause or resume sound first advance the
 * model, then edit the voices, then bring the device in line, so an edit counts from the current
 * time. Questions about what is playing are answered from the model and need no open device.
 */
#include "platform/audio/AudioManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/audio/AudioMixer.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

constexpr std::size_t playedLimit = 256;

// One request to sound, from the call until it ends or its fade-out is over.
struct Voice {
    // Serials rise from 1 and are not reused, so 0 can stand for no voice in the music field and
    // the channel owners, and a smaller serial means an older request.
    std::uint64_t serial = 0;
    std::size_t item = 0;
    bool music = false;
    bool loop = false;
    float volume = 1.0f;
    double delay = 0.0;
    double offset = 0.0;
    // Seconds from the offset to the end.
    double length = 0.0;
    double fadeIn = 0.0;
    // Seconds since the request, paused time left out.
    double elapsed = 0.0;
    bool paused = false;
    bool stopping = false;
    // Measured on the same scale as `elapsed`, so pausing a voice also freezes its fade-out.
    double stopAt = 0.0;
    double fadeOut = 0.0;
    float gainAtStop = 1.0f;

    // What the device does with it.
    bool started = false;
    // Stays -1 while no channel plays the voice, as during its delay or with no device. The number
    // alone does not prove the channel is still this voice's; `channelOwner` must hold its serial
    // too.
    int channel = -1;
    // The cut sample for a start part-way through the file. The voice owns it, and it must go back
    // through `FreeTail`.
    Mix_Chunk* tail = nullptr;
};

// Lookups by a text view, so that asking for an item by name builds no string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
// The transparent hash and `equal_to<>` are both needed before `find` accepts a `string_view`.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// The last items asked to play, oldest first, in a fixed ring whose texts keep their
// storage from call to call.
class PlayedRing {
public:
    void Push(const std::string& itemId) {
        if (slots.empty())
            slots.resize(playedLimit);
        // Once the ring is full this slot is the oldest one: with `first` 0 and `count` 256 the
        // write lands on slot 0, and `first` then moves to 1.
        slots[(first + count) % playedLimit].assign(itemId);
        if (count < playedLimit)
            ++count;
        else
            first = (first + 1) % playedLimit;
    }
    // Returns the texts oldest first and empties the ring. They are copied, not moved, so that the
    // slots keep their storage.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            taken.push_back(slots[(first + i) % playedLimit]);
        first = count = 0;
        return taken;
    }

private:
    std::vector<std::string> slots;
    std::size_t first = 0;
    std::size_t count = 0;
};

struct FileInfo {
    bool readable = false;
    double length = 0.0;
};

struct ManagerState {
    AudioMixer mixer;
    AudioTable table;
    std::filesystem::path root;
    std::vector<float> categoryVolumes;
    TextMap<std::size_t> itemIndex;
    TextMap<std::size_t> categoryIndex;
    // Runs parallel to `table.items`, as does `itemPaths`: entry i belongs to item i, so all three
    // must be rebuilt together.
    std::vector<std::size_t> itemCategory;
    // Each item's file under the root, made once with the table.
    std::vector<std::string> itemPaths;
    // Keyed by full path, so items that share a file share one entry. Failures are kept too, which
    // limits the error for a file to one log line per table.
    TextMap<FileInfo> files;
    // The voices that ended in a step, kept so that a step allocates nothing.
    std::vector<std::uint64_t> finished;
    std::vector<Voice> voices;
    // The serial of the voice that holds each channel, or 0 when the channel is free. A newer
    // voice may overwrite an entry; the old one notices in `SyncOutput`.
    std::array<std::uint64_t, AudioMixer::channelCount> channelOwner{};
    std::uint64_t lastSerial = 0;
    // Serial of the current tune, or 0. A tune that is fading out is no longer current, although
    // its voice still exists.
    std::uint64_t music = 0;
    bool paused = false;
    // The output fade of a pause or resume, in real seconds.
    float rampFrom = 1.0f;
    float rampTo = 1.0f;
    double rampStart = 0.0;
    double rampLength = 0.0;
    double lastTime = Time::unscaledTime();
    PlayedRing played;

    // Channels are halted and tails freed while the mixer is still open; closing comes last.
    ~ManagerState() {
        for (auto& voice : voices)
            ReleaseOutput(voice);
        mixer.Close();
    }

    // Detaches a voice from the device. The owner check keeps a voice that lost its channel from
    // halting the newer one there, and the halt comes before the free because the channel may
    // still be reading the tail.
    void ReleaseOutput(Voice& voice) {
        if (voice.channel >= 0 && channelOwner[voice.channel] == voice.serial) {
            mixer.Halt(voice.channel);
            channelOwner[voice.channel] = 0;
        }
        voice.channel = -1;
        mixer.FreeTail(voice.tail);
        voice.tail = nullptr;
    }
};

ManagerState& State() {
    return WorldState<ManagerState>::Get();
}

std::optional<std::size_t> FindIndex(const TextMap<std::size_t>& map, std::string_view key) {
    auto found = map.find(key);
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

// For calls where an unknown id is an error worth logging. Plain queries such as `IsPlaying` use
// `FindIndex` instead and stay silent.
std::optional<std::size_t> KnownItem(ManagerState& state, std::string_view itemId,
                                     std::string_view operation) {
    auto index = FindIndex(state.itemIndex, itemId);
    if (!index)
        Log::Error(fmt::format("[Audio] {}:: unknown audio item '{}'", operation, itemId));
    return index;
}

const std::string& FullPath(const ManagerState& state, std::size_t index) {
    return state.itemPaths[index];
}

// Finds a file's length on first use and remembers it. The WAV length is tried first, and the
// mixer loads the file only if that fails. An unreadable file gets length 0, so a voice of it that
// does not loop ends as soon as its delay is over.
const FileInfo& File(ManagerState& state, std::size_t index) {
    const AudioItemDef& item = state.table.items[index];
    const std::string& path = FullPath(state, index);
    auto found = state.files.find(path);
    if (found != state.files.end())
        return found->second;
    FileInfo info;
    if (auto length = AudioMixer::ReadWavLength(path)) {
        info = {true, *length};
    } else if (Mix_Chunk* chunk = state.mixer.Load(path)) {
        info = {true, state.mixer.Length(chunk)};
    } else {
        Log::Error(fmt::format("[Audio] audio item '{}': cannot read '{}'", item.id, item.file));
    }
    return state.files.emplace(path, info).first->second;
}

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// Fade gain from 0 to 1. With delay 1, fade-in 2 and elapsed 2 it is 0.5. If a stop with a
// fade-out of 1 comes then, `gainAtStop` is 0.5, and at elapsed 2.25 the result is 0.5 * 0.75 =
// 0.375. `StopVoice` sets `stopping` only with a fade-out above 0, so the division is never by
// zero.
float Gain(const Voice& voice) {
    float gain = 1.0f;
    if (voice.fadeIn > 0.0)
        gain = static_cast<float>(Clamp01((voice.elapsed - voice.delay) / voice.fadeIn));
    if (voice.stopping)
        gain = voice.gainAtStop *
               static_cast<float>(Clamp01(1.0 - (voice.elapsed - voice.stopAt) / voice.fadeOut));
    return gain;
}

// Shared gain of the pause fade. Going from 1 to 0 over 2 seconds, it is 0.75 after half a second.
// It reads the clock itself, since the voices' own ages stand still during a pause.
float PauseGain(const ManagerState& state) {
    if (state.rampLength <= 0.0)
        return state.rampTo;
    const auto progress =
        static_cast<float>(Clamp01((Time::unscaledTime() - state.rampStart) / state.rampLength));
    return state.rampFrom + (state.rampTo - state.rampFrom) * progress;
}

// Multiplies the item, request, category, fade and pause factors. The category factor is the
// run-time volume, not the default from the table.
float OutputVolume(const ManagerState& state, const Voice& voice) {
    const AudioItemDef& item = state.table.items[voice.item];
    return item.volume * voice.volume * state.categoryVolumes[state.itemCategory[voice.item]] * Gain(voice) *
           PauseGain(state);
}

// A looping voice ends only by being stopped. For others, a 10 second file started at 4 with a
// delay of 1 has length 6 and ends at elapsed 7.
bool IsFinished(const Voice& voice) {
    if (voice.stopping)
        return voice.elapsed >= voice.stopAt + voice.fadeOut;
    return !voice.loop && voice.elapsed >= voice.delay + voice.length;
}

void Remove(ManagerState& state, std::uint64_t serial) {
    auto it = std::find_if(state.voices.begin(), state.voices.end(),
                           [serial](const Voice& voice) { return voice.serial == serial; });
    if (it == state.voices.end())
        return;
    state.ReleaseOutput(*it);
    if (state.music == serial)
        state.music = 0;
    state.voices.erase(it);
}

// Moves the model on to the frame clock's real time.
void Advance(ManagerState& state) {
    const double now = Time::unscaledTime();
    // A clock that steps back counts as no time passed, so ages never shrink. A second call at the
    // same clock time adds nothing, which lets public methods call this freely.
    const double delta = std::max(0.0, now - state.lastTime);
    state.lastTime = now;
    for (auto& voice : state.voices) {
        if (!voice.paused)
            voice.elapsed += delta;
    }
    // Serials are gathered before anything is removed, because `Remove` erases from the vector
    // being walked.
    state.finished.clear();
    for (const auto& voice : state.voices) {
        if (IsFinished(voice))
            state.finished.push_back(voice.serial);
    }
    for (auto serial : state.finished)
        Remove(state, serial);
}

// Ends a voice at once or starts its fade-out. `voice` may be erased here, so callers must not use
// the reference afterwards. A voice already fading keeps its first fade.
void StopVoice(ManagerState& state, Voice& voice, float fadeOut) {
    if (state.music == voice.serial)
        state.music = 0;
    if (voice.stopping)
        return;
    // A fade needs something to fade: an item still in its delay just goes.
    if (!(fadeOut > 0.0f) || voice.elapsed < voice.delay) {
        Remove(state, voice.serial);
        return;
    }
    // The gain must be read before `stopping` is set, since `Gain` would otherwise already apply
    // the fade-out. Starting from the present gain avoids a jump when a stop interrupts a fade-in.
    voice.gainAtStop = Gain(voice);
    voice.stopping = true;
    voice.stopAt = voice.elapsed;
    voice.fadeOut = fadeOut;
}

// Stops the matching voices that are not fading out yet. Each one is looked up again by serial,
// because an earlier stop may have erased an entry and shifted the rest.
void StopWhere(ManagerState& state, float fadeOut, auto&& which) {
    std::vector<std::uint64_t> serials;
    for (const auto& voice : state.voices) {
        if (!voice.stopping && which(voice))
            serials.push_back(voice.serial);
    }
    for (auto serial : serials) {
        auto it = std::find_if(state.voices.begin(), state.voices.end(),
                               [serial](const Voice& voice) { return voice.serial == serial; });
        if (it != state.voices.end())
            StopVoice(state, *it, fadeOut);
    }
}

int MusicChannel(ManagerState& state) {
    for (int channel = 0; channel < AudioMixer::musicChannels; ++channel) {
        if (state.channelOwner[channel] == 0)
            return channel;
    }
    // Both are taken by tunes fading out: the older one gives way.
    int oldest = 0;
    for (int channel = 1; channel < AudioMixer::musicChannels; ++channel) {
        // The lower serial is the older request.
        if (state.channelOwner[channel] < state.channelOwner[oldest])
            oldest = channel;
    }
    return oldest;
}

// Hands a voice to the mixer. `fromStart` is false for the first start, which honours the offset,
// and true when a loop goes on after its tail.
void StartOutput(ManagerState& state, Voice& voice, bool fromStart) {
    // Set before loading, so a file that cannot be loaded is not tried again on each update.
    voice.started = true;
    Mix_Chunk* whole = state.mixer.Load(FullPath(state, voice.item));
    if (whole == nullptr)
        return;
    // A tune that continues after its tail keeps its channel number; a new one gets one of the
    // music channels. Sounds pass -1 and leave the choice to the mixer.
    int channel = voice.music ? (voice.channel >= 0 ? voice.channel : MusicChannel(state)) : -1;
    if (!fromStart && voice.offset > 0.0)
        voice.tail = state.mixer.MakeTail(whole, voice.offset);
    // A looping item that starts part-way plays its tail once, then loops from the start.
    const int used = voice.tail != nullptr ? state.mixer.Play(channel, voice.tail, false)
                                           : state.mixer.Play(channel, whole, voice.loop);
    voice.channel = used;
    if (used >= 0 && used < AudioMixer::channelCount)
        state.channelOwner[used] = voice.serial;
}

// Brings the device in line with the model.
void SyncOutput(ManagerState& state) {
    if (!state.mixer.IsOpen())
        return;
    const float pauseGain = PauseGain(state);
    for (auto& voice : state.voices) {
        if (voice.channel >= 0 && state.channelOwner[voice.channel] != voice.serial) {
            state.mixer.FreeTail(voice.tail);  // the channel went to a newer voice
            voice.tail = nullptr;
            voice.channel = -1;
        }
        // The device has run out of samples. A loop that was playing its tail now starts over with
        // the whole file: a 10 second loop begun at 4 plays 6 seconds, then repeats all 10. Any
        // other voice just gives up its channel and stays in the model until `Advance` removes it.
        if (voice.channel >= 0 && !state.mixer.IsBusy(voice.channel)) {
            const bool wasTail = voice.tail != nullptr;
            state.channelOwner[voice.channel] = 0;
            state.mixer.FreeTail(voice.tail);
            voice.tail = nullptr;
            if (wasTail && voice.loop)
                StartOutput(state, voice, true);
            else
                voice.channel = -1;
        }
        // A voice whose delay is over waits here while paused and starts on the first sync after
        // the resume. Its volume is set below in the same pass.
        if (!voice.started && !voice.paused && voice.elapsed >= voice.delay)
            StartOutput(state, voice, false);
        if (voice.channel >= 0) {
            state.mixer.SetVolume(voice.channel, OutputVolume(state, voice));
            // The channel keeps sounding while the pause fade runs and is halted only once the
            // gain reaches 0.
            if (voice.paused && pauseGain <= 0.0f)
                state.mixer.Pause(voice.channel);
            else
                state.mixer.Resume(voice.channel);
        }
    }
}

void Record(ManagerState& state, const std::string& itemId) {
    state.played.Push(itemId);
}

// Creates the voice and records the request; the device is not touched until `SyncOutput`. The
// returned reference holds only until `voices` next grows or shrinks.
Voice& AddVoice(ManagerState& state, std::size_t index, float volume, float delay, float startTime) {
    const AudioItemDef& item = state.table.items[index];
    Voice voice;
    voice.serial = ++state.lastSerial;
    voice.item = index;
    voice.loop = item.loop;
    // NaN and infinity become 0 here and for the times below, so that they cannot spread into ages
    // and gains.
    voice.volume = std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f;
    voice.delay = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0;
    const double length = File(state, index).length;
    // A start beyond the end is clamped to the length, which leaves nothing to play.
    voice.offset = std::isfinite(startTime) ? std::clamp(static_cast<double>(startTime), 0.0, length) : 0.0;
    voice.length = length - voice.offset;
    state.voices.push_back(voice);
    Record(state, item.id);
    return state.voices.back();
}

// Makes an item the current tune. The previous tune is cut without a fade; one already fading out
// is not current and plays on beside the new one.
void StartMusic(ManagerState& state, std::size_t index, float volume, float delay, float startTime,
                float fadeIn) {
    if (state.music != 0) {
        auto current = std::find_if(state.voices.begin(), state.voices.end(),
                                    [&state](const Voice& voice) { return voice.serial == state.music; });
        if (current != state.voices.end()) {
            // Asking for the tune that is already current changes nothing: its volume and position
            // stay, and the request is not recorded.
            if (current->item == index)
                return;
            StopVoice(state, *current, 0.0f);
        }
    }
    Voice& voice = AddVoice(state, index, volume, delay, startTime);
    voice.music = true;
    voice.fadeIn = std::isfinite(fadeIn) ? std::max(0.0f, fadeIn) : 0.0;
    // Music asked for during a pause is kept and begins after the resume, unlike sounds, which
    // `StartSound` drops.
    voice.paused = state.paused;
    state.music = voice.serial;
}

// During a pause the sound is dropped for good but still recorded, so `TakePlayedSounds` reports
// it.
void StartSound(ManagerState& state, std::size_t index, float volume, float delay, float startTime) {
    if (state.paused) {
        Record(state, state.table.items[index].id);
        return;
    }
    AddVoice(state, index, volume, delay, startTime);
}

void StartRamp(ManagerState& state, float to, float fade) {
    // Starting from the present gain keeps a reversal smooth: a resume when the pause fade has
    // reached 0.75 climbs from 0.75, not from 0. It must be read before the other ramp fields
    // change.
    state.rampFrom = PauseGain(state);
    state.rampTo = to;
    state.rampStart = Time::unscaledTime();
    state.rampLength = std::isfinite(fade) ? std::max(0.0f, fade) : 0.0;
}

}  // namespace

void AudioManager::Init(const Options& options) {
    auto& state = State();
    if (options.openDevice)
        state.mixer.Open();
    SetTable(AudioTable::Load(options.resourceRoot / options.table), options.resourceRoot);
}

// Replaces the table and everything derived from it. Voices refer to items by index, so they are
// released and dropped first. The pause state and the serial counter carry over.
void AudioManager::SetTable(AudioTable table, std::filesystem::path resourceRoot) {
    auto& state = State();
    for (auto& voice : state.voices)
        state.ReleaseOutput(voice);
    state.voices.clear();
    state.music = 0;
    state.files.clear();
    state.itemIndex.clear();
    state.categoryIndex.clear();
    state.itemCategory.clear();
    state.itemPaths.clear();
    state.categoryVolumes.clear();
    state.table = std::move(table);
    state.root = std::move(resourceRoot);
    for (std::size_t i = 0; i < state.table.categories.size(); ++i) {
        state.categoryIndex.emplace(state.table.categories[i].name, i);
        state.categoryVolumes.push_back(state.table.categories[i].volume);
    }
    for (std::size_t i = 0; i < state.table.items.size(); ++i) {
        const AudioItemDef& item = state.table.items[i];
        // `emplace` keeps the first entry, so with duplicate ids the earlier item is the one found
        // by name.
        state.itemIndex.emplace(item.id, i);
        // An item whose category is not in the table takes the volume of the first category.
        state.itemCategory.push_back(FindIndex(state.categoryIndex, item.category).value_or(0));
        state.itemPaths.push_back((state.root / item.file).string());
        const std::string& path = state.itemPaths.back();
        if (!std::filesystem::is_regular_file(path) && !state.files.contains(path)) {
            Log::Error(fmt::format("[Audio] audio item '{}': missing file '{}'", item.id, item.file));
            // Marks the file as unreadable with length 0, so that `File` finds an entry and
            // neither tries nor reports it again.
            state.files.emplace(path, FileInfo{});
        }
    }
}

bool AudioManager::HasDevice() {
    return State().mixer.IsOpen();
}

void AudioManager::Update() {
    auto& state = State();
    Advance(state);
    SyncOutput(state);
}

std::vector<std::string> AudioManager::GetCategoryNames() {
    std::vector<std::string> names;
    for (const auto& category : State().table.categories)
        names.push_back(category.name);
    return names;
}

std::vector<std::string> AudioManager::GetCategoryItemIds(std::string_view category) {
    std::vector<std::string> ids;
    for (const auto& item : State().table.items) {
        // Compares the item's own text, so an item with an unknown category is not listed under
        // the first one, even though it uses that volume.
        if (item.category == category)
            ids.push_back(item.id);
    }
    return ids;
}

bool AudioManager::HasCategory(std::string_view category) {
    return FindIndex(State().categoryIndex, category).has_value();
}

bool AudioManager::HasItem(std::string_view itemId) {
    return FindIndex(State().itemIndex, itemId).has_value();
}

// The pointer leads into the current table and is void after the next `SetTable`. Null means the
// id is unknown.
const AudioItemDef* AudioManager::FindItem(std::string_view itemId) {
    auto& state = State();
    auto index = FindIndex(state.itemIndex, itemId);
    return index ? &state.table.items[*index] : nullptr;
}

float AudioManager::GetCategoryVolume(std::string_view category) {
    auto& state = State();
    auto index = FindIndex(state.categoryIndex, category);
    if (!index) {
        Log::Error(fmt::format("[Audio] GetCategoryVolume:: unknown category '{}'", category));
        return 0.0f;
    }
    return state.categoryVolumes[*index];
}

void AudioManager::SetCategoryVolume(std::string_view category, float volume) {
    auto& state = State();
    auto index = FindIndex(state.categoryIndex, category);
    if (!index) {
        Log::Error(fmt::format("[Audio] SetCategoryVolume:: unknown category '{}'", category));
        return;
    }
    Advance(state);
    state.categoryVolumes[*index] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    SyncOutput(state);
}

void AudioManager::Play(std::string_view itemId) {
    Play(itemId, 1.0f, 0.0f, 0.0f);
}

void AudioManager::Play(std::string_view itemId, float volume, float delay, float startTime) {
    auto& state = State();
    auto index = KnownItem(state, itemId, "Play");
    if (!index)
        return;
    Advance(state);
    // The item's own flag picks the path here, whereas `PlayMusic` treats whatever item it is
    // given as music.
    if (state.table.items[*index].isMusic)
        StartMusic(state, *index, volume, delay, startTime, 0.0f);
    else
        StartSound(state, *index, volume, delay, startTime);
    SyncOutput(state);
}

void AudioManager::Stop(std::string_view itemId, float fadeOut) {
    auto& state = State();
    auto index = KnownItem(state, itemId, "Stop");
    if (!index)
        return;
    Advance(state);
    StopWhere(state, fadeOut, [&](const Voice& voice) { return voice.item == *index; });
    SyncOutput(state);
}

void AudioManager::StopAll(float fadeOut) {
    auto& state = State();
    Advance(state);
    StopWhere(state, fadeOut, [](const Voice&) { return true; });
    SyncOutput(state);
}

// A voice still in its delay or paused counts as playing; one that is fading out does not.
bool AudioManager::IsPlaying(std::string_view itemId) {
    auto& state = State();
    auto index = FindIndex(state.itemIndex, itemId);
    if (!index)
        return false;
    Advance(state);
    return std::any_of(state.voices.begin(), state.voices.end(),
                       [&](const Voice& voice) { return voice.item == *index && !voice.stopping; });
}

void AudioManager::PlayMusic(std::string_view itemId, float volume, float delay, float startTime,
                             float fadeIn) {
    auto& state = State();
    auto index = KnownItem(state, itemId, "PlayMusic");
    if (!index)
        return;
    Advance(state);
    StartMusic(state, *index, volume, delay, startTime, fadeIn);
    SyncOutput(state);
}

void AudioManager::StopMusic(float fadeOut) {
    auto& state = State();
    Advance(state);
    const std::uint64_t music = state.music;
    if (music != 0)
        StopWhere(state, fadeOut, [music](const Voice& voice) { return voice.serial == music; });
    SyncOutput(state);
}

bool AudioManager::IsPlayingMusic() {
    auto& state = State();
    Advance(state);
    return state.music != 0;
}

std::optional<std::string> AudioManager::CurrentMusicId() {
    auto& state = State();
    Advance(state);
    // With no current tune `state.music` is 0, which matches no voice, so the loop falls through
    // to an empty result.
    for (const auto& voice : state.voices) {
        if (voice.serial == state.music)
            return state.table.items[voice.item].id;
    }
    return std::nullopt;
}

// Voices stop ageing at once, while the output fades over `fade` real seconds through later
// updates.
void AudioManager::PauseAll(float fade) {
    auto& state = State();
    Advance(state);
    state.paused = true;
    for (auto& voice : state.voices)
        voice.paused = true;
    StartRamp(state, 0.0f, fade);
    SyncOutput(state);
}

void AudioManager::ResumeAll(float fade) {
    auto& state = State();
    Advance(state);
    // A second resume must not restart a fade that is already under way.
    if (!state.paused)
        return;
    state.paused = false;
    for (auto& voice : state.voices)
        voice.paused = false;
    StartRamp(state, 1.0f, fade);
    SyncOutput(state);
}

bool AudioManager::IsPaused() {
    return State().paused;
}

std::vector<std::string> AudioManager::TakePlayedSounds() {
    auto& state = State();
    return state.played.Take();
}

float AudioManager::GetPlayingVolume(std::string_view itemId) {
    auto& state = State();
    auto index = FindIndex(state.itemIndex, itemId);
    if (!index)
        return 0.0f;
    Advance(state);
    // Walks from the newest voice back, and the newest one not fading out decides: if it is still
    // in its delay the answer is 0, even when an older one is audible.
    for (auto it = state.voices.rbegin(); it != state.voices.rend(); ++it) {
        if (it->item == *index && !it->stopping)
            return it->elapsed >= it->delay ? OutputVolume(state, *it) : 0.0f;
    }
    return 0.0f;
}

}  // namespace Engine

/*
 * Runs the audio helpers and components against an AudioManager set up from a small written
 * catalogue. Nothing is listened to: the manager records the ids of started sounds, and Played()
 * takes that record and empties it, so each check sees what started since the last one. Component
 * tests create an inactive entity, set the fields, then activate it, because triggers can already
 * act on waking. Two enums with name tables serve the players whose rows are keyed by text. The
 * play switches and the music channel are shared between tests and cases, which is why they are
 * reset or stopped along the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "framework/foundation/EventBus.h"
#include "framework/ui/audio/AudioPlayBGM.h"
#include "framework/ui/audio/AudioPlayEvent.h"
#include "framework/ui/audio/AudioPlaySingle.h"
#include "framework/ui/audio/AudioPlayUI.h"
#include "framework/ui/audio/AudioUtil.h"
#include "framework/ui/audio/AudioVolumeChanger.h"
#include "framework/ui/tweens/TweenLabelCounter.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIToggle.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {

// `Unused` never gets a row in a player, so it stands for a valid value without a sound. `Draw`
// does the same for the other enum.
enum class Music { Title, Board, Unused };
enum class Cue { Win, Lose, Draw };

}  // namespace Korvo

namespace Engine {

// Links the text keys of a player's rows to enum values; a key outside this table, such as
// "Tilte", cannot be matched. The specialization has to be declared before the player templates
// are first used with the enum.
template <>
struct EnumNames<Korvo::Music> {
    static const std::vector<std::pair<std::string_view, Korvo::Music>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::Music>> names = {
            {"Title", Korvo::Music::Title}, {"Board", Korvo::Music::Board}, {"Unused", Korvo::Music::Unused}};
        return &names;
    }
};
template <>
struct EnumNames<Korvo::Cue> {
    static const std::vector<std::pair<std::string_view, Korvo::Cue>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::Cue>> names = {
            {"Win", Korvo::Cue::Win}, {"Lose", Korvo::Cue::Lose}, {"Draw", Korvo::Cue::Draw}};
        return &names;
    }
};

}  // namespace Engine

namespace Korvo {
namespace {

using Engine::AudioManager;

class MusicPlayer : public AudioPlayBGM<Music> {};
class CuePlayer : public AudioPlayEvent<Cue> {};

// Category, id and the music mark repeat what the catalogue in SetUp says about the same items, so
// both places must change together.
const AudioItemInfo musicA{"BGM", "BGM_a", true};
const AudioItemInfo musicB{"BGM", "BGM_b", true};
const AudioItemInfo beep{"SFX", "SFX_beep", false};
const AudioItemInfo boop{"SFX", "SFX_boop", false};

// A mono 16-bit WAV of silence lasting `seconds`.
void WriteWav(const std::filesystem::path& path, double seconds) {
    const std::uint32_t rate = 8000;
    // Counts whole samples first and then takes two bytes for each, so the size stays even: 10 s
    // give 80000 samples and 160000 bytes.
    const auto bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the number as it lies in memory. WAV expects the low byte first, so this relies on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of everything after this field: 4 bytes for "WAVE", 24 for the format chunk with
    // its header and 8 for the data chunk's header make 36, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk: its length of 16, PCM, one channel, the sample rate, bytes per second,
    // bytes per sample frame and bits per sample. The later values follow from the rate and the
    // two-byte mono sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(std::string(bytes, '\0').data(), bytes);
}

class AudioTest : public UiTestWorld {
protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        std::filesystem::create_directories(folder / "Sounds");
        // Ten seconds is far longer than a test runs its frames, so a sound that is no longer
        // playing was stopped and did not simply end.
        WriteWav(folder / "Sounds/long.wav", 10.0);
        // BGM has a volume of 0.5 so that the category's share shows up in the playing volume. SFX
        // names none and starts at 1.
        Write("Settings/AudioItems.json", R"({
          "categories": [{"name": "BGM", "volume": 0.5}, {"name": "SFX"}],
          "items": [
            {"id": "BGM_a", "category": "BGM", "file": "Sounds/long.wav", "music": true},
            {"id": "BGM_b", "category": "BGM", "file": "Sounds/long.wav", "music": true},
            {"id": "SFX_beep", "category": "SFX", "file": "Sounds/long.wav"},
            {"id": "SFX_boop", "category": "SFX", "file": "Sounds/long.wav"}]})");
        AudioManager::Init({folder, "Settings/AudioItems.json", false});
        // Drops anything recorded during the setup, so a test starts from an empty record.
        AudioManager::TakePlayedSounds();
    }

    static std::vector<std::string> Played() { return AudioManager::TakePlayedSounds(); }
    static std::string Music() { return AudioManager::CurrentMusicId().value_or("none"); }

    // An entity that wakes only once the component's fields are set.
    template <class T>
    static T& MakeAsleep(Engine::Entity*& holder) {
        // The entity is handed back through `holder` because the caller has to activate it and
        // destroy it later.
        holder = &Engine::Entity::Create("sound");
        holder->SetActive(false);
        return holder->AddComponent<T>();
    }
};

TEST_F(AudioTest, TheSwitchesGatePlayingWhileStopsPauseAndResumeActOnAll) {
    AudioUtil::Play(musicA);
    AudioUtil::useBGM = false;
    AudioUtil::useSFX = false;
    // With both switches off, every form of play request is refused before it reaches the manager,
    // so BGM_a stays the sole recorded start.
    AudioUtil::Play(musicB);
    AudioUtil::Play(musicB, 0.5f);
    EXPECT_EQ(Music(), "BGM_a") << "a refused request leaves the music playing";
    AudioUtil::PlaySFX("SFX_beep");
    AudioUtil::Play(beep);
    AudioUtil::Play(beep, 0.5f);
    EXPECT_EQ(Played(), std::vector<std::string>{"BGM_a"});

    // Pause, resume and stop ignore the switches, which are both still off here.
    AudioUtil::Pause();
    EXPECT_TRUE(AudioManager::IsPaused());
    AudioUtil::Resume();
    EXPECT_FALSE(AudioManager::IsPaused());
    AudioUtil::Stop(musicB, 0.0f);
    EXPECT_FALSE(AudioUtil::IsPlayingMusic()) << "stopping any music item stops the channel";

    // The switches are independent: effects play again while music is still refused.
    AudioUtil::useSFX = true;
    AudioUtil::PlaySFX("SFX_beep");
    EXPECT_EQ(Played(), std::vector<std::string>{"SFX_beep"});
    AudioUtil::Stop(beep, 0.0f);
    EXPECT_FALSE(AudioUtil::IsPlaying(beep));

    // The switches are static and would carry over into later tests; the world reset sets both
    // back to true.
    Engine::World::Reset();
    EXPECT_TRUE(AudioUtil::useBGM);
    EXPECT_TRUE(AudioUtil::useSFX);
}

TEST_F(AudioTest, MusicIsOneChannelThatIsNotRestartedForTheSameItem) {
    EXPECT_FALSE(AudioUtil::IsPlaying(musicA));
    AudioUtil::Play(musicA);
    AudioUtil::Play(musicA);
    // The same item is already playing, so the request is dropped together with its volume. Had it
    // been applied, the volume would be 0.2 * 0.5 = 0.1 and not 0.5.
    AudioUtil::Play(musicA, 0.2f);
    EXPECT_EQ(Played(), std::vector<std::string>{"BGM_a"});
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("BGM_a"), 0.5f) << "volume 1 in a category at 0.5";

    AudioUtil::Play(musicB, 0.5f);
    EXPECT_EQ(Music(), "BGM_b");
    EXPECT_FALSE(AudioManager::IsPlaying("BGM_a")) << "the first music stopped without fade";
    // The requested volume times the category's: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("BGM_b"), 0.25f);
    EXPECT_TRUE(AudioUtil::IsPlaying(musicB));
    EXPECT_FALSE(AudioUtil::IsPlaying(AudioItemInfo{"BGM", "bgm_b", true})) << "ids compare with letter case";
}

TEST_F(AudioTest, CategoryQueries) {
    EXPECT_EQ(AudioUtil::GetCategoryNames(), (std::vector<std::string>{"BGM", "SFX"}));
    EXPECT_EQ(AudioUtil::GetCategoryItemIds("SFX"), (std::vector<std::string>{"SFX_beep", "SFX_boop"}));
    EXPECT_TRUE(AudioUtil::GetCategoryItemIds("Voice").empty());
    EXPECT_TRUE(AudioUtil::HasAudio("BGM", "BGM_a"));
    // The id exists, but in another category. Both have to match, and an unknown category gives
    // false or an empty list.
    EXPECT_FALSE(AudioUtil::HasAudio("SFX", "BGM_a"));
    EXPECT_FALSE(AudioUtil::HasAudio("Voice", "SFX_beep"));
}

TEST_F(AudioTest, SingleSoundsFollowTheirTrigger) {
    using T = AudioPlaySingle::Trigger;
    struct Case {
        T trigger;
        bool enabledAtCreation;
        // Sounds after waking, after the first frame, after disabling, after enabling again.
        std::vector<int> counts;
    };
    // The counts add up over the four moments. WhenEnabled gives 1, 1, 1, 2: one sound on waking
    // and one on enabling again. A component that is disabled when its entity wakes stays silent,
    // even for WhenCreated.
    const Case cases[] = {
        {T::None, true, {0, 0, 0, 0}},          {T::WhenCreated, true, {1, 1, 1, 1}},
        {T::WhenCreated, false, {0, 0, 0, 0}},  {T::WhenStarted, true, {0, 1, 1, 1}},
        {T::WhenEnabled, true, {1, 1, 1, 2}},   {T::WhenDisabled, true, {0, 0, 1, 1}},
        {T::WhenDisabled, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trigger));
        Engine::Entity* holder = nullptr;
        auto& sound = MakeAsleep<AudioPlaySingle>(holder);
        sound.target = beep;
        sound.trigger = c.trigger;
        sound.SetEnabled(c.enabledAtCreation);
        std::vector<int> counts;
        // Played() returns only new sounds, so the previous total is added to get a running count.
        auto count = [&counts] {
            counts.push_back(static_cast<int>(Played().size()) + (counts.empty() ? 0 : counts.back()));
        };
        holder->SetActive(true);
        count();
        Frames(1);
        count();
        if (c.enabledAtCreation) {
            sound.SetEnabled(false);
            count();
            sound.SetEnabled(true);
            count();
        } else {
            // The enable steps are not run for a component created disabled; the last total is
            // repeated to fill the four places.
            counts.push_back(counts.back());
            counts.push_back(counts.back());
        }
        EXPECT_EQ(counts, c.counts);
        Engine::SceneManager::DestroyImmediate(*holder);
        // Throws away whatever the destroying may have started, so the next case counts from zero.
        Played();
    }
}

TEST_F(AudioTest, UiSoundsPlayOncePerChangeOfHoverOrPress) {
    using T = AudioPlayUI::Trigger;
    struct Case {
        T trigger;
        std::vector<std::pair<bool, bool>> reports;  // (is press, state)
        int expected;
    };
    // Under OnMouseOver a repeated report of the same state is ignored: true, true, false, true
    // gives 2. Under OnMouseOut both reports of false sound, which also gives 2. Hover and press
    // reports alone never make a click, so OnClick expects 0.
    const Case cases[] = {
        {T::OnMouseOver, {{false, true}, {false, true}, {false, false}, {false, true}}, 2},
        {T::OnMouseOut, {{false, true}, {false, false}, {false, false}}, 2},
        {T::OnPress, {{true, true}, {true, true}, {true, false}}, 1},
        {T::OnRelease, {{true, true}, {true, false}}, 1},
        {T::OnClick, {{false, true}, {true, true}, {true, false}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trigger));
        Engine::Entity* holder = nullptr;
        auto& sound = MakeAsleep<AudioPlayUI>(holder);
        sound.target = beep;
        sound.trigger = c.trigger;
        holder->SetActive(true);
        for (auto [press, state] : c.reports) {
            if (press)
                sound.OnPress(state);
            else
                sound.OnHover(state);
        }
        EXPECT_EQ(static_cast<int>(Played().size()), c.expected);
        Engine::SceneManager::DestroyImmediate(*holder);
    }
}

TEST_F(AudioTest, AClickOnASwitchedOffButtonIsSilentUnlessTheCheckIsPassed) {
    for (bool pass : {false, true}) {
        Engine::Entity* holder = nullptr;
        auto& sound = MakeAsleep<AudioPlayUI>(holder);
        holder->AddComponent<Engine::UIButton>().SetIsEnabled(false);
        sound.target = beep;
        // The switched-off button normally silences the click; this flag makes the sound skip that
        // check.
        sound.passCheckEnabled = pass;
        holder->SetActive(true);
        sound.OnClick();
        EXPECT_EQ(Played().size(), pass ? 1u : 0u) << pass;
        Engine::SceneManager::DestroyImmediate(*holder);
    }
}

TEST_F(AudioTest, AToggleChangeSoundsAfterTheDelayOnlyForTheCheckedValue) {
    Engine::Entity* holder = nullptr;
    auto& sound = MakeAsleep<AudioPlayUI>(holder);
    auto& toggle = holder->AddComponent<Engine::UIToggle>();
    sound.target = beep;
    sound.trigger = AudioPlayUI::Trigger::OnChange;
    // With the trigger OnChange this means that only a change to true sounds.
    sound.checkChangedValue = true;
    holder->SetActive(true);
    Frames(2);

    toggle.Set(true);
    EXPECT_TRUE(Played().empty()) << "the sound waits for its delay";
    Frames(4);
    EXPECT_EQ(Played().size(), 1u);
    toggle.Set(false);
    Frames(4);
    EXPECT_TRUE(Played().empty()) << "only a change to on sounds";
    // The component is destroyed during the delay, before the sound has started. It must still be
    // heard, so the waiting cannot depend on the component being alive.
    toggle.Set(true);
    Engine::SceneManager::DestroyImmediate(*holder);
    Frames(4);
    EXPECT_EQ(Played().size(), 1u) << "a started change sound outlives its component";
}

TEST_F(AudioTest, ACounterOnTheSameObjectSoundsOnlyAtTheCheckedProgress) {
    Engine::Entity* holder = nullptr;
    auto& sound = MakeAsleep<AudioPlayUI>(holder);
    holder->AddComponent<TweenLabelCounter>();
    sound.target = beep;
    sound.trigger = AudioPlayUI::Trigger::OnChange;
    sound.checkChangedValue = true;
    // No delay, so the sounds can be counted without waiting for the last one.
    sound.eventDelay = 0.0f;
    holder->SetActive(true);
    Frames(2);

    // Counting down, the last number appears only at the count's end.
    TweenLabelCounter::Begin(*holder, 0.2f, 50, 0);
    // Thirty frames are meant to outlast the 0.2 s count. With the check on, the sound waits for
    // full progress, not for a particular number, which is why counting down to 0 works as well.
    Frames(30);
    EXPECT_EQ(Played().size(), 1u) << "many numbers are shown, but only the count's end sounds";
    sound.checkChangedValue = false;
    TweenLabelCounter::Begin(*holder, 0.2f, 50, 0);
    Frames(30);
    // How many numbers are shown depends on the frame length, so the test asks for more than one
    // and not for an exact count.
    EXPECT_GT(Played().size(), 1u) << "without the check every shown change sounds";
    sound.SetEnabled(false);
    TweenLabelCounter::Begin(*holder, 0.2f, 50, 0);
    Frames(30);
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioTest, TheVolumeChangerRestoresWhatItFoundAndNeverRaisesASilentCategory) {
    Engine::Entity* holder = nullptr;
    auto& changer = MakeAsleep<AudioVolumeChanger>(holder);
    changer.target = beep;
    holder->SetActive(true);
    // Enabling lowers the category of the target item from 1 to 0.3.
    EXPECT_FLOAT_EQ(AudioManager::GetCategoryVolume("SFX"), 0.3f);
    AudioManager::SetCategoryVolume("SFX", 0.8f);
    changer.SetEnabled(false);
    // The value found on enabling comes back. The 0.8 set in between is overwritten and not taken
    // as the new normal.
    EXPECT_FLOAT_EQ(AudioManager::GetCategoryVolume("SFX"), 1.0f);

    // A category already below the lowered level is left as it is, so 0 does not rise to 0.3, and
    // 0 is also what gets restored.
    AudioManager::SetCategoryVolume("SFX", 0.0f);
    changer.SetEnabled(true);
    EXPECT_FLOAT_EQ(AudioManager::GetCategoryVolume("SFX"), 0.0f);
    changer.SetEnabled(false);
    EXPECT_FLOAT_EQ(AudioManager::GetCategoryVolume("SFX"), 0.0f);
}

TEST_F(AudioTest, AMusicPlayerStartsItsAutoPlayRowOnlyForAValidIndex) {
    // Two valid rows and the nearest invalid index on each side of them.
    for (int index : {0, 1, -1, 2}) {
        SCOPED_TRACE(index);
        // Music outlives the player that started it. Without this stop the invalid indexes would
        // still find the music of an earlier case.
        AudioUtil::StopMusic(0.0f);
        Engine::Entity* holder = nullptr;
        auto& player = MakeAsleep<MusicPlayer>(holder);
        player.items = {{"Title", musicA}, {"Board", musicB}};
        player.autoPlay = true;
        player.autoPlayTargetIndex = index;
        holder->SetActive(true);
        EXPECT_EQ(MusicPlayer::instance(), &player);
        EXPECT_EQ(Music(), index == 0 ? "BGM_a" : index == 1 ? "BGM_b" : "none");
        Engine::SceneManager::DestroyImmediate(*holder);
    }
}

TEST_F(AudioTest, AMusicPlayerSwitchesMusicAndIgnoresUnknownKeys) {
    Engine::Entity* holder = nullptr;
    auto& player = MakeAsleep<MusicPlayer>(holder);
    player.items = {{"Title", musicA}, {"Board", musicB}};
    player.fadeOut = 0.5f;
    holder->SetActive(true);
    player.Play(Music::Title);
    player.Play(Music::Title);
    // There is no row for this key, so the request changes nothing. Together with the repeated
    // Title, three calls record one start.
    player.Play(Music::Unused);
    EXPECT_EQ(Played(), std::vector<std::string>{"BGM_a"});
    player.Play(Music::Board);
    EXPECT_EQ(Music(), "BGM_b");
    // A key without a row stops nothing, although stopping any known music item through AudioUtil
    // would silence the channel.
    player.Stop(Music::Unused, 0.0f);
    EXPECT_EQ(Music(), "BGM_b");
    player.Stop(Music::Board, 0.0f);
    EXPECT_EQ(Music(), "none");
}

TEST_F(AudioTest, FaultyRowsLeaveAPlayerSilent) {
    // The second row either repeats a key or has one that names no enum value. Either fault makes
    // the whole table unusable, so even the correct first row plays nothing, neither on waking nor
    // on request.
    for (const char* second : {"Title", "Tilte"}) {
        SCOPED_TRACE(second);
        // Emptied so that the second case has to report its own error.
        errors.clear();
        Engine::Entity* holder = nullptr;
        auto& player = MakeAsleep<MusicPlayer>(holder);
        player.items = {{"Title", musicA}, {second, musicB}};
        player.autoPlay = true;
        holder->SetActive(true);
        EXPECT_FALSE(errors.empty()) << "the table step fails";
        player.Play(Music::Title);
        EXPECT_EQ(Music(), "none");
        Engine::SceneManager::DestroyImmediate(*holder);
    }
}

TEST_F(AudioTest, AnEventPlayerSoundsTheRowOfEachPublishedValueWhileItLives) {
    Engine::Entity* holder = nullptr;
    auto& player = MakeAsleep<CuePlayer>(holder);
    player.items = {{"Win", beep}, {"Lose", boop}};
    holder->SetActive(true);
    // Sounds follow the order of the dispatches, not of the rows. Draw has no row and passes
    // silently.
    EventBus::Dispatch(Cue::Lose);
    EventBus::Dispatch(Cue::Draw);
    EventBus::Dispatch(Cue::Win);
    EXPECT_EQ(Played(), (std::vector<std::string>{"SFX_boop", "SFX_beep"}));
    EXPECT_EQ(player.GetInfo(Cue::Draw), nullptr);
    player.UpdateInfo(Cue::Draw, boop);
    EXPECT_EQ(player.GetInfo(Cue::Draw), nullptr) << "an unknown key is not added";

    // Destroying the entity ends the player's listening, so a later dispatch of a value that had a
    // row is not heard.
    Engine::SceneManager::DestroyImmediate(*holder);
    EventBus::Dispatch(Cue::Win);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace Korvo

/*
 * Plays short generated sounds through the audio manager in simulated time and checks what it
 * reports as playing, at what volume and with which errors. The fixture writes the WAV files and a
 * sound table into a temporary folder, starts collecting error messages, then initialises the
 * manager from that folder. The cases then alternate between calls to the manager and runs of
 * frames, so a duration is a count of sixtieths of a second and no real time is waited for. The
 * manager is reached through static calls, so its state outlives a fixture object, and the world
 * is reset before and after each case. The last two tests work on the table parser alone, first
 * with faulty texts and then with the game's own table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioManager.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of a quiet square wave lasting `seconds`.
void WriteWav(const fs::path& path, double seconds) {
    // The length becomes whole frames of two bytes: 0.5 s gives 11025 frames and 22050 data bytes.
    // The integers go out in the machine's own byte order, which matches the WAV format only on a
    // little-endian machine.
    const std::uint32_t rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes, so of the 44 header bytes 36 are counted:
    // 22086 for the 0.5 s file.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The sign flips after each 50 frames, so one wave takes 100 frames, about 220 Hz at this
    // rate.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
}

// The gaps in this table matter to the cases: SFX has no volume and so plays at full volume, BGM_a
// is music without a loop entry, and both SFX items share one file, so one sound is tested as a
// single shot and as a loop. Changing a volume here changes the products expected below.
const char* const tableText = R"({
  "categories": [ {"name": "BGM", "volume": 0.5}, {"name": "SFX"} ],
  "items": [
    {"id": "BGM_a", "category": "BGM", "file": "Music/a.wav", "music": true},
    {"id": "BGM_b", "category": "BGM", "file": "Music/b.wav", "music": true, "volume": 0.8},
    {"id": "SFX_beep", "category": "SFX", "file": "Sounds/beep.wav", "volume": 0.5},
    {"id": "SFX_loop", "category": "SFX", "file": "Sounds/beep.wav", "loop": true}
  ]
})";

// Time has to move before the manager updates, so that each update sees the step of its own frame.
// 60 calls make one second.
void Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Time::BeginFrame(1.0f / 60.0f);
        AudioManager::Update();
    }
}

// Runs every case with the dummy device and without any device: the answers are the same.
class AudioManagerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Never the machine's real device, however the test is started.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Clears what an earlier case left in the shared state before anything is set up.
        World::Reset();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("audio-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Settings");
        fs::create_directories(root / "Sounds");
        fs::create_directories(root / "Music");
        WriteWav(root / "Sounds/beep.wav", 0.5);
        WriteWav(root / "Music/a.wav", 1.0);
        WriteWav(root / "Music/b.wav", 1.0);
        std::ofstream(root / "Settings/AudioItems.json") << tableText;
        // Listening starts before Init, so errors raised while the table and its files load are
        // collected too. Lower levels are ignored. The callback holds a pointer to this fixture,
        // which is why TearDown must remove it.
        listener = Log::AddListener([this](Log::Level level, std::string_view message, std::string_view) {
            if (level >= Log::Level::Error)
                errors.emplace_back(message);
        });
        // The test parameter decides whether a device is opened; the first case checks this
        // through HasDevice.
        AudioManager::Init({root, "Settings/AudioItems.json", GetParam()});
    }
    void TearDown() override {
        World::Reset();
        Log::RemoveListener(listener);
        fs::remove_all(root);
    }

    fs::path root;
    std::uint64_t listener = 0;
    std::vector<std::string> errors;
};

TEST_P(AudioManagerTest, DescribesItsTable) {
    EXPECT_EQ(AudioManager::HasDevice(), GetParam());
    EXPECT_EQ(AudioManager::GetCategoryNames(), (std::vector<std::string>{"BGM", "SFX"}));
    EXPECT_EQ(AudioManager::GetCategoryItemIds("SFX"), (std::vector<std::string>{"SFX_beep", "SFX_loop"}));
    // Category names are matched by exact case, and asking for an unknown one gives an empty list
    // without logging an error, as the last check of this case confirms.
    EXPECT_TRUE(AudioManager::GetCategoryItemIds("sfx").empty());
    EXPECT_FLOAT_EQ(AudioManager::GetCategoryVolume("BGM"), 0.5f);
    // Asserted rather than expected, because the next line dereferences the result.
    ASSERT_NE(AudioManager::FindItem("BGM_a"), nullptr);
    // The table gives BGM_a no loop entry: being music is enough to make it loop.
    EXPECT_TRUE(AudioManager::FindItem("BGM_a")->loop);
    EXPECT_FALSE(AudioManager::FindItem("SFX_beep")->loop);
    EXPECT_TRUE(errors.empty());
}

TEST_P(AudioManagerTest, ASoundPlaysForItsLengthUnlessStopped) {
    AudioManager::Play("SFX_beep");
    EXPECT_TRUE(AudioManager::IsPlaying("SFX_beep"));
    Frames(24);  // 0.4 s
    EXPECT_TRUE(AudioManager::IsPlaying("SFX_beep"));
    Frames(12);  // 0.6 s
    EXPECT_FALSE(AudioManager::IsPlaying("SFX_beep"));

    // A delay and a start time: waits 0.5 s, then plays the last 0.2 s.
    AudioManager::Play("SFX_beep", 1.0f, 0.5f, 0.3f);
    // 0.4 s into the 0.5 s delay: the sound already counts as playing although nothing is heard.
    Frames(24);
    EXPECT_TRUE(AudioManager::IsPlaying("SFX_beep"));
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("SFX_beep"), 0.0f);  // not begun yet
    // 0.6 s after the call, so 0.1 s into the 0.2 s that remain of the file after the start at 0.3
    // s.
    Frames(12);
    EXPECT_GT(AudioManager::GetPlayingVolume("SFX_beep"), 0.0f);
    // 0.8 s after the call, past the end at 0.5 + 0.2 = 0.7 s.
    Frames(12);
    EXPECT_FALSE(AudioManager::IsPlaying("SFX_beep"));

    // A loop plays until stopped; stopped with a fade it no longer counts as playing.
    AudioManager::Play("SFX_loop");
    AudioManager::Play("SFX_beep");
    // Two seconds, four times the length of the file, so only the looping item can still be
    // playing.
    Frames(120);
    EXPECT_TRUE(AudioManager::IsPlaying("SFX_loop"));
    AudioManager::Stop("SFX_loop", 0.5f);
    EXPECT_FALSE(AudioManager::IsPlaying("SFX_loop"));
    // Started again while the faded-out one still has its 0.5 s to run: the dying sound must not
    // hide the new one.
    AudioManager::Play("SFX_loop");
    EXPECT_TRUE(AudioManager::IsPlaying("SFX_loop"));
    AudioManager::StopAll();
    EXPECT_FALSE(AudioManager::IsPlaying("SFX_loop"));

    // The record holds one entry for each start in call order, not one for each repeat of a loop.
    // Taking it also empties it, so a second take returns nothing.
    EXPECT_EQ(AudioManager::TakePlayedSounds(),
              (std::vector<std::string>{"SFX_beep", "SFX_beep", "SFX_loop", "SFX_beep", "SFX_loop"}));
    EXPECT_TRUE(AudioManager::TakePlayedSounds().empty());
}

TEST_P(AudioManagerTest, VolumesMultiplyAndCategoriesReachWhatPlays) {
    AudioManager::Play("SFX_loop", 0.5f);
    AudioManager::PlayMusic("BGM_b");
    // The volume of the call, the item and the category are multiplied: 0.5 * 1 * 1 here, and 1 *
    // 0.8 * 0.5 for the music.
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("SFX_loop"), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("BGM_b"), 0.8f * 0.5f);
    // No frame runs between the change and the check, so a category volume must reach sounds
    // already playing at once: 0.5 * 0.25 = 0.125.
    AudioManager::SetCategoryVolume("SFX", 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("SFX_loop"), 0.125f);
    AudioManager::SetCategoryVolume("BGM", 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("BGM_b"), 0.0f);
    EXPECT_TRUE(AudioManager::IsPlaying("BGM_b"));  // silenced, not stopped
    // Values above 1 are clamped, and this is not reported as an error.
    AudioManager::SetCategoryVolume("SFX", 3.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetCategoryVolume("SFX"), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("SFX_beep"), 0.0f);  // not playing
    EXPECT_TRUE(errors.empty());
}

TEST_P(AudioManagerTest, MusicIsOneItemThatLoopsFadesAndIsNotRestarted) {
    EXPECT_FALSE(AudioManager::IsPlayingMusic());
    AudioManager::PlayMusic("BGM_a", 1.0f, 0.0f, 0.0f, 1.0f);
    Frames(30);
    const float halfway = AudioManager::GetPlayingVolume("BGM_a");
    EXPECT_NEAR(halfway, 0.25f, 0.01f);  // half of the fade-in, category 0.5
    AudioManager::PlayMusic("BGM_a");    // already the music: not restarted
    AudioManager::Play("BGM_a");
    // Neither call may touch the running fade-in. A restart without a fade would report the full
    // 0.5 here instead of about 0.25.
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("BGM_a"), halfway);
    Frames(300);  // five times its length: it loops
    EXPECT_EQ(AudioManager::CurrentMusicId(), "BGM_a");

    AudioManager::Play("BGM_b");  // a music item through the plain call switches the music
    EXPECT_EQ(AudioManager::CurrentMusicId(), "BGM_b");
    EXPECT_FALSE(AudioManager::IsPlaying("BGM_a"));

    // The music stops counting as current at the call, not when its one-second fade is over.
    AudioManager::StopMusic(1.0f);
    EXPECT_FALSE(AudioManager::IsPlayingMusic());
    EXPECT_EQ(AudioManager::CurrentMusicId(), std::nullopt);
    AudioManager::PlayMusic("BGM_a");  // starts while the other fades out
    EXPECT_EQ(AudioManager::CurrentMusicId(), "BGM_a");
    // 1.5 s, long enough for the fade of BGM_b to finish beside the new music.
    Frames(90);
    AudioManager::Stop("BGM_a");
    EXPECT_FALSE(AudioManager::IsPlayingMusic());
    // The two repeated requests for BGM_a during its fade-in started nothing and so left no entry.
    EXPECT_EQ(AudioManager::TakePlayedSounds(), (std::vector<std::string>{"BGM_a", "BGM_b", "BGM_a"}));
}

TEST_P(AudioManagerTest, PauseFreezesEverythingUntilResume) {
    AudioManager::PlayMusic("BGM_a");
    AudioManager::Play("SFX_beep");
    Frames(12);  // 0.2 s of the beep
    AudioManager::PauseAll();
    EXPECT_TRUE(AudioManager::IsPaused());
    // Two seconds of frames that must not use up the 0.3 s the beep has left.
    Frames(120);
    EXPECT_TRUE(AudioManager::IsPlaying("SFX_beep"));  // paused, not ended
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("SFX_beep"), 0.0f);
    // An effect requested during a pause is dropped, even a looping one, while a music request is
    // accepted and becomes current right away.
    AudioManager::Play("SFX_loop");  // would be stale at the resume
    EXPECT_FALSE(AudioManager::IsPlaying("SFX_loop"));
    AudioManager::PlayMusic("BGM_b");  // waits for the resume
    EXPECT_EQ(AudioManager::CurrentMusicId(), "BGM_b");

    AudioManager::ResumeAll();
    EXPECT_FALSE(AudioManager::IsPaused());
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("SFX_beep"), 0.5f);
    EXPECT_GT(AudioManager::GetPlayingVolume("BGM_b"), 0.0f);
    Frames(12);  // 0.4 s of the beep
    EXPECT_TRUE(AudioManager::IsPlaying("SFX_beep"));
    // 0.6 s of unpaused time, past the 0.5 s length.
    Frames(12);
    EXPECT_FALSE(AudioManager::IsPlaying("SFX_beep"));

    // With fades the output dies away and comes back over the fade.
    AudioManager::PauseAll(1.0f);
    Frames(30);
    EXPECT_NEAR(AudioManager::GetPlayingVolume("BGM_b"), 0.5f * 0.8f * 0.5f, 0.01f);
    // 1.5 s since the pause, so its fade is complete and the resume has to climb from zero.
    Frames(60);
    AudioManager::ResumeAll(1.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("BGM_b"), 0.0f);
    Frames(90);
    EXPECT_FLOAT_EQ(AudioManager::GetPlayingVolume("BGM_b"), 0.8f * 0.5f);
}

TEST_P(AudioManagerTest, UnknownNamesAreErrorsThatNameThem) {
    AudioManager::Play("SFX_nothing");
    AudioManager::PlayMusic("BGM_nothing");
    AudioManager::Stop("SFX_gone");
    AudioManager::SetCategoryVolume("VOICE", 1.0f);
    // Asserted, since the lines below index the list. The errors stand in the order of the four
    // calls.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("'SFX_nothing'"), std::string::npos);
    EXPECT_NE(errors[1].find("'BGM_nothing'"), std::string::npos);
    EXPECT_NE(errors[2].find("'SFX_gone'"), std::string::npos);
    EXPECT_NE(errors[3].find("'VOICE'"), std::string::npos);
    EXPECT_FALSE(AudioManager::IsPlaying("SFX_nothing"));
    EXPECT_TRUE(AudioManager::TakePlayedSounds().empty());

    // A table item without its file is named once, then plays silently.
    errors.clear();
    // Parsing the valid text first and adding the item afterwards puts an entry with a missing
    // file into an otherwise working table.
    AudioTable table = AudioTable::Parse(tableText, "test");
    table.items.push_back({"SFX_lost", "SFX", "Sounds/lost.wav", false, true, 1.0f});
    AudioManager::SetTable(table, root);
    // The error comes from setting the table, before anything is played. The count is checked
    // again after playing to show that it is not repeated.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SFX_lost"), std::string::npos);
    EXPECT_NE(errors[0].find("Sounds/lost.wav"), std::string::npos);
    AudioManager::Play("SFX_lost");
    Frames(10);
    EXPECT_TRUE(AudioManager::IsPlaying("SFX_lost"));
    EXPECT_EQ(errors.size(), 1u);
}

// Runs each case of the fixture twice and gives the two runs readable names.
INSTANTIATE_TEST_SUITE_P(Device, AudioManagerTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

TEST(AudioTable, BrokenTablesAreRefusedWithTheEntryNamed) {
    struct Case {
        const char* json;
        const char* named;
    };
    // Each text has one fault, paired with a fragment the message must contain: the first is cut
    // off JSON, and the others are well-formed JSON that breaks a rule of the table, such as an
    // unknown key, a duplicate name or a number where a flag belongs.
    const std::vector<Case> cases = {
        {R"({"categories": [], "items": [})", "table"},
        {R"({"categories": []})", "'items'"},
        {R"({"categories": [{"name": "SFX", "gain": 1}], "items": []})", "'gain'"},
        {R"({"categories": [{"name": "SFX"}, {"name": "SFX"}], "items": []})", "'SFX': stands twice"},
        {R"({"categories": [{"name": "SFX", "volume": 1.5}], "items": []})", "outside"},
        {R"({"categories": [{"name": "SFX"}], "items": [{"id": "a", "category": "BGM", "file": "x"}]})",
         "unknown category 'BGM'"},
        {R"({"categories": [{"name": "SFX"}], "items": [{"id": "a", "category": "SFX"}]})", "'file'"},
        {R"({"categories": [{"name": "SFX"}], "items": [{"id": "a", "category": "SFX", "file": "x", "loop": 1}]})",
         "item 'a': 'loop'"},
        {R"({"categories": [{"name": "SFX"}], "items": [{"id": "", "category": "SFX", "file": "x"}]})",
         "'id'"},
        {R"({"categories": [{"name": "SFX"}], "items": [{"id": "a", "category": "SFX", "file": "x"},
                                                       {"id": "a", "category": "SFX", "file": "y"}]})",
         "item 'a': stands twice"},
    };
    for (const auto& c : cases) {
        try {
            AudioTable::Parse(c.json, "Settings/AudioItems.json");
            // Reached only when the text was accepted. The failure is recorded without stopping,
            // so the remaining texts are still tried.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // The message must carry the source name passed to Parse as well as the faulty entry.
            EXPECT_NE(message.find("Settings/AudioItems.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(AudioTable, TheGamesTableHasItsCategoriesAndSoundIds) {
    const auto table =
        AudioTable::Load(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources/Settings/AudioItems.json");
    std::vector<std::string> names;
    for (const auto& category : table.categories)
        names.push_back(category.name);
    EXPECT_EQ(names, (std::vector<std::string>{"BGM", "SFX"}));
    for (const auto& item : table.items) {
        // The id prefix settles the rest: an SFX_ item must be in SFX, not be music and lie under
        // Sounds/, and an item with another prefix must be BGM music under Music/.
        const bool effect = item.id.starts_with("SFX_");
        EXPECT_EQ(item.category, effect ? "SFX" : "BGM") << item.id;
        EXPECT_EQ(item.isMusic, !effect) << item.id;
        EXPECT_TRUE(item.file.starts_with(effect ? "Sounds/" : "Music/")) << item.id;
    }
}

}  // namespace
}  // namespace Engine

#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/Log.h"
#include "tests/support/TestFolder.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace Tallyplunk::Play {

using Json = nlohmann::ordered_json;

/// One run of the whole game on the headless host, in a data folder of its own, driven by the
/// driver's commands. Keeps the warnings the run logs and the analytics events its states
/// report, so that a test can look for one.
class PlaySession : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }

    /// A new run over a fresh folder; with `keepFolder`, over the folder of the last run, as a
    /// restart of the game over its stored data.
    void Open(bool keepFolder = false) {
        if (!keepFolder) {
            folder = Engine::Test::TestFolder("tallyplunk-play");
            std::filesystem::remove_all(folder);
        }
        Tools::DriverOptions options;
        options.dataFolder = folder.string();
        options.now = 1738281600;
        options.publisher = publisher;
        options.ads = ads;
        session = std::make_unique<Tools::DriverSession>(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
        ASSERT_TRUE(session->Started());
        listener = Engine::Log::AddListener(
            [this](Engine::Log::Level level, std::string_view message, std::string_view) {
                if (level == Engine::Log::Level::Info)
                    return;
                std::lock_guard lock(warningsLock);
                warnings.emplace_back(message);
            });
    }
    /// Ends the run as a kill would: nothing more is written than what the game has stored.
    void Close(bool keepFolder = false) {
        if (listener != 0)
            Engine::Log::RemoveListener(listener);
        listener = 0;
        session.reset();
        if (!keepFolder) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
    void Restart() {
        Close(true);
        Open(true);
    }

    Json Run(const std::string& line) {
        Json answer = session->Execute(line);
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer.dump();
        if (answer.contains("events"))
            for (const Json& event : answer["events"])
                events.push_back(event);
        return answer;
    }
    /// Runs frames until `done` holds, five at a time, for at most `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, float seconds = 20.0f) {
        for (int frames = 0; frames < seconds * 60.0f; frames += 5) {
            if (done())
                return true;
            Run("step 5");
        }
        return done();
    }
    static bool Has(const Json& list, const Json& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
    /// Stores the flags that let a saved board start at once (no tutorial), and the record.
    void Saved(const std::string& record) {
        Run("pref _TUTORIAL__tutorial_show int 1");
        if (!record.empty())
            Run("record " + record);
    }
    /// From the splash through the title's Play to a board that takes a drop.
    Json EnterGame() {
        Run("settle");
        // From the second start on, the daily sign-in of the cash-reward feature opens over
        // the title first.
        if (Run("state")["panels"].back() == "halvoren_sign") {
            Run("press btnClose");
            Run("settle");
        }
        Run("press btnPlay");
        Run("settle");
        return Run("state");
    }
    /// Reads the first-run walk-through to its end, page by page.
    void ReadTutorial() {
        for (int page = 0; page < 10 && Run("state")["panels"].back() == "tutorial"; ++page) {
            Run("press btnNext");
            Run("settle");
        }
    }
    /// How many warnings or errors so far name the text.
    int Logged(const std::string& text) {
        std::lock_guard lock(warningsLock);
        return static_cast<int>(std::count_if(warnings.begin(), warnings.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    /// These runs play the board without the cash-reward service: its offers would stand
    /// between the moves, and its combos pay level-up-tops where the game pays coins.
    std::string publisher = "closed";
    /// How ads end in the next run, as the driver's `--ads` says.
    std::string ads = "complete";
    /// Every analytics event seen by a `state` so far.
    Json events = Json::array();
    std::filesystem::path folder;
    std::unique_ptr<Tools::DriverSession> session;
    std::mutex warningsLock;
    std::vector<std::string> warnings;
    std::uint64_t listener = 0;
};

}  // namespace Tallyplunk::Play

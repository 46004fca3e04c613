/*
 * Gives a test an empty engine world, a temporary resource folder and a record of logged lines
 * above Info level. SetUp builds these, Write fills the folder, Frame advances the engine, and
 * TearDown undoes SetUp.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace Korvo {

/// A fresh world per test with its own resource folder, and the log lines of the test.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name keep the folders of different tests apart; removing the folder first
        // clears what an aborted run left behind.
        folder = std::filesystem::temp_directory_path() /
                 ("foundation-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Scenes");
        Engine::Resources::SetRoot(folder);
        listener = Engine::Log::AddListener(
            [this](Engine::Log::Level level, std::string_view message, std::string_view) {
                if (level != Engine::Log::Level::Info)
                    logged.emplace_back(message);
            });
    }
    void TearDown() override {
        // The listener captures this, so it must go before the fixture is destroyed. Removing it
        // first also keeps messages of the reset out of logged.
        Engine::Log::RemoveListener(listener);
        Engine::World::Reset();
        std::filesystem::remove_all(folder);
    }

    // The path must be relative, since an absolute one would replace folder. An existing file is
    // overwritten, and the temporary stream closes it before the call returns.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }
    static void Frame(float seconds = 0.1f) { Engine::FrameLoop::RunFrame(seconds); }

    std::filesystem::path folder;
    std::vector<std::string> logged;
    std::uint64_t listener = 0;
};

}  // namespace Korvo

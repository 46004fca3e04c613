/*
 * Gives each UI test a reset engine world, a temporary folder as resource root and a listener that
 * gathers logged errors. A test fills the folder with Write and lets time pass with Frames. A
 * fixture that overrides SetUp has to call this one first, because Write needs the folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/device/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace Korvo {

// A fresh world with a resource folder of its own, and the errors logged while a test runs.
class UiTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests running in parallel out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("ui-test-" + std::to_string(::getpid()) + "-" +
                                                           info->test_suite_name() + "-" + info->name());
        std::filesystem::create_directories(folder);
        Engine::Resources::SetRoot(folder);
        listener = Engine::Log::AddListener(
            [this](Engine::Log::Level level, std::string_view message, std::string_view) {
                if (level >= Engine::Log::Level::Error)
                    errors.emplace_back(message);
            });
        Engine::Log::SetEchoLevel(Engine::Log::Level::Exception);
    }
    void TearDown() override {
        // The listener captures this, so it must go before the fixture is destroyed.
        Engine::Log::RemoveListener(listener);
        Engine::Log::SetEchoLevel(Engine::Log::Level::Info);
        Engine::World::Reset();
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& path, const std::string& text) {
        // An ofstream creates no folders, so a path such as UI/Shop.json needs its parent made
        // first.
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }
    static void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            Engine::FrameLoop::RunFrame(seconds);
    }

    std::filesystem::path folder;
    std::vector<std::string> errors;
    std::uint64_t listener = 0;
};

}  // namespace Korvo

#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace Korvo {

/// A fresh world per test: its own resource folder (with a "Scenes" folder) and data folder,
/// an in-memory preference store, and the warning and error lines logged during the test.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test programs that run side by side out of each other's folders.
        root = std::filesystem::temp_directory_path() /
               ("world-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(ResourcePath() / "Scenes");
        std::filesystem::create_directories(DataPath());
        Engine::Resources::SetRoot(ResourcePath());
        Engine::DataFolder::SetOverride(DataPath());
        Engine::Preferences::OpenInMemory();
        listener = Engine::Log::AddListener(
            [this](Engine::Log::Level level, std::string_view message, std::string_view) {
                if (level != Engine::Log::Level::Info)
                    logged.emplace_back(message);
            });
    }
    void TearDown() override {
        Engine::Log::RemoveListener(listener);
        Engine::World::Reset();
        Engine::DataFolder::SetOverride({});
        std::filesystem::remove_all(root);
    }

    /// Writes a file under the resource folder.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((ResourcePath() / path).parent_path());
        std::ofstream(ResourcePath() / path) << text;
    }
    std::filesystem::path ResourcePath() const { return root / "Resources"; }
    std::filesystem::path DataPath() const { return root / "Data"; }
    static void Frame(float seconds = 0.1f) { Engine::FrameLoop::RunFrame(seconds); }

    std::filesystem::path root;
    std::vector<std::string> logged;
    std::uint64_t listener = 0;
};

}  // namespace Korvo

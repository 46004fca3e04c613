/*
 * Gives a test an empty world, a temporary resource folder and a list of the errors logged. SetUp
 * points the resources at the folder, so a file stored with Write can be loaded by its path
 * without the extension; TearDown deletes the folder again.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"
#include "tests/support/TestFolder.h"

namespace Engine {

// A fresh world with a resource folder of its own, and the errors logged while a test runs.
class AnimationWorld : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        folder = Engine::Test::TestFolder("animation-test");
        std::filesystem::create_directories(folder);
        Resources::SetRoot(folder);
        listener = Log::AddListener([this](Log::Level level, std::string_view message, std::string_view) {
            if (level >= Log::Level::Error)
                errors.emplace_back(message);
        });
        Log::SetEchoLevel(Log::Level::Exception);
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it must be removed before the fixture
        // is destroyed.
        Log::RemoveListener(listener);
        Log::SetEchoLevel(Log::Level::Info);
        World::Reset();
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& path, const std::string& text) {
        // Opening a file for writing does not create missing folders, so they are made first.
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }

    std::filesystem::path folder;
    std::vector<std::string> errors;
    std::uint64_t listener = 0;
};

}  // namespace Engine

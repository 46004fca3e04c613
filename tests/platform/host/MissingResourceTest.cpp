// Game files that are missing: each gives a clear message and the game goes on or ends
// cleanly, never by a crash.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/DeviceTestSupport.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HeadlessHost.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

class MissingResource : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = Resources::Root();
        Resources::SetRoot(resources.path);
        options.dataFolder = (data.path / "data").string();
        options.sound = false;
    }
    void TearDown() override {
        World::Reset();
        Resources::SetRoot(previousRoot);
    }

    Testing::TempFolder resources;
    Testing::TempFolder data;
    std::filesystem::path previousRoot;
    HostOptions options;
};

TEST_F(MissingResource, WithoutItsSoundTableTheGameRunsSilently) {
    Testing::LogCapture log;
    HeadlessHost host(options);
    ASSERT_TRUE(host.Started());
    EXPECT_EQ(log.Count(Log::Level::Error, "the sound table cannot be read"), 1);
    host.Step(2);
}

TEST_F(MissingResource, AMissingTemplateOrSceneIsNamedAndNothingIsBuilt) {
    HeadlessHost host(options);
    ASSERT_TRUE(host.Started());
    Testing::LogCapture log;
    EXPECT_EQ(Template::TryLoad("UI/Nowhere"), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error, "UI/Nowhere"), 1);
    EXPECT_THROW(SceneManager::LoadSceneNow("Nowhere"), DataError);
    EXPECT_TRUE(SceneManager::Active().Roots().empty());
    host.Step(2);
}

TEST_F(MissingResource, TheDesktopGameWithoutItsFirstSceneEndsWithOneLine) {
#if defined(__SANITIZE_ADDRESS__)
    // The offscreen video driver's renderers leave allocations of the system's graphics
    // libraries behind, which the leak checker would report against this test.
    GTEST_SKIP() << "a window under the leak checker";
#endif
    // The offscreen video driver, asked for by name, stands in for a display.
    Testing::ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
    ::testing::internal::CaptureStderr();
    int code = DesktopHost::Run(options, [] { SceneManager::LoadSceneNow("Splash"); });
    std::string printed = ::testing::internal::GetCapturedStderr();
    if (printed.find("no display") != std::string::npos ||
        printed.find("cannot open a window") != std::string::npos)
        GTEST_SKIP() << printed;
    EXPECT_EQ(code, 1);
    EXPECT_NE(printed.find("tallyplunk: the game cannot start: no resource \"Scenes/Splash.json\""),
              std::string::npos)
        << printed;
}

}  // namespace
}  // namespace Engine

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/DeviceTestSupport.h"
#include "platform/device/Preferences.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/ApplicationEvents.h"
#include "platform/render/Image.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "tests/support/TestFolder.h"

namespace Engine {
namespace {

// The shipped splash scene, run and drawn by the headless host into a picture.
TEST(HeadlessHost, DrawsTheShippedSplashSceneIntoAPicture) {
    auto folder = Engine::Test::TestFolder("tallyplunk-headless-host");
    std::filesystem::remove_all(folder);
    Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");

    HostOptions options;
    options.dataFolder = folder.string();
    options.width = 270;
    options.height = 480;
    HeadlessHost host(options);
    ASSERT_TRUE(host.Started());
    SceneManager::LoadSceneNow("Splash");
    host.Step(3);

    auto picture = folder / "splash.png";
    host.Shot(picture.string());
    Image image = Image::Load(picture.string());
    ASSERT_EQ(image.width, 270);
    ASSERT_EQ(image.height, 480);
    // The backdrop covers the window, and the emblem in the upper half differs from it.
    Rgba8 corner = image.At(2, 2);
    Rgba8 emblem = image.At(135, 180);
    EXPECT_EQ(corner.a, 255);
    EXPECT_NE(corner.r * 65536 + corner.g * 256 + corner.b, emblem.r * 65536 + emblem.g * 256 + emblem.b);
    std::filesystem::copy_file(picture, std::filesystem::temp_directory_path() / "tallyplunk-splash.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(folder);
}

// Frames of play leave the store's commits in its journal; a pause and a scene change are
// the moments at which they are folded into the file.
TEST(HeadlessHost, TheStoreIsBroughtToItsFileWhenTheGamePausesAndOnASceneChange) {
    Testing::TempFolder folder;
    Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");
    HostOptions options;
    options.dataFolder = folder.path.string();
    options.sound = false;
    const std::filesystem::path store = folder.path / "preferences.db";
    {
        HeadlessHost host(options);
        ASSERT_TRUE(host.Started());
        SceneManager::LoadSceneNow("Splash");
        host.Step(1);
        Preferences::SetInt("played", 1);
        host.Step(3);
        EXPECT_EQ(Testing::InMainFileAlone(store, "played"), std::nullopt);
        ApplicationEvents::PushPause(true);
        host.Step(1);
        EXPECT_EQ(Testing::InMainFileAlone(store, "played"), 1);

        ApplicationEvents::PushPause(false);
        Preferences::SetInt("played", 2);
        host.Step(3);
        EXPECT_EQ(Testing::InMainFileAlone(store, "played"), 1);
        SceneManager::LoadScene("Splash");
        host.Step(2);
        EXPECT_EQ(Testing::InMainFileAlone(store, "played"), 2);
    }
    World::Reset();
}

}  // namespace
}  // namespace Engine

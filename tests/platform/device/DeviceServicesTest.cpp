/*
 * Exercises the device services: clipboard, address opener and haptics. They hold their state
 * process-wide, so the fixture resets the world before and after each test, and two tests also
 * check that the reset empties the recorded lists. Addresses are tested twice, once with a
 * launcher callback in place of a real program and once with a fake xdg-open found through PATH.
 * The clipboard test starts and stops SDL video itself, as the clipboard's behaviour depends on
 * it.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/device/Clipboard.h"
#include "platform/device/DeviceTestSupport.h"
#include "platform/device/Haptics.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

class DeviceServices : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

TEST_F(DeviceServices, ClipboardUsesTheDesktopWhileVideoIsUpAndItsOwnOtherwise) {
    // The first half holds only while video is down, so the test stops here if something else has
    // left it running.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(Clipboard::GetText(), "");
    Clipboard::SetText("copied 한글");
    EXPECT_EQ(Clipboard::GetText(), "copied 한글");

    // The hint has to be set before the subsystem starts, because SDL picks its video driver at
    // that moment.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Clipboard::SetText("to the desktop");
    char* desktop = SDL_GetClipboardText();
    EXPECT_STREQ(desktop, "to the desktop");
    // SDL hands out an allocated copy, which the caller frees with SDL_free.
    SDL_free(desktop);
    SDL_SetClipboardText("from the desktop");
    EXPECT_EQ(Clipboard::GetText(), "from the desktop");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(DeviceServices, OpensOnlyWebMailAndStoreAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.test/path?q=1", true},
        {"HTTP://example.test", true},
        {"mailto:help@example.test?subject=Hi", true},
        {"market://details?id=com.example", true},
        {"market:details", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:", false},
        {"https:///nohost", false},
        {"mailto:", false},
        {"https://example.test/a b", false},
        {"https://example.test/\n--help", false},
        {"-https://example.test", false},
        {"example.test", false},
        {"", false},
    };
    std::vector<std::string> launched;
    // Replaces the real launch, so the allowed addresses are collected here and no browser or mail
    // program starts.
    UrlOpener::SetLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    std::vector<std::string> expected;
    for (auto& c : cases) {
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
        EXPECT_EQ(UrlOpener::Open(c.url), c.allowed) << c.url;
        if (c.allowed)
            expected.push_back(c.url);
    }
    EXPECT_EQ(launched, expected);
    EXPECT_EQ(UrlOpener::Opened(), expected);
    World::Reset();
    EXPECT_TRUE(UrlOpener::Opened().empty());
}

TEST_F(DeviceServices, TheAddressReachesXdgOpenAsOneArgumentWithoutAShell) {
    Testing::TempFolder folder;
    auto script = folder.path / "xdg-open";
    Testing::WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/arguments\"\n");
    ::chmod(script.c_str(), 0755);
    std::string path = folder.path.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
    Testing::ScopedVariable pathVariable("PATH", path.c_str());

    // A shell would run the touch command and leave a file named pwned. ${IFS} takes the place of
    // a space, since an address with a real space is refused before any launch.
    const std::string url =
        "https://example.test/a?b=1&c=$(touch${IFS}" + folder.path.string() + "/pwned);`id`|x";
    ASSERT_TRUE(UrlOpener::Open(url));
    // The script runs in a process of its own, so its output can be read only after it has ended.
    UrlOpener::WaitForLaunchers();
    EXPECT_EQ(Testing::ReadFile(folder.path / "arguments"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path / "pwned"));
}

TEST_F(DeviceServices, HapticsRecordsEveryRequestInOrder) {
    Haptics::Play(Haptics::Pattern::ImpactHeavy);
    Haptics::Play(Haptics::Pattern::Selection);
    Haptics::Cancel();
    Haptics::Play(Haptics::Pattern::ImpactHeavy);
    using P = Haptics::Pattern;
    EXPECT_EQ(Haptics::Played(), (std::vector<P>{P::ImpactHeavy, P::Selection, P::ImpactHeavy}));
    EXPECT_EQ(Haptics::CancelCount(), 1);
    World::Reset();
    EXPECT_TRUE(Haptics::Played().empty());
    EXPECT_EQ(Haptics::CancelCount(), 0);
}

}  // namespace
}  // namespace Engine

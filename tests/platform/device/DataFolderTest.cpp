/*
 * Checks which folder is chosen from XDG_DATA_HOME, HOME and an override set by the host, and that
 * the chosen folder gets created. The environment is changed through scoped variables, and a world
 * reset drops the override.
 */
#include <gtest/gtest.h>

#include "platform/device/DataFolder.h"
#include "platform/device/DeviceTestSupport.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

TEST(DataFolder, FollowsTheBaseDirectoryRulesAndTheHostsOverride) {
    Testing::TempFolder temp;
    std::string home = (temp.path / "home").string();
    std::string dataHome = (temp.path / "xdg").string();
    Testing::ScopedVariable homeVariable("HOME", home.c_str());
    // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values fall back to
    // .local/share under HOME.
    struct Case {
        const char* xdgDataHome;
        std::filesystem::path expected;
    } cases[] = {
        {dataHome.c_str(), temp.path / "xdg" / "tallyplunk"},
        {nullptr, temp.path / "home" / ".local" / "share" / "tallyplunk"},
        {"", temp.path / "home" / ".local" / "share" / "tallyplunk"},
        {"relative/data", temp.path / "home" / ".local" / "share" / "tallyplunk"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.xdgDataHome ? c.xdgDataHome : "(unset)");
        World::Reset();
        Testing::ScopedVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }

    auto chosen = temp.path / "driver" / "data";
    DataFolder::SetOverride(chosen);
    EXPECT_EQ(DataFolder::File("prefs.db"), chosen / "prefs.db");
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    World::Reset();
    EXPECT_NE(DataFolder::Path(), chosen);

    // A folder that cannot be made is reported and still named, so that writes fail visibly.
    Testing::WriteFile(temp.path / "file", "x");
    // A regular file stands where a parent folder is needed, so creation must fail. The path is
    // asked for twice but the error is expected once, so a repeated request must not log it again.
    Testing::LogCapture log;
    DataFolder::SetOverride(temp.path / "file" / "data");
    EXPECT_EQ(DataFolder::Path(), temp.path / "file" / "data");
    EXPECT_EQ(DataFolder::Path(), temp.path / "file" / "data");
    EXPECT_EQ(log.Count(Log::Level::Error, "DataFolder: cannot create"), 1);
}

}  // namespace
}  // namespace Engine

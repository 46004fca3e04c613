// A data folder in a bad state: a cut-off store, a folder that refuses writes, a disk that is
// full. Each must give a clear message, keep the game running and never cost the player data.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/DeviceTestSupport.h"
#include "platform/device/Preferences.h"
#include "platform/host/Host.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class DamagedDataFolder : public ::testing::Test {
protected:
    void TearDown() override {
        World::Reset();
        std::error_code ignored;
        fs::permissions(folder.path, fs::perms::owner_all, ignored);
    }

    // A store of a few hundred entries, closed, so that its file holds several pages.
    void WriteStore() {
        ASSERT_TRUE(Preferences::Open(path));
        for (int i = 0; i < 300; ++i)
            Preferences::SetString("key" + std::to_string(i), std::string(40, 'x'));
        Preferences::SetInt("coins", 77);
        Preferences::Close();
    }

    // Runs `body` in a child process as the owner of the folder, where the folder's modes bind
    // even under root: as root, the folder is given to nobody and the child becomes nobody.
    // The child's answer is the text `body` returns, empty when all is well.
    std::string InChildAsOwner(const std::function<std::string()>& body) {
        const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
        if (::geteuid() == 0) {
            if (nobody == nullptr)
                return "no user nobody";
            for (const auto& entry : fs::recursive_directory_iterator(folder.path))
                (void)!::chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid);
            (void)!::chown(folder.path.c_str(), nobody->pw_uid, nobody->pw_gid);
        }
        int answer[2];
        if (::pipe(answer) != 0)
            return "no pipe";
        pid_t child = ::fork();
        if (child == 0) {
            ::close(answer[0]);
            std::string text;
            if (nobody != nullptr && (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0))
                text = "cannot become nobody";
            if (text.empty())
                text = body();
            (void)!::write(answer[1], text.data(), text.size());
            ::_exit(0);
        }
        ::close(answer[1]);
        std::string text;
        char buffer[256];
        for (ssize_t got; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        ::close(answer[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status))
            return "the child crashed: " + text;
        return text;
    }

    Testing::TempFolder folder;
    std::string path = (folder.path / "preferences.db").string();
};

TEST_F(DamagedDataFolder, ACutOffStoreIsMovedAsideWithAMessageAndAFreshOneBegins) {
    WriteStore();
    const std::string whole = Testing::ReadFile(path);
    ASSERT_GT(whole.size(), 4u * 4096u);
    // Cut inside the header, at a page boundary, inside a page, and one byte short (which the
    // database itself accepts, reading the lost byte as a zero).
    for (std::size_t length :
         {std::size_t{60}, std::size_t{4096}, whole.size() / 2 + 100, whole.size() - 1}) {
        SCOPED_TRACE(length);
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        const std::string cut = whole.substr(0, length);
        Testing::WriteFile(path, cut);
        Testing::LogCapture log;
        ASSERT_TRUE(Preferences::Open(path));
        EXPECT_EQ(log.Count(Log::Level::Error, "was damaged"), 1);
        EXPECT_FALSE(Preferences::HasKey("coins"));
        int kept = 0;
        for (auto& entry : fs::directory_iterator(folder.path))
            kept += entry.path().filename().string().starts_with("preferences.db.damaged-") &&
                    Testing::ReadFile(entry.path()) == cut;
        EXPECT_EQ(kept, 1) << "the cut-off file is kept as it was";
        Preferences::SetInt("fresh", 1);
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(path));
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        Preferences::Close();
    }
}

TEST_F(DamagedDataFolder, AReadOnlyFolderStartsTheGameInMemoryWithAClearMessage) {
    // The folder as the game left it, and as a restored copy without the lock file.
    for (bool lockFile : {true, false}) {
        SCOPED_TRACE(lockFile);
        fs::permissions(folder.path, fs::perms::owner_all);
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        WriteStore();
        if (!lockFile)
            fs::remove(path + ".lock");
        const std::string before = Testing::ReadFile(path);
        fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);
        std::string answer = InChildAsOwner([this] {
            Testing::LogCapture log;
            HostOptions options;
            options.dataFolder = folder.path.string();
            options.sound = false;
            if (!HostServices::Start(options))
                return std::string("the game refused to start");
            std::string fault;
            if (Preferences::IsPersistent())
                fault = "the store claims to be on disk";
            else if (Preferences::HeldByAnotherCopy())
                fault = "a read-only folder was reported as another running copy";
            else if (log.Count(Log::Level::Error, "Preferences: cannot") != 1 ||
                     log.Count(Log::Level::Error, "progress made now will not be kept") != 1)
                fault = "no clear message";
            Preferences::SetInt("coins", 1);
            Preferences::CommitFrame();
            HostServices::Stop();
            return fault;
        });
        EXPECT_EQ(answer, "");
        EXPECT_EQ(Testing::ReadFile(path), before) << "the store is left as it was";
    }
}

TEST_F(DamagedDataFolder, AFullDiskFailsCommitsWithAMessageAndLosesNothing) {
    WriteStore();
    const std::string before = Testing::ReadFile(path);
    {
        // Full before the store opens: opening only reads, so the store opens and the file is
        // not taken for damaged; the first commit fails and keeps its writes.
        Testing::FileSizeLimit full(0);
        Testing::LogCapture log;
        EXPECT_TRUE(Preferences::Open(path));
        EXPECT_EQ(log.Count(Log::Level::Error, "damaged"), 0);
        Preferences::SetInt("early", 1);
        Preferences::CommitFrame();
        EXPECT_EQ(log.Count(Log::Level::Error, "cannot save"), 1);
        EXPECT_EQ(Preferences::GetInt("early"), 1);
    }
    EXPECT_EQ(Testing::ReadFile(path), before);

    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("coins", 78);
    Preferences::CommitFrame();
    {
        // Full during play: the commits fail, play goes on with every write held. The frames go
        // to the journal, which may not grow.
        Testing::FileSizeLimit full(fs::file_size(path + "-wal"));
        Testing::LogCapture log;
        for (int i = 0; i < 300; ++i)
            Preferences::SetString("more" + std::to_string(i), std::string(200, 'y'));
        Preferences::SetInt("coins", 79);
        for (int frame = 0; frame < 3; ++frame)
            Preferences::CommitFrame();
        EXPECT_TRUE(Preferences::LastFailure().has_value());
        EXPECT_EQ(log.Count(Log::Level::Error, "cannot save"), 1);
        EXPECT_EQ(Preferences::GetInt("coins"), 79);
    }
    Preferences::CommitFrame();
    EXPECT_FALSE(Preferences::LastFailure().has_value());
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_EQ(Preferences::GetInt("coins"), 79);
    EXPECT_EQ(Preferences::GetInt("early"), 1);
    EXPECT_EQ(Preferences::GetString("more299"), std::string(200, 'y'));
    EXPECT_EQ(Preferences::GetString("key0"), std::string(40, 'x'));
}

}  // namespace
}  // namespace Engine

/*
 * Tests the preferences store, first purely in memory and then on a database file. The usual path
 * is that setters change values held in memory, CommitFrame writes a frame's changes to the file's
 * journal in one transaction, and a checkpoint or Close folds the journal into the main file. The
 * file tests check this from outside: they reopen the store, look at the main file alone, kill
 * child processes in the middle of work, damage the file or limit its size. The store is one per
 * process, so each fixture resets the world when a test ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/DeviceTestSupport.h"
#include "platform/device/Preferences.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

using namespace std::string_literals;

// For behaviour that needs no file. Opening in memory before each test gives it an empty store,
// and the reset afterwards drops what was set.
class PreferencesMemory : public ::testing::Test {
protected:
    void SetUp() override { Preferences::OpenInMemory(); }
    void TearDown() override { World::Reset(); }
};

TEST_F(PreferencesMemory, KeepsTypedValuesAndReadsOtherTypesAsTheDefault) {
    Preferences::SetInt("coins", -7);
    Preferences::SetFloat("volume", 0.1f);
    // The length is given because the name has a zero byte inside; built from the bare literal,
    // the string would end after its first letter.
    Preferences::SetString("name", std::string("k\0v", 3));
    EXPECT_EQ(Preferences::GetInt("coins"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), std::string("k\0v", 3));

    // A key stored under one type reads as the caller's default under the others.
    EXPECT_EQ(Preferences::GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("coins", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_EQ(Preferences::GetInt("absent", 4), 4);
    EXPECT_FALSE(Preferences::HasKey("absent"));

    // Writing another type replaces the entry.
    Preferences::SetString("coins", "many");
    EXPECT_EQ(Preferences::GetInt("coins", -1), -1);
    EXPECT_EQ(Preferences::GetString("coins"), "many");
    EXPECT_FALSE(Preferences::IsPersistent());
}

TEST_F(PreferencesMemory, DeletesOneKeyOrAllAndForgetsOnReset) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::CommitFrame();
    Preferences::DeleteKey("a");
    // Deleting a key that was never set does nothing, and the other entries stay.
    Preferences::DeleteKey("never");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("b"));
    Preferences::SetInt("c", 3);
    EXPECT_EQ(Preferences::GetInt("c"), 3);

    // Nothing is committed between setting c and the reset, and without a file there is nowhere to
    // read it back from.
    World::Reset();
    EXPECT_FALSE(Preferences::HasKey("c"));
}

class PreferencesFile : public ::testing::Test {
protected:
    void TearDown() override { World::Reset(); }

    // Runs `body` in a child process that must end by SIGKILL.
    template <class Body>
    void InKilledChild(Body body) {
        // The child starts as a copy of this process, with the fixture's path and the captured
        // variables, but nothing it changes in memory comes back. Only the file and the exit
        // status do.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A body that returns, or leaves by _exit itself, ends without a signal and so fails
            // the parent's check. _exit also keeps the child from going on into the remaining
            // tests or running exit handlers.
            body();
            ::_exit(3);
        }
        int status = 0;
        // Waiting also makes sure that the child is gone, with its locks on the file, before the
        // test opens the store.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not die by SIGKILL";
    }

    // Declared ahead of path, because members are initialized in order of declaration and path is
    // built from this one.
    Testing::TempFolder folder;
    std::string path = (folder.path / "prefs.db").string();
};

// Runs a statement on the file through a connection of the test's own.
void RawExec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PreferencesFile, ValuesSurviveCloseAndOpenAndBrokenRowsReadAsAbsent) {
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_TRUE(Preferences::IsPersistent());
    Preferences::SetInt("min", std::numeric_limits<int>::min());
    Preferences::SetFloat("third", 1.0f / 3.0f);
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("inf", -std::numeric_limits<float>::infinity());
    // The s suffix keeps the bytes after the zero, which a plain char pointer would cut off. The
    // quote and the statement behind it would break any SQL that had the value pasted in instead
    // of bound.
    const std::string text = "\xed\x95\x9c\0'; DROP TABLE prefs; --"s;
    Preferences::SetString("text", text);
    // Committed first and deleted afterwards, so that the deletion is still pending when Close
    // runs and has to be written by it.
    Preferences::SetInt("gone", 1);
    Preferences::CommitFrame();
    Preferences::DeleteKey("gone");
    Preferences::Close();  // commits what is held
    EXPECT_FALSE(Preferences::IsPersistent());
    // Closing also empties the values in memory, so whatever is read after the next Open must come
    // from the file.
    EXPECT_FALSE(Preferences::HasKey("min"));

    // Type 0 marks an integer. The first row has text under that type, the second a number above
    // the largest int, 2147483647, and the third a type the store does not know. Each has to read
    // as absent, without spoiling the rows around it.
    RawExec(path,
            "INSERT INTO prefs VALUES ('wrongStorage', 0, 'text'), ('wideInt', 0, 5000000000), "
            "('unknownType', 9, 1)");
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_EQ(Preferences::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("third"), 1.0f / 3.0f);
    // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_EQ(Preferences::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    for (auto key : {"wrongStorage", "wideInt", "unknownType"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;

    // The wipe and the new value fall into the same frame, so the order counts: old rows go, while
    // the value set after the wipe is kept.
    Preferences::DeleteAll();
    Preferences::SetInt("after", 2);
    Preferences::CommitFrame();
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_EQ(Preferences::GetInt("after"), 2);
    EXPECT_FALSE(Preferences::HasKey("min"));
}

TEST_F(PreferencesFile, WritingBackWhatAKeyHoldsCommitsNothingButEveryChangeIsSaved) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("coins", 5);
    Preferences::SetFloat("volume", 0.0f);
    Preferences::SetString("record", "a|b");
    Preferences::CommitFrame();
    int written = 0;
    // The probe is called once for each entry written, so counting its calls shows how many writes
    // a commit makes.
    Preferences::SetCommitProbe([&written](int) { ++written; });
    Preferences::SetInt("coins", 5);
    Preferences::SetFloat("volume", 0.0f);
    Preferences::SetString("record", "a|b");
    Preferences::CommitFrame();
    EXPECT_EQ(written, 0);

    // A change undone in the same frame, a float's sign and a new type are all changes.
    Preferences::SetInt("coins", 6);
    // The entry ends at 5, which the file already has, but it still counts as changed. Two calls
    // for one key give one write, so coins, volume and record make three.
    Preferences::SetInt("coins", 5);
    // Negative and positive zero compare equal, so a plain == would miss this change; the sign bit
    // has to be compared too.
    Preferences::SetFloat("volume", -0.0f);
    Preferences::SetInt("record", 1);
    Preferences::CommitFrame();
    EXPECT_EQ(written, 3);
    // After a wipe the same values are new again.
    Preferences::DeleteAll();
    // This is the value coins held before the wipe. If it were skipped as unchanged, the key would
    // be missing after reopening.
    Preferences::SetInt("coins", 5);
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_FALSE(Preferences::HasKey("volume"));
    Preferences::SetFloat("volume", -0.0f);
    Preferences::CommitFrame();
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(path));
    // The default is positive, so a lost key would fail here just as a lost sign would.
    EXPECT_TRUE(std::signbit(Preferences::GetFloat("volume", 1.0f)));
}

TEST_F(PreferencesFile, AKilledFrameKeepsAllOrNoneOfItsWrites) {
    enum class Kill { BeforeCommit, InsideCommit, AfterCommit };
    for (Kill kill : {Kill::BeforeCommit, Kill::InsideCommit, Kill::AfterCommit}) {
        SCOPED_TRACE(static_cast<int>(kill));
        InKilledChild([&] {
            if (!Preferences::Open(path))
                ::_exit(1);
            // The file stays from round to round, so each child clears it to begin from the same
            // state.
            Preferences::DeleteAll();
            Preferences::SetInt("a", 1);
            Preferences::SetString("b", "one");
            Preferences::CommitFrame();

            Preferences::SetInt("a", 2);
            Preferences::SetString("b", "two");
            Preferences::SetInt("c", 3);
            if (kill == Kill::BeforeCommit)
                ::raise(SIGKILL);
            if (kill == Kill::InsideCommit)
                Preferences::SetCommitProbe([](int written) {
                    // The second frame has three writes. Dying after the second leaves the
                    // transaction half done, with one write still to come.
                    if (written == 2)
                        ::raise(SIGKILL);
                });
            Preferences::CommitFrame();
            ::raise(SIGKILL);
        });
        // Opening after the kill has to discard an unfinished transaction and keep a finished one.
        ASSERT_TRUE(Preferences::Open(path));
        // Only a kill after the commit lets the second frame show. In the other two rounds a is 1,
        // b is "one" and c is absent, never a mixture.
        bool second = kill == Kill::AfterCommit;
        EXPECT_EQ(Preferences::GetInt("a"), second ? 2 : 1);
        EXPECT_EQ(Preferences::GetString("b"), second ? "two" : "one");
        EXPECT_EQ(Preferences::HasKey("c"), second);
        Preferences::Close();
    }
}

TEST_F(PreferencesFile, ADamagedFileIsMovedAsideAndAFreshStoreBegins) {
    // A real store with one page overwritten, and a file that was never a database.
    ASSERT_TRUE(Preferences::Open(path));
    // 400 values of 40 bytes are 16000 bytes before keys and overhead, which is more than the
    // three pages of 4096 bytes asked for below.
    for (int i = 0; i < 400; ++i)
        Preferences::SetString("key" + std::to_string(i), std::string(40, 'x'));
    Preferences::Close();
    std::string store = Testing::ReadFile(path);
    ASSERT_GT(store.size(), 3u * 4096u);
    std::string brokenPage = store;
    // Overwrites bytes 4104 to 8191, the second page without its first 8 bytes. The first page
    // with the database header is untouched, so the damage does not show from the start of the
    // file.
    std::fill(brokenPage.begin() + 4096 + 8, brokenPage.begin() + 2 * 4096, '\x5a');

    for (const std::string& damaged : {brokenPage, std::string(5000, 'z')}) {
        // Empties the folder for each kind of damage, so that the file moved aside in one round is
        // not counted in the next.
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        Testing::WriteFile(path, damaged);
        Testing::LogCapture log;
        ASSERT_TRUE(Preferences::Open(path));
        EXPECT_EQ(log.Count(Log::Level::Error, "damaged"), 1);
        EXPECT_FALSE(Preferences::HasKey("key1"));

        std::vector<std::filesystem::path> aside;
        for (auto& entry : std::filesystem::directory_iterator(folder.path)) {
            // The journal files, if any, move along under the same name.
            std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        // The damaged file has to be kept byte for byte, with no attempt at repair written into
        // it.
        EXPECT_EQ(Testing::ReadFile(aside[0]), damaged);

        Preferences::SetInt("fresh", 1);
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(path));
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        Preferences::Close();
    }
}

TEST_F(PreferencesFile, ASecondCopyOnTheSameFolderIsRefused) {
    // The pipe tells the parent when the child has finished opening the store; without it the
    // parent might get there first and take the lock itself.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports its result and then sleeps with the store open, holding the lock until
        // it is killed.
        char ok = Preferences::Open(path) ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child has written its one byte.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    {
        Testing::LogCapture log;
        // A refused Open leaves the store without a file, so this process cannot write into the
        // other one's data.
        EXPECT_FALSE(Preferences::Open(path));
        EXPECT_FALSE(Preferences::IsPersistent());
        EXPECT_EQ(log.Count(Log::Level::Error, "another copy of the game is running"), 1);
    }
    // The lock dies with the process that held it, however it ended.
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The child has been waited for by now, so its lock is certainly released.
    EXPECT_TRUE(Preferences::Open(path));
}

TEST_F(PreferencesFile, AFolderThatCannotBeMadeLeavesTheStoreInMemory) {
    // A plain file where a folder is needed makes creation fail for every user, while missing
    // permissions would not stop root.
    Testing::WriteFile(folder.path / "file", "x");
    Preferences::SetInt("kept", 5);
    Testing::LogCapture log;
    EXPECT_FALSE(Preferences::Open((folder.path / "file" / "prefs.db").string()));
    EXPECT_EQ(log.Count(Log::Level::Error, "Preferences: cannot"), 1);
    EXPECT_FALSE(Preferences::IsPersistent());
    // The failed Open has not thrown away a value set before it.
    EXPECT_EQ(Preferences::GetInt("kept"), 5);
}

TEST_F(PreferencesFile, AStoreLeftByAKilledProcessReopensWithEveryCommit) {
    // Left by this store, whose journal index is in its memory, and by a writer of the kind
    // that keeps it in a shared-memory file beside the store (as earlier builds did).
    enum class Writer { ThisStore, SharedIndex };
    // With 300 commits there is plenty in the journal to recover when the child dies without
    // closing.
    const int frames = 300;
    for (Writer writer : {Writer::ThisStore, Writer::SharedIndex}) {
        SCOPED_TRACE(static_cast<int>(writer));
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        InKilledChild([&] {
            if (writer == Writer::ThisStore) {
                if (!Preferences::Open(path))
                    ::_exit(1);
                // Every frame writes two keys in one commit: the frame number, and one of seven
                // keys that take turns.
                for (int frame = 0; frame < frames; ++frame) {
                    Preferences::SetInt("frame", frame);
                    Preferences::SetInt("key" + std::to_string(frame % 7), frame);
                    Preferences::CommitFrame();
                }
            } else {
                sqlite3* db = nullptr;
                sqlite3_open(path.c_str(), &db);
                // Writes the same table layout through plain SQLite. In WAL mode with normal
                // locking SQLite keeps its index in the -shm file.
                sqlite3_exec(db,
                             "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY, type "
                             "INTEGER NOT NULL, value)",
                             nullptr, nullptr, nullptr);
                for (int frame = 0; frame < frames; ++frame) {
                    const std::string sql = "INSERT OR REPLACE INTO prefs VALUES ('frame', 0, " +
                                            std::to_string(frame) + "), ('key" + std::to_string(frame % 7) +
                                            "', 0, " + std::to_string(frame) + ")";
                    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                        ::_exit(1);
                }
            }
            ::raise(SIGKILL);
        });
        EXPECT_TRUE(std::filesystem::exists(path + "-wal"));
        // This shows that the two children really left different kinds of remains; otherwise both
        // rounds might test the same recovery.
        EXPECT_EQ(std::filesystem::exists(path + "-shm"), writer == Writer::SharedIndex);
        Testing::LogCapture log;
        ASSERT_TRUE(Preferences::Open(path));
        // The empty part matches any message, so recovery must not log a single error.
        EXPECT_EQ(log.Count(Log::Level::Error, ""), 0);
        EXPECT_EQ(Preferences::GetInt("frame", -1), frames - 1);
        for (int key = 0; key < 7; ++key) {
            // The last frame that wrote this key, the largest number below 300 with remainder key
            // when divided by 7. For key 0 it is 299 - 299 % 7 = 294, and for key 6 it is 299 -
            // 293 % 7 = 293.
            const int lastFrame = frames - 1 - (frames - 1 - key) % 7;
            EXPECT_EQ(Preferences::GetInt("key" + std::to_string(key), -1), lastFrame) << key;
        }
        Preferences::Close();
    }
}

TEST_F(PreferencesFile, TheJournalIsFoldedIntoTheFileWhenAskedAndOnClosing) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("a", 1);
    Preferences::CommitFrame();
    // While the store is open, another connection can neither read nor write the file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE asks for the write lock at once, and with no busy timeout set the refusal
    // comes back without waiting.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY);
    sqlite3_close(other);
    EXPECT_EQ(Testing::InMainFileAlone(path, "a"), std::nullopt);

    // Asked, the fold comes after the frame's own writes, and also in a frame that has none.
    Preferences::RequestCheckpoint();
    // Set after the request and still expected in the main file, so the request only leaves a mark
    // and the folding happens in CommitFrame.
    Preferences::SetInt("b", 2);
    Preferences::CommitFrame();
    EXPECT_EQ(Testing::InMainFileAlone(path, "a"), 1);
    EXPECT_EQ(Testing::InMainFileAlone(path, "b"), 2);
    Preferences::SetInt("c", 3);
    Preferences::CommitFrame();
    // One request serves one commit. This later frame stays in the journal until the next request.
    EXPECT_EQ(Testing::InMainFileAlone(path, "c"), std::nullopt);
    Preferences::RequestCheckpoint();
    Preferences::CommitFrame();
    EXPECT_EQ(Testing::InMainFileAlone(path, "c"), 3);

    Preferences::SetInt("d", 4);
    Preferences::Close();
    // Close has both committed the pending value and folded the journal, with no request made.
    EXPECT_EQ(Testing::InMainFileAlone(path, "d"), 4);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
}

TEST_F(PreferencesFile, AFailedCommitIsLoggedOnceAndRetriedWithItsWritesKept) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("a", 1);
    Preferences::CommitFrame();

    // A disk that takes no more bytes makes every commit fail until it has room again.
    std::optional<Testing::FileSizeLimit> full;
    // The cap is the journal's present size, so adding a commit to it fails. The earlier commit is
    // needed for the journal to exist at this point.
    full.emplace(std::filesystem::file_size(path + "-wal"));
    Testing::LogCapture log;
    Preferences::SetInt("a", 2);
    Preferences::SetInt("b", 3);
    Preferences::CommitFrame();
    EXPECT_TRUE(Preferences::LastFailure().has_value());
    Preferences::SetInt("c", 4);
    Preferences::CommitFrame();
    EXPECT_TRUE(Preferences::LastFailure().has_value());
    // Two commits have failed by now, but only the first may log, or a full disk would fill the
    // log with a line per frame.
    EXPECT_EQ(log.Count(Log::Level::Error, "cannot save"), 1);
    // Reads are answered from memory, so the game goes on seeing its newest values while the file
    // lags behind.
    EXPECT_EQ(Preferences::GetInt("a"), 2);

    full.reset();
    // No setter is called before this, so the commit has only the kept writes to save: a and b
    // from the first failure and c from the second.
    Preferences::CommitFrame();
    EXPECT_FALSE(Preferences::LastFailure().has_value());
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    EXPECT_EQ(Preferences::GetInt("b"), 3);
    EXPECT_EQ(Preferences::GetInt("c"), 4);
}

}  // namespace
}  // namespace Engine

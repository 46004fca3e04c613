#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The device's key-value preference store: typed entries (32-bit int, 32-bit float, text)
/// under text keys, kept in SQLite (WAL mode) in the user's data folder.
///
/// Nobody calls save: every write of one frame is held in one open transaction that the frame
/// loop commits at the end of the frame, so a kill can never part one value of a frame from
/// another. A write that fails (full disk) is logged and retried at the next commit while play
/// goes on. A damaged database is moved aside and reported, never overwritten. Before `Open`
/// (and in tests) the store lives in memory.
///
/// Reads of a key stored with another type give the default, as an absent key does.
class Preferences {
public:
    /// Opens (or creates) the store file; false with a logged reason when it cannot, and
    /// the store then stays in memory. Refuses a file that another running copy holds open.
    static bool Open(const std::string& path);
    // Open, in detail: the file's entries replace what the in-memory store held. The lock is
    // the file `path` + ".lock", held until `Close`; a damaged file goes to `path` +
    // ".damaged-<unix time>" (its journal files along) and `Open` goes on with a fresh one.
    /// Commits and closes; the store is empty and in memory afterwards.
    static void Close();
    /// A fresh, empty in-memory store (tests).
    static void OpenInMemory();
    static bool IsPersistent();
    /// True when the last `Open` was refused because another running copy holds the file.
    static bool HeldByAnotherCopy();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Commits the frame's writes now. The frame loop calls it once at the end of each frame.
    static void CommitFrame();
    /// Asks that the journal be folded into the file after the frame's commit, which waits for
    /// the disk: asked at calm moments (a scene load, the application pausing), so that frames
    /// of play never wait for it. Until then the journal keeps every commit as safely.
    static void RequestCheckpoint();
    /// The reason of the last failure to commit, if the last commit failed.
    static std::optional<std::string> LastFailure();

    /// Tests: called inside each commit's transaction after every entry written, with the count
    /// written so far, so that a test can kill the process in the middle of a commit.
    static void SetCommitProbe(std::function<void(int written)> probe);
};

}  // namespace Engine

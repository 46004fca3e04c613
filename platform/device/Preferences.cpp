#include "platform/device/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <variant>

#include "platform/device/Log.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

// 16 MiB of journal at the file's 4 KiB pages: minutes of play at the rate the game saves.
constexpr int kJournalBoundPages = 4096;

// Stored type codes of the `type` column; the file keeps them, so they never change.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// The store's whole state. `entries` mirrors what the file holds plus this frame's writes, so
// reads never leave memory; `pending` is what the next commit must write (absent: delete).
struct Store {
    std::map<std::string, Value, std::less<>> entries;
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool wipePending = false;
    std::optional<std::string> lastFailure;
    bool failureLogged = false;
    bool heldElsewhere = false;
    sqlite3* db = nullptr;
    int lockFd = -1;
    std::string path;
    std::function<void(int)> commitProbe;
    bool hooked = false;
    bool checkpointRequested = false;
    /// The commit's statements, prepared on the first commit and kept until the file closes.
    std::array<sqlite3_stmt*, 6> statements{};
};

void ResetStore();

Store& TheStore() {
    static Store store;
    if (!store.hooked) {
        store.hooked = true;
        World::AddResetHook(ResetStore);
    }
    return store;
}

void ResetStore() {
    Preferences::Close();
    auto& store = TheStore();
    store.commitProbe = nullptr;
    store.hooked = false;
}

template <class T>
const T* Find(std::string_view key) {
    auto& entries = TheStore().entries;
    auto it = entries.find(key);
    if (it == entries.end())
        return nullptr;
    return std::get_if<T>(&it->second);
}

// The same type and the same bits: a float written again as -0 after 0, or as NaN after
// NaN, is a change only in the first case.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index())
        return false;
    if (const float* x = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

void Put(std::string_view key, Value value) {
    auto& store = TheStore();
    // Many writes put back what the key already holds (a screen saving all its settings, a
    // record saved again unchanged). The entries always hold the newest value, saved or
    // pending, so such a write changes nothing and costs no commit.
    if (const auto held = store.entries.find(key);
        held != store.entries.end() && SameValue(held->second, value))
        return;
    store.entries.insert_or_assign(std::string(key), value);
    store.pending.insert_or_assign(std::string(key), std::move(value));
}

// Thrown inside the file code; `damaged` tells a broken file from a refusal of the system
// (permissions, a full disk), which must never cost the player the file.
struct DbError {
    std::string reason;
    bool damaged = false;
};

bool IsDamage(int code) {
    code &= 0xFF;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

[[noreturn]] void Fail(sqlite3* db, int code, std::string_view what) {
    throw DbError{std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)),
                  IsDamage(code)};
}

void Exec(sqlite3* db, const char* sql) {
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        Fail(db, code, sql);
}

// One prepared statement, finalized however its scope is left.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        int code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (code != SQLITE_OK)
            Fail(db, code, sql);
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt; }
    // True while rows come; throws on an error.
    bool Step() {
        int code = sqlite3_step(stmt);
        if (code == SQLITE_ROW)
            return true;
        if (code != SQLITE_DONE)
            Fail(db, code, sqlite3_sql(stmt));
        return false;
    }
    void Run() {
        Step();
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }

private:
    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// A row whose stored form does not fit its type (written by hand or by a broken tool) reads
// as absent rather than failing the whole store.
std::optional<Value> Decode(sqlite3_stmt* stmt) {
    int storage = sqlite3_column_type(stmt, 2);
    switch (sqlite3_column_int(stmt, 1)) {
        case kInt: {
            if (storage != SQLITE_INTEGER)
                return std::nullopt;
            auto value = sqlite3_column_int64(stmt, 2);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                return std::nullopt;
            return Value(static_cast<int>(value));
        }
        case kFloat:
            // SQLite keeps a NaN as NULL; a float entry holding NULL was a NaN.
            if (storage == SQLITE_NULL)
                return Value(std::numeric_limits<float>::quiet_NaN());
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER)
                return std::nullopt;
            return Value(static_cast<float>(sqlite3_column_double(stmt, 2)));
        case kString:
            if (storage != SQLITE_TEXT && storage != SQLITE_BLOB)
                return std::nullopt;
            return Value(ColumnText(stmt, 2));
        default:
            return std::nullopt;
    }
}

void CloseDb(sqlite3*& db) {
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
}

// Opens the file in WAL mode, checks it and reads every entry; throws DbError.
sqlite3* OpenDb(const std::string& path, std::map<std::string, Value, std::less<>>& entries) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (code != SQLITE_OK)
            Fail(db, code, "open");
        // The lock file already keeps every other copy away, so the connection keeps its file
        // locks from the first read to the close instead of taking them in every commit. Set
        // before the journal is first touched, the journal's index lives in memory and no
        // shared-memory file is made beside the store.
        Exec(db, "PRAGMA locking_mode=EXCLUSIVE");
        // Until the file has passed its check, closing must not fold the journal into it:
        // a damaged file is moved aside exactly as it was found.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        {
            Statement check(db, "PRAGMA integrity_check");
            std::string verdict = check.Step() ? ColumnText(check.get(), 0) : std::string();
            std::replace(verdict.begin(), verdict.end(), '\n', ' ');
            if (verdict.size() > 160)
                verdict = verdict.substr(0, 160) + "...";
            if (verdict != "ok")
                throw DbError{"integrity check: " + verdict, true};
        }
        {
            // The file is always written in whole pages. One cut short inside its last page
            // passes the check, and the missing bytes would read as zeros inside a value.
            Statement pageSize(db, "PRAGMA page_size");
            const auto page = pageSize.Step() ? sqlite3_column_int64(pageSize.get(), 0) : 0;
            std::error_code error;
            const auto bytes = std::filesystem::file_size(path, error);
            if (!error && page > 0 && bytes % static_cast<std::uintmax_t>(page) != 0)
                throw DbError{"the file is cut short: " + std::to_string(bytes) +
                                  " bytes, not whole pages of " + std::to_string(page),
                              true};
        }
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        {
            Statement mode(db, "PRAGMA journal_mode=WAL");
            if (!mode.Step() || ColumnText(mode.get(), 0) != "wal")
                throw DbError{"the file does not take WAL mode", false};
        }
        // A kill loses nothing committed in WAL mode with NORMAL; only a power cut may lose
        // the last frames, and never leaves the file inconsistent.
        Exec(db, "PRAGMA synchronous=NORMAL");
        // Folding the journal into the file waits for its writes to reach the disk, which takes
        // milliseconds: it runs at calm moments (`RequestCheckpoint`, closing), and inside a
        // commit only once the journal has grown past this many pages.
        sqlite3_wal_autocheckpoint(db, kJournalBoundPages);
        Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
        try {
            Statement rows(db, "SELECT key, type, value FROM prefs");
            while (rows.Step()) {
                std::string key = ColumnText(rows.get(), 0);
                if (auto value = Decode(rows.get()))
                    entries.insert_or_assign(std::move(key), std::move(*value));
                else
                    Log::Warning("Preferences: the stored entry \"" + key +
                                 "\" has a broken value; it reads as absent");
            }
        } catch (DbError& error) {
            // A table of our name without our columns is not a file this store wrote.
            error.damaged = error.damaged || sqlite3_errcode(db) == SQLITE_ERROR;
            throw;
        }
    } catch (...) {
        entries.clear();
        CloseDb(db);
        throw;
    }
    return db;
}

// Moves a damaged file (and its journal files) aside under a new name, so nothing of it is
// lost; false when the move fails, and the file must then be left alone.
bool MoveAside(const std::string& path, std::string& movedTo) {
    namespace fs = std::filesystem;
    std::string base = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    movedTo = base;
    for (int n = 2; fs::exists(movedTo) || fs::exists(movedTo + "-wal"); ++n)
        movedTo = base + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(path, movedTo, error);
    if (error)
        return false;
    for (const char* journal : {"-wal", "-shm"}) {
        if (fs::exists(path + journal))
            fs::rename(path + journal, movedTo + journal, error);
    }
    return true;
}

// Takes the lock file beside the store; -1 with a logged reason when it cannot, with
// `heldElsewhere` telling another running copy from a folder that refuses the file.
int TakeLock(const std::string& path, bool& heldElsewhere) {
    heldElsewhere = false;
    std::string lockPath = path + ".lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Preferences: cannot create the lock file " + lockPath + ": " + std::strerror(errno) +
                   "; the store stays in memory");
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int reason = errno;
        ::close(fd);
        heldElsewhere = reason == EWOULDBLOCK;
        if (heldElsewhere)
            Log::Error("Preferences: another copy of the game is running on the data in " +
                       std::filesystem::path(path).parent_path().string() + "; close it and start again");
        else
            Log::Error("Preferences: cannot lock " + lockPath + ": " + std::strerror(reason));
        return -1;
    }
    return fd;
}

void ReleaseLock(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void BindValue(sqlite3_stmt* stmt, const Value& value) {
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(stmt, 2, kInt);
        sqlite3_bind_int(stmt, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(stmt, 2, kFloat);
        sqlite3_bind_double(stmt, 3, *f);
    } else {
        auto& text = std::get<std::string>(value);
        sqlite3_bind_int(stmt, 2, kString);
        sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

void Bind(sqlite3_stmt* statement, const std::string& key, const Value& value) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    BindValue(statement, value);
}

// The statements a commit runs, by their place in the store's list.
enum CommitStatement : std::size_t { kBegin, kCommit, kWipe, kUpdate, kInsert, kErase };

// The commit's statement `which`, prepared once per open file; throws DbError. A key that is
// there is updated in place: its row keeps its place, so a commit writes only the pages of
// the rows it changes, where replacing the row would move it to the end of the table and
// rewrite the key's index too.
sqlite3_stmt* Prepared(Store& store, CommitStatement which) {
    static constexpr std::array<const char*, 6> sql{
        "BEGIN IMMEDIATE",
        "COMMIT",
        "DELETE FROM prefs",
        "UPDATE prefs SET type = ?2, value = ?3 WHERE key = ?1",
        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
        "DELETE FROM prefs WHERE key = ?1"};
    sqlite3_stmt*& statement = store.statements[which];
    if (statement == nullptr) {
        const int code =
            sqlite3_prepare_v3(store.db, sql[which], -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_finalize(statement);
            statement = nullptr;
            Fail(store.db, code, sql[which]);
        }
    }
    return statement;
}

// Runs a prepared statement that returns no rows and leaves it ready to run again; throws
// DbError.
void Run(Store& store, sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE && code != SQLITE_ROW)
        Fail(store.db, code, sqlite3_sql(statement));
}

void FinalizeStatements(Store& store) {
    for (sqlite3_stmt*& statement : store.statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

// Writes the held writes as one transaction; throws DbError, after which nothing was written.
void WritePending(Store& store) {
    sqlite3* db = store.db;
    Run(store, Prepared(store, kBegin));
    try {
        if (store.wipePending)
            Run(store, Prepared(store, kWipe));
        sqlite3_stmt* update = Prepared(store, kUpdate);
        sqlite3_stmt* insert = Prepared(store, kInsert);
        sqlite3_stmt* erase = Prepared(store, kErase);
        int written = 0;
        for (auto& [key, value] : store.pending) {
            if (value) {
                // After a wipe every key is new.
                bool updated = false;
                if (!store.wipePending) {
                    Bind(update, key, *value);
                    Run(store, update);
                    updated = sqlite3_changes(db) > 0;
                }
                if (!updated) {
                    Bind(insert, key, *value);
                    Run(store, insert);
                }
            } else {
                sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                Run(store, erase);
            }
            if (store.commitProbe)
                store.commitProbe(++written);
        }
        Run(store, Prepared(store, kCommit));
    } catch (...) {
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Folds the journal into the file. A failure leaves the journal as it is, with every commit
// in it, and the next request or the bound tries again.
void Checkpoint(Store& store) {
    store.checkpointRequested = false;
    const int code =
        sqlite3_wal_checkpoint_v2(store.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK)
        Log::Warning("Preferences: cannot fold the journal into " + store.path + ": " +
                     sqlite3_errmsg(store.db));
}

}  // namespace

bool Preferences::Open(const std::string& path) {
    auto& store = TheStore();
    if (store.db)
        Close();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    int lockFd = TakeLock(path, store.heldElsewhere);
    if (lockFd < 0)
        return false;
    std::map<std::string, Value, std::less<>> entries;
    sqlite3* db = nullptr;
    try {
        try {
            db = OpenDb(path, entries);
        } catch (const DbError& error) {
            if (!error.damaged)
                throw;
            std::string movedTo;
            if (!MoveAside(path, movedTo))
                throw DbError{"the damaged file " + path + " (" + error.reason + ") cannot be moved aside"};
            Log::Error("Preferences: the store " + path + " was damaged (" + error.reason +
                       "); it was moved to " + movedTo + " and a fresh store begins");
            db = OpenDb(path, entries);
        }
    } catch (const DbError& error) {
        ReleaseLock(lockFd);
        Log::Error("Preferences: cannot open " + path + ": " + error.reason + "; the store stays in memory");
        return false;
    }

    store.entries = std::move(entries);
    store.pending.clear();
    store.wipePending = false;
    store.lastFailure.reset();
    store.failureLogged = false;
    store.checkpointRequested = false;
    store.db = db;
    store.lockFd = lockFd;
    store.path = path;
    return true;
}

void Preferences::Close() {
    auto& store = TheStore();
    CommitFrame();
    if (store.db && (!store.pending.empty() || store.wipePending))
        Log::Error("Preferences: " + std::to_string(store.pending.size()) +
                   " unsaved writes are lost on closing: " + store.lastFailure.value_or(""));
    FinalizeStatements(store);
    CloseDb(store.db);
    ReleaseLock(store.lockFd);
    store.path.clear();
    store.entries.clear();
    store.pending.clear();
    store.wipePending = false;
    store.lastFailure.reset();
    store.failureLogged = false;
}

void Preferences::OpenInMemory() {
    Close();
}

bool Preferences::IsPersistent() {
    return TheStore().db != nullptr;
}

bool Preferences::HasKey(std::string_view key) {
    auto& entries = TheStore().entries;
    return entries.find(key) != entries.end();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    auto* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    auto& store = TheStore();
    auto it = store.entries.find(key);
    if (it == store.entries.end())
        return;
    store.entries.erase(it);
    store.pending.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::DeleteAll() {
    auto& store = TheStore();
    store.entries.clear();
    store.pending.clear();
    store.wipePending = true;
}

void Preferences::CommitFrame() {
    auto& store = TheStore();
    if (!store.db) {
        store.pending.clear();
        store.wipePending = false;
        return;
    }
    if (store.pending.empty() && !store.wipePending) {
        if (store.checkpointRequested)
            Checkpoint(store);
        return;
    }
    try {
        WritePending(store);
    } catch (const DbError& error) {
        // The writes stay held and go again with the next frame's; play goes on meanwhile.
        store.lastFailure = error.reason;
        if (!store.failureLogged)
            Log::Error("Preferences: cannot save to " + store.path + " (" + error.reason +
                       "); the writes are kept and retried every frame");
        store.failureLogged = true;
        return;
    }
    if (store.failureLogged)
        Log::Info("Preferences: saving to " + store.path + " works again");
    store.pending.clear();
    store.wipePending = false;
    store.lastFailure.reset();
    store.failureLogged = false;
    if (store.checkpointRequested)
        Checkpoint(store);
}

void Preferences::RequestCheckpoint() {
    TheStore().checkpointRequested = true;
}

bool Preferences::HeldByAnotherCopy() {
    return TheStore().heldElsewhere;
}

std::optional<std::string> Preferences::LastFailure() {
    return TheStore().lastFailure;
}

void Preferences::SetCommitProbe(std::function<void(int written)> probe) {
    TheStore().commitProbe = std::move(probe);
}

}  // namespace Engine

/*
 * Helpers shared by the device and host tests, most of them objects that change something outside
 * themselves and undo it when destroyed: a folder, a log listener, an environment variable, a file
 * size limit. Because each undoes its change exactly once, those that own such a change should
 * live in one scope and not be copied. The free functions read and write whole files and look into
 * a preferences database without its journal.
 */
#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/resource.h>

#include "platform/device/Log.h"

namespace Engine::Testing {

// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallyplunk-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, and that
        // string is the folder's name afterwards. On failure the path is left empty.
        path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // The overload with an error code reports failures through it, as a destructor must not
        // throw for a file that cannot be removed.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

// Keeps every log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The listener holds this object's address, which is why the capture cannot be copied and
        // has to remove the listener before it dies. The message arrives as a view and is copied
        // into the line.
        id = Log::AddListener([this](Log::Level level, std::string_view message, std::string_view) {
            lines.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() { Log::RemoveListener(id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Counts lines of exactly this level that contain the part. An empty part is found in every
    // message, so it counts all lines of the level.
    int Count(Log::Level level, std::string_view part) const {
        int count = 0;
        for (auto& line : lines)
            count += line.level == level && line.message.find(part) != std::string::npos;
        return count;
    }

    struct Line {
        Log::Level level;
        std::string message;
    };
    std::vector<Line> lines;

private:
    std::uint64_t id;
};

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        // The old value is copied before the change, as setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name))
            previous = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name;
    std::optional<std::string> previous;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A full disk, made by a file size limit: every write past the files' present size fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write itself fail with an
        // error, so this comes before the limit is lowered.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        // Only the soft limit goes down; the hard one stays, so an ordinary user may raise the
        // soft limit again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

// The value of `key` in the main file alone, as a copy of it without its journal reads.
inline std::optional<int> InMainFileAlone(const std::filesystem::path& path, const char* key) {
    // SQLite looks for a journal under the database's own name plus a suffix. The copy has another
    // name, so commits still in the original's journal do not show up in it.
    const std::filesystem::path copy = path.string() + ".copy";
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    // Stays empty when the copy cannot be opened, has no prefs table or has no row for the key.
    std::optional<int> value;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &row, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(row) == SQLITE_ROW)
                value = sqlite3_column_int(row, 0);
        }
        sqlite3_finalize(row);
    }
    // SQLite usually gives out a handle even when opening fails, so closing is done on both paths,
    // after the statement is finalized.
    sqlite3_close(db);
    std::filesystem::remove(copy);
    return value;
}

}  // namespace Engine::Testing

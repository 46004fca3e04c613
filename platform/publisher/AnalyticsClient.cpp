#include "platform/publisher/AnalyticsClient.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

constexpr const char* kFileName = "analytics.jsonl";
constexpr std::size_t kMaxLineBytes = 16 * 1024;

// The file held open for appending from the first write on, so that a record costs one write
// and no open; the bytes it has, as this client wrote them, decide when the file moves aside.
class AppendFile {
public:
    AppendFile() = default;
    AppendFile(AppendFile&& other) noexcept : fd(std::exchange(other.fd, -1)), bytes(other.bytes) {}
    AppendFile& operator=(AppendFile&& other) noexcept {
        if (this != &other) {
            Close();
            fd = std::exchange(other.fd, -1);
            bytes = other.bytes;
        }
        return *this;
    }
    ~AppendFile() { Close(); }

    bool IsOpen() const { return fd >= 0; }
    std::uintmax_t Size() const { return bytes; }

    // The reason of a failure, if it fails.
    std::optional<std::string> Open(const std::filesystem::path& path) {
        Close();
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0) {
            std::string reason = "cannot open " + path.filename().string() + ": " + std::strerror(errno);
            Close();
            return reason;
        }
        bytes = S_ISREG(status.st_mode) ? static_cast<std::uintmax_t>(status.st_size) : 0;
        return std::nullopt;
    }

    // Writes the whole text; on a failure the file is closed, so that the next write opens
    // it afresh.
    std::optional<std::string> Write(std::string_view text, const std::filesystem::path& path) {
        while (!text.empty()) {
            const ssize_t written = ::write(fd, text.data(), text.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                std::string reason = "cannot write " + path.filename().string() + ": " +
                                     (written < 0 ? std::strerror(errno) : "nothing was written");
                Close();
                return reason;
            }
            bytes += static_cast<std::uintmax_t>(written);
            text.remove_prefix(static_cast<std::size_t>(written));
        }
        return std::nullopt;
    }

    void Close() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        bytes = 0;
    }

private:
    int fd = -1;
    std::uintmax_t bytes = 0;
};

struct ClientState {
    AnalyticsClient::Options options;
    bool started = false;
    std::string apiKey;
    std::string userId;
    // Chosen at the start, on the main thread, so that writes from other threads never ask
    // the data folder.
    std::filesystem::path file;
    AppendFile out;
    std::uint64_t sequence = 0;
    // Lines that wait for the start, and records that wait for the next query.
    std::deque<std::string> pendingLines;
    std::deque<AnalyticsClient::Record> recent;
    bool writeFailed = false;
};

// One lock for the state; messages for the engine log are collected under it and written
// after it is released, so that a log listener may call back into the client.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

bool hooked = false;

ClientState& StateLocked() {
    static ClientState state;
    if (!hooked) {
        hooked = true;
        World::AddResetHook([] {
            std::lock_guard guard(Lock());
            StateLocked() = ClientState{};
            hooked = false;
        });
    }
    return state;
}

struct Message {
    Log::Level level;
    std::string text;
};

// The client's own messages pass its switches: logging on and the level reached.
std::optional<Message> Own(const ClientState& state, AnalyticsClient::LogLevel level, std::string text) {
    if (!state.options.logging || level < state.options.logLevel)
        return std::nullopt;
    Log::Level engineLevel = level >= AnalyticsClient::LogLevel::Error     ? Log::Level::Error
                             : level >= AnalyticsClient::LogLevel::Warning ? Log::Level::Warning
                                                                           : Log::Level::Info;
    return Message{engineLevel, "[AnalyticsClient] " + std::move(text)};
}

void Emit(const std::optional<Message>& message) {
    if (message)
        Log::Write(message->level, message->text);
}

const char* KindWord(AnalyticsClient::Kind kind) {
    switch (kind) {
        case AnalyticsClient::Kind::Error:
            return "error";
        case AnalyticsClient::Kind::Payment:
            return "payment";
        case AnalyticsClient::Kind::Event:
            break;
    }
    return "event";
}

nlohmann::json TableJson(const AnalyticsClient::StringTable& table) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : table)
        object[key] = value;
    return object;
}

std::string LineOf(const AnalyticsClient::Record& record, std::uint64_t sequence, const std::string& userId) {
    nlohmann::json line = {{"n", sequence},
                           {"kind", KindWord(record.kind)},
                           {"name", record.name},
                           {"parameters", TableJson(record.parameters)}};
    if (!record.detail.empty())
        line["detail"] = TableJson(record.detail);
    if (!userId.empty())
        line["user"] = userId;
    // Replacement keeps a text that is not UTF-8 from throwing out of a logging call.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A record too large to share the file with others keeps its head only.
    if (text.size() > kMaxLineBytes) {
        line.erase("parameters");
        line.erase("detail");
        line["truncated"] = true;
        text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (text.size() > kMaxLineBytes)
            text =
                nlohmann::json{{"n", sequence}, {"kind", KindWord(record.kind)}, {"truncated", true}}.dump();
    }
    return text + "\n";
}

// Appends lines to the file, moving it aside first when they would pass the bound.
// Returns the reason of a failure.
std::optional<std::string> AppendLines(ClientState& state) {
    const std::deque<std::string>& lines = state.pendingLines;
    // Lines that could not share one file with the newest ones are the oldest; they go.
    std::size_t first = lines.size();
    std::uintmax_t adding = 0;
    while (first > 0 && adding + lines[first - 1].size() <= AnalyticsClient::kMaxFileBytes)
        adding += lines[--first].size();
    if (!state.out.IsOpen())
        if (auto failure = state.out.Open(state.file))
            return failure;
    if (state.out.Size() > 0 && state.out.Size() + adding > AnalyticsClient::kMaxFileBytes) {
        state.out.Close();
        std::filesystem::path previous = state.file;
        previous += ".1";
        std::error_code error;
        std::filesystem::rename(state.file, previous, error);
        if (error)
            return "cannot move " + state.file.filename().string() + " aside: " + error.message();
        if (auto failure = state.out.Open(state.file))
            return failure;
    }
    for (std::size_t index = first; index < lines.size(); ++index)
        if (auto failure = state.out.Write(lines[index], state.file))
            return failure;
    return std::nullopt;
}

// Writes what waits for the file; a failure drops the lines and warns once until a write
// succeeds again.
std::optional<Message> FlushLocked(ClientState& state) {
    if (state.pendingLines.empty())
        return std::nullopt;
    std::optional<std::string> failure = AppendLines(state);
    state.pendingLines.clear();
    if (!failure) {
        state.writeFailed = false;
        return std::nullopt;
    }
    if (state.writeFailed)
        return std::nullopt;
    state.writeFailed = true;
    return Own(state, AnalyticsClient::LogLevel::Warning, "records dropped: " + *failure);
}

void Take(AnalyticsClient::Record record) {
    std::optional<Message> message;
    {
        std::lock_guard guard(Lock());
        ClientState& state = StateLocked();
        state.pendingLines.push_back(LineOf(record, ++state.sequence, state.userId));
        if (state.pendingLines.size() > AnalyticsClient::kMaxKept)
            state.pendingLines.pop_front();
        state.recent.push_back(std::move(record));
        if (state.recent.size() > AnalyticsClient::kMaxKept)
            state.recent.pop_front();
        if (state.started)
            message = FlushLocked(state);
    }
    Emit(message);
}

}  // namespace

void AnalyticsClient::SetCrashReporting(bool on) {
    std::lock_guard guard(Lock());
    StateLocked().options.crashReporting = on;
}

void AnalyticsClient::SetLogging(bool on) {
    std::lock_guard guard(Lock());
    StateLocked().options.logging = on;
}

void AnalyticsClient::SetLogLevel(LogLevel level) {
    std::lock_guard guard(Lock());
    StateLocked().options.logLevel = level;
}

void AnalyticsClient::SetLocationReporting(bool on) {
    std::lock_guard guard(Lock());
    StateLocked().options.locationReporting = on;
}

AnalyticsClient::Options AnalyticsClient::CurrentOptions() {
    std::lock_guard guard(Lock());
    return StateLocked().options;
}

void AnalyticsClient::Start(std::string_view apiKey) {
    std::optional<Message> keyMessage;
    std::optional<Message> writeMessage;
    // Asked before the lock: the data folder may log while it creates itself.
    std::filesystem::path file = LogFile();
    {
        std::lock_guard guard(Lock());
        ClientState& state = StateLocked();
        if (state.started)
            return;
        state.started = true;
        state.apiKey = std::string(apiKey);
        state.file = std::move(file);
        if (apiKey.empty())
            keyMessage = Own(state, LogLevel::Warning, "started without a key");
        else
            keyMessage = Own(state, LogLevel::Info, "started");
        writeMessage = FlushLocked(state);
    }
    Emit(keyMessage);
    Emit(writeMessage);
}

bool AnalyticsClient::IsStarted() {
    std::lock_guard guard(Lock());
    return StateLocked().started;
}

void AnalyticsClient::LogEvent(std::string_view name, const StringTable& parameters) {
    Take(Record{Kind::Event, std::string(name), parameters, {}});
}

void AnalyticsClient::LogError(std::string_view errorId, std::string_view message,
                               std::string_view errorClass, const StringTable& parameters) {
    Take(Record{Kind::Error,
                std::string(errorId),
                parameters,
                {{"message", std::string(message)}, {"class", std::string(errorClass)}}});
}

void AnalyticsClient::LogPayment(std::string_view productName, std::string_view productId, int quantity,
                                 double price, std::string_view currency, std::string_view transactionId,
                                 const StringTable& parameters) {
    Take(Record{Kind::Payment,
                "PAYMENT",
                parameters,
                {{"product_name", std::string(productName)},
                 {"product_id", std::string(productId)},
                 {"quantity", std::to_string(quantity)},
                 {"price", fmt::format("{}", price)},
                 {"currency", std::string(currency)},
                 {"transaction_id", std::string(transactionId)}}});
}

void AnalyticsClient::SetUserId(std::string_view userId) {
    std::lock_guard guard(Lock());
    StateLocked().userId = std::string(userId);
}

std::string AnalyticsClient::UserId() {
    std::lock_guard guard(Lock());
    return StateLocked().userId;
}

std::vector<AnalyticsClient::Record> AnalyticsClient::TakeRecentEvents() {
    std::lock_guard guard(Lock());
    ClientState& state = StateLocked();
    std::vector<Record> taken(std::make_move_iterator(state.recent.begin()),
                              std::make_move_iterator(state.recent.end()));
    state.recent.clear();
    return taken;
}

std::string AnalyticsClient::FormatEvents(const std::vector<Record>& records) {
    nlohmann::json list = nlohmann::json::array();
    for (const Record& record : records) {
        nlohmann::json entry = nlohmann::json::array({record.name, TableJson(record.parameters)});
        if (record.kind != Kind::Event)
            entry.push_back(TableJson(record.detail));
        list.push_back(std::move(entry));
    }
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::filesystem::path AnalyticsClient::LogFile() {
    return DataFolder::File(kFileName);
}

std::filesystem::path AnalyticsClient::PreviousLogFile() {
    std::filesystem::path previous = LogFile();
    previous += ".1";
    return previous;
}

}  // namespace Engine

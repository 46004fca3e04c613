#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The analytics service's client as this desktop build has it: a local stand-in that sends
/// nothing anywhere. Every event, error and payment is appended as one JSON line to
/// "analytics.jsonl" in the data folder, and kept in a short list of recent records that
/// tests and the headless driver read.
///
/// It takes calls before `Start` (they wait in memory and reach the file at `Start`, so
/// that a data folder chosen by the host after launch is the one written) and from any
/// thread: one lock guards its whole state. The file never grows beyond `kMaxFileBytes`:
/// a line that would pass the bound moves the file to "analytics.jsonl.1" (replacing the
/// one there) and starts a new one. The file stays open for appending between records, each
/// written through at once; a write that fails is dropped with one warning, and the file is
/// opened afresh for the next record. No call reports success or failure. The key given to `Start` is kept in
/// memory only: it is never logged nor written.
class AnalyticsClient {
public:
    using StringTable = std::map<std::string, std::string>;

    /// The level from which the client's own messages reach the engine log.
    enum class LogLevel { Verbose, Debug, Info, Warning, Error };

    enum class Kind { Event, Error, Payment };

    /// One record as the client took it. An event has its name and parameters; an error its
    /// error id as name, its table as parameters and {"message", "class"} as detail; a
    /// payment the name "PAYMENT", its parameters, and {"product_name", "product_id",
    /// "quantity", "price", "currency", "transaction_id"} as detail.
    struct Record {
        Kind kind = Kind::Event;
        std::string name;
        StringTable parameters;
        StringTable detail;
    };

    /// The switches set before start-up.
    struct Options {
        bool crashReporting = false;
        bool logging = false;
        LogLevel logLevel = LogLevel::Warning;
        bool locationReporting = false;
    };

    static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;
    /// Records kept for `TakeRecentEvents` and, before start, for the file; older ones go.
    static constexpr std::size_t kMaxKept = 512;

    static void SetCrashReporting(bool on);
    static void SetLogging(bool on);
    static void SetLogLevel(LogLevel level);
    static void SetLocationReporting(bool on);
    static Options CurrentOptions();

    /// Starts the client with the service key; the records that waited are written now. A
    /// second start keeps the first key. An empty key is a warning; the client still records.
    static void Start(std::string_view apiKey);
    static bool IsStarted();

    static void LogEvent(std::string_view name, const StringTable& parameters);
    static void LogError(std::string_view errorId, std::string_view message, std::string_view errorClass,
                         const StringTable& parameters);
    static void LogPayment(std::string_view productName, std::string_view productId, int quantity,
                           double price, std::string_view currency, std::string_view transactionId,
                           const StringTable& parameters);
    static void SetUserId(std::string_view userId);
    static std::string UserId();

    /// The records taken since the last call (at most `kMaxKept`), oldest first.
    static std::vector<Record> TakeRecentEvents();
    /// Records as JSON text: [[name, {parameters}], ...], with the detail as a third element
    /// for errors and payments.
    static std::string FormatEvents(const std::vector<Record>& records);

    /// The file the records go to, and its predecessor.
    static std::filesystem::path LogFile();
    static std::filesystem::path PreviousLogFile();
};

}  // namespace Engine

/*
 * Finds the time by asking one server after another, best score first, until one gives a usable
 * answer. `DoFetch` wakes once per period on the main thread and lets `TryRequest` take the next
 * host, which starts a detached worker running `Request` and a routine, `DoWaitResponse`, that
 * polls for its result. Worker and main thread meet only in a shared `Exchange`. A good answer
 * sets `isFetched`, which ends the loop and makes `now` count from the server's time; any other
 * outcome lowers the host's score and leaves the loop running.
 */
#include "framework/services/NTPService.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/NTPServers.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/device/Clock.h"
#include "platform/net/UdpSocket.h"
#include "platform/scene/Time.h"

namespace Korvo {

ENGINE_COMPONENT(NTPService);

/// One packet exchange, shared by the main thread and its worker. The worker writes only
/// here; once `cancelled` is set nobody reads it any more.
struct NTPService::Exchange {
    // Host, port and time-out are filled in before the worker starts and not changed afterwards,
    // so it reads them without a lock.
    std::string host;
    int port = NTP_PORT;
    int timeoutMilliseconds = 3000;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> received{false};
    std::atomic<bool> failed{false};
    // Written before `received` is stored with release order and read after that flag is loaded
    // with acquire order; this pairing is what lets the bytes cross threads without a lock.
    std::array<std::uint8_t, 48> data{};

    std::mutex socketLock;
    Engine::UdpSocket* socket = nullptr;  // the worker's socket while it is open

    void Cancel() {
        // Set before taking the lock: a worker that has not yet published its socket then sees the
        // flag under the lock and leaves, while one that has published it is interrupted below.
        cancelled = true;
        std::lock_guard lock(socketLock);
        if (socket != nullptr)
            socket->Interrupt();
    }
};

namespace {

using DateTime = NTPService::DateTime;

/// Seconds from 1900-01-01 to 1970-01-01.
constexpr std::int64_t NTP_TO_UNIX = 2208988800;

// Splits text such as "|a:100|b:93" into (a, 100) and (b, 93). Empty pieces are skipped, so the
// leading bar does no harm and empty text gives an empty list. A piece without a colon, or with
// anything but a whole `int` after its first colon, throws; host names must therefore contain
// neither '|' nor ':'.
std::vector<std::pair<std::string, int>> ParseScores(const std::string& text) {
    std::vector<std::pair<std::string, int>> parsed;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('|', start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) {
            std::size_t colon = piece.find(':');
            int score = 0;
            const char* first = colon == std::string::npos ? nullptr : piece.data() + colon + 1;
            const char* last = piece.data() + piece.size();
            auto result = first == nullptr ? std::from_chars_result{nullptr, std::errc::invalid_argument}
                                           : std::from_chars(first, last, score);
            if (first == nullptr || result.ec != std::errc() || result.ptr != last)
                throw std::invalid_argument("malformed time server score: " + piece);
            parsed.emplace_back(piece.substr(0, colon), score);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parsed;
}

// Rounds down to the day rather than towards zero, which matters before 1970: one second before
// the epoch must count as 1969, not 1970.
int UtcYear(DateTime time) {
    auto day = std::chrono::floor<std::chrono::days>(time);
    return static_cast<int>(std::chrono::year_month_day(std::chrono::sys_days(day)).year());
}

// Local time is expressed by shifting the UTC instant by the device's offset, so with an offset of
// 3600 the result is one hour ahead of UTC.
DateTime LocalNow() {
    double seconds =
        Engine::Clock::NowUnixSecondsPrecise() + static_cast<double>(Engine::Clock::LocalOffsetSeconds());
    return TimeUtil::UNIX_EPOCH +
           std::chrono::duration_cast<TimeUtil::DateTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

NTPService::NTPService() = default;

// Does not wait for the worker: the thread is detached and owns its own share of the exchange, so
// cancelling is enough.
NTPService::~NTPService() {
    if (exchange)
        exchange->Cancel();
}

std::array<std::uint8_t, 48> NTPService::MakeRequest() {
    std::array<std::uint8_t, 48> packet{};
    packet[0] = 0x1B;
    return packet;
}

// Reads two big-endian 32-bit words, whole seconds at byte 40 and a binary fraction of a second at
// byte 44. Seconds 2 with fraction 0x80000000 give 2000 + 500 = 2500. Bytes are widened to 64 bits
// before shifting, so neither the shifts nor the multiplications by 1000 can overflow.
std::int64_t NTPService::TransmitMilliseconds(std::span<const std::uint8_t, 48> reply) {
    auto word = [&reply](std::size_t at) {
        return (std::uint64_t{reply[at]} << 24) | (std::uint64_t{reply[at + 1]} << 16) |
               (std::uint64_t{reply[at + 2]} << 8) | std::uint64_t{reply[at + 3]};
    };
    const std::uint64_t seconds = word(40);
    const std::uint64_t fraction = word(44);
    return static_cast<std::int64_t>(seconds * 1000 + (fraction * 1000) / 0x100000000ull);
}

DateTime NTPService::FromNtpMilliseconds(std::int64_t milliseconds) {
    return TimeUtil::UNIX_EPOCH - std::chrono::seconds(NTP_TO_UNIX) + std::chrono::milliseconds(milliseconds);
}

std::optional<int> NTPService::ScoreOf(std::string_view name) const {
    std::lock_guard lock(scoreLock);
    for (auto& [key, score] : scores) {
        if (key == name)
            return score;
    }
    return std::nullopt;
}

// The order matters: the list is sorted by the loaded scores, and hosts without one are then given
// the base score.
void NTPService::Init() {
    LoadScores();
    MakeServerList();
}

void NTPService::LoadScores() {
    // Parsed before the lock is taken and the table touched, so a malformed text throws and leaves
    // the present scores as they were.
    auto parsed = ParseScores(EncryptedPrefs::GetString(NTP_SERVER_SCORE, ""));
    std::lock_guard lock(scoreLock);
    scores = std::move(parsed);
}

void NTPService::SaveScores() {
    std::string text;
    {
        std::lock_guard lock(scoreLock);
        for (auto& [key, score] : scores)
            text += "|" + key + ":" + std::to_string(score);
    }
    EncryptedPrefs::SetString(NTP_SERVER_SCORE, text);
}

// Refills the list with every host of the chosen region, sorted by descending score; equal scores
// keep their settings order. Scores 93, 100, 100 put the second host first, then the third, then
// the first. Each entry copies its score, so later changes do not reorder the list until it is
// rebuilt.
void NTPService::MakeServerList() {
    const NTPServers& settings = NTPServers::instance();
    const auto& hosts = DeviceUtil::IsChina() ? settings.chinaServers : settings.globalServers;
    serverList.clear();
    {
        // The block ends before `SaveScores`, which locks the same non-recursive mutex.
        std::lock_guard lock(scoreLock);
        for (std::size_t i = 0; i < hosts.size(); ++i) {
            auto found = std::find_if(scores.begin(), scores.end(),
                                      [&hosts, i](const auto& entry) { return entry.first == hosts[i]; });
            if (found == scores.end()) {
                scores.emplace_back(hosts[i], BASE_SCORE);
                found = std::prev(scores.end());
            }
            serverList.push_back(NTPServer{hosts[i], found->second, static_cast<int>(i)});
        }
    }
    std::stable_sort(serverList.begin(), serverList.end(),
                     [](const NTPServer& a, const NTPServer& b) { return a.score > b.score; });
    SaveScores();
}

// Changes the table in memory; `SaveScores` must follow for the store to see it. Results are
// clamped, so 9995 + 11 gives 9999, and an unknown host starts from the base score: 100 - 7 = 93.
void NTPService::ChangeScore(const std::string& name, int change) {
    std::lock_guard lock(scoreLock);
    for (auto& [key, score] : scores) {
        if (key == name) {
            score = std::clamp(score + change, -MAX_SCORE, MAX_SCORE);
            return;
        }
    }
    scores.emplace_back(name, std::clamp(BASE_SCORE + change, -MAX_SCORE, MAX_SCORE));
}

void NTPService::Fetch(std::function<void(DateTime)> callback, bool forceFetch) {
    if (isFetched && !forceFetch) {
        if (callback)
            callback(now());
        return;
    }
    // Stops any fetch under way; its callback is replaced below without having been called.
    Clear();
    onFetched = std::move(callback);
    // `DoFetch` loops only while this is false. Until the new answer comes, `now` falls back to
    // the device clock, even if an earlier fetch succeeded.
    isFetched = false;
    fetchRoutine = Engine::Scheduler::Start(DoFetch(), this);
}

DateTime NTPService::now() const {
    if (!isFetched)
        return LocalNow();
    // If the reply was taken at 10.0 s and said 12:00:00, a call at 25.5 s gives 12:00:15.5. The
    // device's clock and offset are not read again here.
    double elapsed = Engine::Time::realtimeSinceStartup() - receivedTime;
    return ntpDateTime +
           std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(elapsed));
}

// Leaves `isFetched` and the last answer alone, so `now` keeps working after a stop.
void NTPService::Clear() {
    if (fetchRoutine)
        fetchRoutine.Stop();
    fetchRoutine = {};
    ClearRequestThread();
}

void NTPService::ClearRequestThread() {
    if (exchange)
        exchange->Cancel();
    exchange.reset();
    if (responseRoutine)
        responseRoutine.Stop();
    responseRoutine = {};
    // The stopped exchange is over: a new one may start.
    requesting = false;
}

Engine::Routine NTPService::DoFetch() {
    Engine::WaitForSecondsRealtime cycle(static_cast<float>(timeout));
    while (!isFetched) {
        // Skips the turn while an exchange is pending or the internet may not be used, and looks
        // again after the next period.
        if (!requesting && DeviceUtil::CanUseInternet())
            TryRequest();
        co_await cycle;
    }
    ClearRequestThread();
    // The callback is moved out and the handle dropped before the call, so the callback may itself
    // call `Fetch` without its new state being overwritten or this routine being stopped from
    // within.
    auto callback = std::move(onFetched);
    onFetched = nullptr;
    fetchRoutine = {};
    if (callback)
        callback(now());
}

void NTPService::TryRequest() {
    ClearRequestThread();
    if (serverList.empty())
        MakeServerList();
    if (serverList.empty())
        return;
    requesting = true;
    currentHost = serverList.front().host;
    // Removed before it is asked, so each host gets one try before the list is rebuilt with the
    // updated scores.
    serverList.erase(serverList.begin());
    // Also stores the penalties that failed exchanges left in memory.
    SaveScores();

    exchange = std::make_shared<Exchange>();
    exchange->host = currentHost;
    exchange->port = port;
    exchange->timeoutMilliseconds = timeout * 1000;
    // `std::thread` copies the shared pointer, and `Request` is static: the worker keeps the
    // exchange alive and never touches the service, which may be gone first.
    std::thread(&NTPService::Request, exchange).detach();
    responseRoutine = Engine::Scheduler::Start(DoWaitResponse(exchange), this);
}

void NTPService::Request(const std::shared_ptr<Exchange>& exchange) {
    std::string error;
    std::unique_ptr<Engine::UdpSocket> socket =
        Engine::UdpSocket::Connect(exchange->host, exchange->port, error);
    if (socket == nullptr) {
        exchange->failed.store(true, std::memory_order_release);
        return;
    }
    {
        // Checking the flag and publishing the socket under one lock leaves no gap in which
        // `Cancel` could miss the socket.
        std::lock_guard lock(exchange->socketLock);
        if (exchange->cancelled)
            return;
        exchange->socket = socket.get();
    }
    std::array<std::uint8_t, 48> buffer = MakeRequest();
    // A reply shorter than the packet is no answer: its time field would be the request's.
    const bool answered =
        socket->Send(buffer) && socket->Receive(buffer, exchange->timeoutMilliseconds) == 48;
    {
        // Withdrawn and destroyed under the lock, so `Cancel` cannot interrupt a socket that no
        // longer exists.
        std::lock_guard lock(exchange->socketLock);
        exchange->socket = nullptr;
        socket.reset();
    }
    if (exchange->cancelled)
        return;
    if (answered) {
        exchange->data = buffer;
        exchange->received.store(true, std::memory_order_release);
    } else {
        exchange->failed.store(true, std::memory_order_release);
    }
}

Engine::Routine NTPService::DoWaitResponse(std::shared_ptr<Exchange> current) {
    while (!current->received.load(std::memory_order_acquire) &&
           !current->failed.load(std::memory_order_acquire))
        co_await Engine::WaitForNextFrame{};
    // The service has moved on to another exchange or none; its scores and flags must not be
    // changed on behalf of this one.
    if (current != exchange)
        co_return;
    if (!current->received.load(std::memory_order_acquire)) {
        ChangeScore(current->host, -DECR_SCORE);
        requesting = false;
        exchange.reset();
        responseRoutine = {};
        co_return;
    }
    receivedTime = Engine::Time::realtimeSinceStartup();
    const DateTime utc = FromNtpMilliseconds(TransmitMilliseconds(current->data));
    ntpDateTime = utc + std::chrono::seconds(Engine::Clock::LocalOffsetSeconds());
    // An empty answer is 1900-01-01 00:00 UTC; judged in UTC, since west of UTC its local
    // date falls in 1899.
    if (UtcYear(utc) == 1900) {
        // `isFetched` stays false, so `now` ignores the time stored above and the loop goes on to
        // the next host.
        ChangeScore(current->host, -DECR_SCORE);
    } else {
        ChangeScore(current->host, INCR_SCORE);
        isFetched = true;
    }
    SaveScores();
    requesting = false;
    exchange.reset();
    responseRoutine = {};
}

}  // namespace Korvo

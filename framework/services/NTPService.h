#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "framework/foundation/TimeUtil.h"
#include "platform/async/Routine.h"

namespace Korvo {

/// A time server and how well it has answered.
struct NTPServer {
    std::string host;
    int score = 0;
    int order = 0;  // its place in the settings list
};

/// The network time client: asks public time servers (SNTP over UDP) for the time and from
/// then on answers `now` from that time plus the real time elapsed since.
///
/// Each host keeps a score in the tagged store ("_NTP_SERVER_SCORE"): a good answer adds 11,
/// a failed or empty one takes 7, within −9999 … 9999, and the best hosts are tried first.
/// `Init` once, then `Fetch`. The packet exchange runs on a worker thread, one per exchange,
/// each with its own state and cancel flag: a stopped exchange's worker may still be waiting
/// in its receive, but it writes nothing anyone reads. Everything else runs on the main
/// thread as routines. The game itself does not start it.
class NTPService : public SingletonMB<NTPService> {
public:
    static constexpr std::string_view NTP_SERVER_SCORE = "_NTP_SERVER_SCORE";
    static constexpr int BASE_SCORE = 100;
    static constexpr int INCR_SCORE = 11;
    static constexpr int DECR_SCORE = 7;
    static constexpr int MAX_SCORE = 9999;
    static constexpr int NTP_PORT = 123;

    using DateTime = TimeUtil::DateTime;

    NTPService();
    ~NTPService() override;

    /// Seconds: the receive time-out and the period of the fetch loop.
    int timeout = 3;
    /// The servers' UDP port; tests answer on another.
    int port = NTP_PORT;
    /// A good answer was received.
    bool isFetched = false;

    /// Loads the scores and makes the server list; once, before `Fetch`.
    void Init();
    /// Calls back at once with `now` when fetched (and not forced); otherwise stops what is
    /// under way and fetches again, calling back (only) after a good answer.
    void Fetch(std::function<void(DateTime)> onFetched, bool forceFetch = false);
    /// The server's time plus the real time since it arrived, in the device's local time;
    /// the device's local clock until a good answer came.
    DateTime now() const;
    /// Stops the fetch loop and the current exchange.
    void Clear();

    bool isRequesting() const { return requesting; }
    const std::string& host() const { return currentHost; }
    /// The hosts still to try, best first.
    const std::vector<NTPServer>& servers() const { return serverList; }
    /// The score of `host`, or none when it has none.
    std::optional<int> ScoreOf(std::string_view host) const;

    /// The 48-byte client request: 0x1B, then zeros.
    static std::array<std::uint8_t, 48> MakeRequest();
    /// The transmit time of a reply in milliseconds since 1900-01-01 00:00:00 UTC.
    static std::int64_t TransmitMilliseconds(std::span<const std::uint8_t, 48> reply);
    /// 1900-01-01 00:00:00 UTC plus `milliseconds`.
    static DateTime FromNtpMilliseconds(std::int64_t milliseconds);

    void OnApplicationQuit() override { Clear(); }
    void OnDestroy() override { Clear(); }
    bool WantsUpdates() const override { return false; }

    struct Exchange;

private:
    void LoadScores();
    void SaveScores();
    void MakeServerList();
    void ClearRequestThread();
    Engine::Routine DoFetch();
    void TryRequest();
    static void Request(const std::shared_ptr<Exchange>& exchange);
    Engine::Routine DoWaitResponse(std::shared_ptr<Exchange> exchange);
    void ChangeScore(const std::string& host, int change);

    mutable std::mutex scoreLock;
    std::vector<std::pair<std::string, int>> scores;  // in the order hosts entered the table
    std::vector<NTPServer> serverList;
    Engine::RoutineHandle fetchRoutine;
    Engine::RoutineHandle responseRoutine;
    std::string currentHost;
    bool requesting = false;
    std::shared_ptr<Exchange> exchange;
    double receivedTime = 0.0;
    DateTime ntpDateTime{};
    std::function<void(DateTime)> onFetched;
};

}  // namespace Korvo

/*
 * Drives the network time service against small UDP servers that run inside the test, so that
 * every kind of answer can be produced on demand. A responder thread answers on a loopback address
 * while the test pumps frames, and the two sides share only a few flags and an atomic request
 * count. The service is a singleton configured through its public fields, so each test sets the
 * server list, and the port where it fetches, before calling Init and only then Fetch. Results are
 * read from the callback, from the per-server scores and from the encrypted store.
 */
#include "framework/services/NTPService.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "NetworkFixture.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/NTPServers.h"
#include "platform/device/Clock.h"
#include "platform/scene/FrameLoop.h"

namespace Korvo {
namespace {

/// A tiny SNTP responder on one loopback address, answering from its own thread.
class SntpResponder {
public:
    // Good sends a full packet with the current time, Empty a full packet whose timestamp is all
    // zero, and Short only 20 bytes. Silent counts the request but sends nothing, which leaves the
    // caller to its timeout.
    enum class Mode { Good, Empty, Short, Silent };

    SntpResponder(const char* address, int port, Mode mode) : mode(mode) {
        descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in end{};
        end.sin_family = AF_INET;
        end.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, address, &end.sin_addr);
        bound = ::bind(descriptor, reinterpret_cast<sockaddr*>(&end), sizeof end) == 0;
        socklen_t length = sizeof end;
        // Reads the address back because port 0 asks the system to pick a free port; the tests
        // need the number that was really assigned.
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&end), &length);
        this->port = ntohs(end.sin_port);
        // Started last, because the thread reads the descriptor and mode as soon as it runs.
        thread = std::thread([this] { Serve(); });
    }
    ~SntpResponder() {
        stop = true;
        // Joined before the descriptor is closed, so the thread never polls a closed or reused
        // one. The 20 ms poll limit in Serve bounds the wait.
        thread.join();
        ::close(descriptor);
    }

    bool bound = false;
    int port = 0;
    std::atomic<int> requests{0};

private:
    void Serve() {
        while (!stop) {
            pollfd ready{descriptor, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0)
                continue;
            std::uint8_t packet[48];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            ssize_t size =
                recvfrom(descriptor, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &length);
            // Anything but a full 48-byte request with the expected first byte is dropped
            // uncounted, so `requests` counts only well-formed requests.
            if (size != 48 || packet[0] != 0x1B)
                continue;
            // Counted before the reply goes out, so a test that has seen the answer also sees the
            // count.
            ++requests;
            std::uint8_t reply[48] = {};
            reply[0] = 0x1C;
            if (mode == Mode::Good) {
                std::uint32_t seconds =
                    static_cast<std::uint32_t>(Engine::Clock::NowUnixSeconds() + 2208988800LL);
                // Writes the seconds in network byte order: i = 0 stores the top byte in
                // reply[40], i = 3 the lowest in reply[43].
                for (int i = 0; i < 4; ++i)
                    reply[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
                reply[44] = 0x80;  // half a second
            }
            if (mode == Mode::Silent)
                continue;
            sendto(descriptor, reply, mode == Mode::Short ? 20 : 48, 0, reinterpret_cast<sockaddr*>(&from),
                   length);
        }
    }

    Mode mode;
    int descriptor = -1;
    std::atomic<bool> stop{false};
    std::thread thread;
};

class NTPServiceTest : public Testing::NetworkFixture {
protected:
    // The base fixture doesn't touch these two clock overrides, so they are cleared here to keep
    // them from reaching the next test.
    void TearDown() override {
        Engine::Clock::SetLocalOffsetOverride(std::nullopt);
        Engine::Clock::SetOverride(std::nullopt);
        NetworkFixture::TearDown();
    }
};

TEST_F(NTPServiceTest, PacketsAndTimes) {
    auto request = NTPService::MakeRequest();
    EXPECT_EQ(request[0], 0x1B);
    EXPECT_TRUE(std::all_of(request.begin() + 1, request.end(), [](std::uint8_t b) { return b == 0; }));

    std::array<std::uint8_t, 48> reply{};
    reply[43] = 10;  // ten seconds
    // The fraction counts in units of 1/2^32 second, so a top byte of 0x80 is one half: 10 s + 500
    // ms = 10500.
    reply[44] = 0x80;
    EXPECT_EQ(NTPService::TransmitMilliseconds(reply), 10500);
    // The largest fraction is just under a second and is cut, not rounded: 999.99 becomes 999,
    // giving 10999 rather than 11000.
    reply[44] = reply[45] = reply[46] = reply[47] = 0xFF;
    EXPECT_EQ(NTPService::TransmitMilliseconds(reply), 10999);
    reply.fill(0xFF);
    EXPECT_EQ(NTPService::TransmitMilliseconds(reply), 4294967295999LL);
    // 2208988800 seconds separate the NTP epoch of 1900 from the Unix epoch of 1970, so this
    // instant must map to timestamp 0.
    EXPECT_EQ(TimeUtil::GetTimeStamp(NTPService::FromNtpMilliseconds(2208988800000LL)), 0);
}

TEST_F(NTPServiceTest, ScoresOrderTheServersAndSurviveInTheStore) {
    EncryptedPrefs::SetString(NTPService::NTP_SERVER_SCORE, "|a:5|b:50|old:3");
    NTPServers::instance().globalServers = {"a", "b", "c"};
    NTPService& service = NTPService::instance();
    service.Init();
    std::vector<std::string> order;
    for (const NTPServer& server : service.servers())
        order.push_back(server.host);
    // The highest score comes first. "c" has no stored score and starts at 100, ahead of 50 and 5.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
    // "old" is no longer in the server list, yet its score stays in the store; the new server is
    // appended at the end.
    EXPECT_EQ(EncryptedPrefs::GetString(NTPService::NTP_SERVER_SCORE), "|a:5|b:50|old:3|c:100");

    EncryptedPrefs::SetString(NTPService::NTP_SERVER_SCORE, "|a:x");
    EXPECT_THROW(service.Init(), std::invalid_argument);
}

TEST_F(NTPServiceTest, FetchesPastEmptyShortAndSilentServers) {
    // West of UTC an empty answer's local date is in 1899; it must still count as empty.
    Engine::Clock::SetLocalOffsetOverride(-5 * 3600);
    SntpResponder empty("127.0.0.2", 0, SntpResponder::Mode::Empty);
    ASSERT_TRUE(empty.bound);
    // The service has one port for all its servers, so the other responders reuse the first one's
    // port on different loopback addresses.
    SntpResponder shortReply("127.0.0.3", empty.port, SntpResponder::Mode::Short);
    SntpResponder silent("127.0.0.4", empty.port, SntpResponder::Mode::Silent);
    SntpResponder good("127.0.0.1", empty.port, SntpResponder::Mode::Good);
    ASSERT_TRUE(shortReply.bound && silent.bound && good.bound);
    NTPServers::instance().globalServers = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.1",
                                            "far.example.com"};

    NTPService& service = NTPService::instance();
    service.port = empty.port;
    // A short timeout lets the silent server be given up well within the 6000 frames allowed
    // below.
    service.timeout = 1;
    service.Init();
    std::vector<NTPService::DateTime> answers;
    service.Fetch([&answers](NTPService::DateTime time) { answers.push_back(time); });
    ASSERT_TRUE(Pump([&] { return !answers.empty(); }, 6000));
    // Further frames give a second, unwanted answer the chance to arrive before the count is
    // checked.
    Settle();

    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(service.isFetched);
    EXPECT_FALSE(service.isRequesting());
    // Each failure costs 7 points (100 to 93) and the success earns 11 (100 to 111). The last host
    // keeps 100 because the search stops at the first good answer.
    EXPECT_EQ(service.ScoreOf("127.0.0.2"), 93);
    EXPECT_EQ(service.ScoreOf("127.0.0.3"), 93);
    EXPECT_EQ(service.ScoreOf("127.0.0.4"), 93);
    EXPECT_EQ(service.ScoreOf("127.0.0.1"), 111);
    EXPECT_EQ(service.ScoreOf("far.example.com"), 100);
    EXPECT_EQ(good.requests, 1);
    // The answer is the server's UTC time (plus half a second) in local time.
    const std::int64_t local = Engine::Clock::NowUnixSeconds() - 5 * 3600;
    const std::int64_t answered = TimeUtil::GetTimeStamp(answers[0]);
    // The margin covers the added half second and the time spent pumping frames.
    EXPECT_LE(std::abs(answered - local), 5);

    // Once fetched, it answers at once, and its time runs with the frames' real time, not
    // with the device's clock.
    service.Fetch([&answers](NTPService::DateTime time) { answers.push_back(time); });
    EXPECT_EQ(answers.size(), 2u);
    const NTPService::DateTime before = service.now();
    Engine::Clock::SetOverride(Engine::Clock::NowUnixSeconds() + 86400);
    EXPECT_LT(service.now() - before, std::chrono::seconds(1));
    // 150 frames of 1/60 s are 2.5 seconds, hence the bounds of 2 and 3 below.
    for (int i = 0; i < 150; ++i)
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_GE(service.now() - before, std::chrono::seconds(2));
    EXPECT_LT(service.now() - before, std::chrono::seconds(3));
    EXPECT_EQ(EncryptedPrefs::GetString(NTPService::NTP_SERVER_SCORE),
              "|127.0.0.2:93|127.0.0.3:93|127.0.0.4:93|127.0.0.1:111|far.example.com:100");
}

TEST_F(NTPServiceTest, StoppingAnExchangeClearsItAndRefusesFarHosts) {
    SntpResponder silent("127.0.0.1", 0, SntpResponder::Mode::Silent);
    ASSERT_TRUE(silent.bound);
    NTPServers::instance().globalServers = {"127.0.0.1"};
    NTPService& service = NTPService::instance();
    service.port = silent.port;
    service.Init();
    bool called = false;
    service.Fetch([&called](NTPService::DateTime) { called = true; });
    // Waits until the request has reached the responder, so that Clear interrupts an exchange that
    // is really under way.
    ASSERT_TRUE(Pump([&] { return silent.requests == 1; }));
    EXPECT_TRUE(service.isRequesting());
    service.Clear();
    EXPECT_FALSE(service.isRequesting());
    Settle();
    EXPECT_FALSE(called);

    // A host beyond loopback is refused before it is resolved, and loses its points.
    NTPServers::instance().globalServers = {"far.example.com"};
    service.Init();
    service.Fetch([&called](NTPService::DateTime) { called = true; });
    ASSERT_TRUE(Pump([&] { return service.ScoreOf("far.example.com") == 93; }));
    EXPECT_FALSE(called);
    // The callback was never answered and refers to the local `called`, so the service is cleared
    // before that variable goes away.
    service.Clear();
}

}  // namespace
}  // namespace Korvo

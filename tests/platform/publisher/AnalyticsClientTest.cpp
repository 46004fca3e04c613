/*
 * Drives the analytics client through its static calls and checks what reaches its log file, its
 * queue of recent events and the program's log. Records made before Start wait in memory; after
 * Start they go to the file, one JSON object per line, and the file is moved aside when it nears
 * its size limit. TakeRecentEvents hands out the same events independently of the file. The
 * fixture gives each test an empty data folder, captures log messages, and resets the world
 * afterwards.
 */
#include "platform/publisher/AnalyticsClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/scene/World.h"
#include "tests/support/TestFolder.h"

namespace Engine {
namespace {

class AnalyticsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = Engine::Test::TestFolder("analytics-client");
        // Cleared here as well as in TearDown, because a run that stopped midway may have left
        // files that would be counted as new records.
        std::filesystem::remove_all(folder);
        DataFolder::SetOverride(folder);
        // The listener captures this, so it must be removed before the fixture's members go away.
        logId = Log::AddListener([this](Log::Level level, std::string_view message, std::string_view) {
            std::lock_guard guard(logLock);
            logged.emplace_back(level, std::string(message));
        });
    }
    void TearDown() override {
        Log::RemoveListener(logId);
        World::Reset();
        DataFolder::SetOverride({});
        std::filesystem::remove_all(folder);
    }

    // A missing file gives an empty list, while a blank or half-written line makes parse throw and
    // so fails the test.
    static std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path folder;
    std::uint64_t logId = 0;
    std::mutex logLock;
    std::vector<std::pair<Log::Level, std::string>> logged;
};

TEST_F(AnalyticsClientTest, CallsBeforeStartWaitForTheFileAndTheKeyIsWrittenNowhere) {
    AnalyticsClient::LogEvent("EARLY", {{"a", "1"}});
    EXPECT_FALSE(std::filesystem::exists(AnalyticsClient::LogFile()));

    AnalyticsClient::SetLogging(true);
    AnalyticsClient::SetLogLevel(AnalyticsClient::LogLevel::Verbose);
    AnalyticsClient::SetUserId("u-7");
    AnalyticsClient::Start("secret-key-123");
    // A second Start must not write the waiting record again: the file still holds two lines at
    // the end.
    AnalyticsClient::Start("other-key");
    AnalyticsClient::LogError("ERROR_CLIENT", "C", "W", {{"cid", "C"}});

    auto lines = Lines(AnalyticsClient::LogFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "EARLY");
    EXPECT_EQ(lines[0]["parameters"], nlohmann::json({{"a", "1"}}));
    EXPECT_EQ(lines[1]["kind"], "error");
    EXPECT_EQ(lines[1]["detail"], nlohmann::json({{"message", "C"}, {"class", "W"}}));
    EXPECT_EQ(lines[1]["user"], "u-7");
    // The number n is given when the call is made or in call order, so the record that waited
    // still comes before the one made after Start.
    EXPECT_LT(lines[0]["n"].get<int>(), lines[1]["n"].get<int>());

    std::ifstream in(AnalyticsClient::LogFile());
    std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(whole.find("secret-key"), std::string::npos);
    ASSERT_FALSE(logged.empty());  // the verbose level shows the start
    for (const auto& [level, message] : logged)
        EXPECT_EQ(message.find("secret-key"), std::string::npos) << message;
}

TEST_F(AnalyticsClientTest, RecentEventsAreTakenOnceAndFormattedForTheDriver) {
    AnalyticsClient::LogEvent("A", {{"k", "v"}});
    AnalyticsClient::LogPayment("p", "p", 1, 0.5, "", "transactionId", {});
    auto first = AnalyticsClient::TakeRecentEvents();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].kind, AnalyticsClient::Kind::Payment);
    EXPECT_EQ(first[1].detail.at("product_id"), "p");
    EXPECT_EQ(first[1].detail.at("quantity"), "1");
    // Comparing parsed JSON ignores spacing and key order. The detail object is a third element
    // that appears when there is detail to show: A has two elements, PAYMENT has three. Numbers
    // arrive as text, so a price of 0.5 is "0.5".
    EXPECT_EQ(nlohmann::json::parse(AnalyticsClient::FormatEvents(first)),
              nlohmann::json::parse(R"([["A",{"k":"v"}],["PAYMENT",{},{"currency":"","price":"0.5",
                  "product_id":"p","product_name":"p","quantity":"1","transaction_id":"transactionId"}]])"));
    EXPECT_TRUE(AnalyticsClient::TakeRecentEvents().empty());

    // Three events more than the queue holds push out the oldest three, E0 to E2, which leaves E3
    // at the front.
    for (std::size_t i = 0; i < AnalyticsClient::kMaxKept + 3; ++i)
        AnalyticsClient::LogEvent("E" + std::to_string(i), {});
    auto kept = AnalyticsClient::TakeRecentEvents();
    ASSERT_EQ(kept.size(), AnalyticsClient::kMaxKept);
    EXPECT_EQ(kept.front().name, "E3");
}

TEST_F(AnalyticsClientTest, FileStaysWithinItsBoundAndKeepsTheNewestRecords) {
    AnalyticsClient::Start("key-key-key");
    std::string big(5000, 'x');
    const int count = 200;  // about a megabyte in all
    for (int i = 0; i < count; ++i)
        AnalyticsClient::LogEvent("BIG", {{"i", std::to_string(i)}, {"pad", big}});
    // The padding alone is as large as the whole file may be, so the record cannot be written in
    // full; it goes in shortened and marked as truncated instead of breaking the limit.
    AnalyticsClient::LogEvent("HUGE", {{"pad", std::string(AnalyticsClient::kMaxFileBytes, 'y')}});

    EXPECT_LE(std::filesystem::file_size(AnalyticsClient::LogFile()), AnalyticsClient::kMaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(AnalyticsClient::PreviousLogFile()), AnalyticsClient::kMaxFileBytes);
    auto lines = Lines(AnalyticsClient::LogFile());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["name"], "HUGE");
    EXPECT_TRUE(lines.back()["truncated"].get<bool>());
    // The line before HUGE must be the last BIG record, i = 199, which shows that making room did
    // not cost the newest records.
    EXPECT_EQ(lines[lines.size() - 2]["parameters"]["i"], std::to_string(count - 1));
}

TEST_F(AnalyticsClientTest, AFailedWriteWarnsOnceAndNeverThrows) {
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(AnalyticsClient::LogFile());  // a folder where the file should be
    AnalyticsClient::SetLogging(true);
    AnalyticsClient::SetLogLevel(AnalyticsClient::LogLevel::Warning);
    AnalyticsClient::Start("key-key-key");
    AnalyticsClient::LogEvent("A", {});
    AnalyticsClient::LogEvent("B", {});
    int warnings = 0;
    // The prefix keeps warnings from other parts of the program out of the count.
    for (const auto& [level, message] : logged)
        warnings += level == Log::Level::Warning && message.starts_with("[AnalyticsClient]");
    EXPECT_EQ(warnings, 1);
    // The queue does not depend on the file, so both events are still there after the failed
    // writes.
    EXPECT_EQ(AnalyticsClient::TakeRecentEvents().size(), 2u);
}

TEST_F(AnalyticsClientTest, ManyRecordsReachTheFilesInOrderAcrossAMoveAside) {
    AnalyticsClient::Start("key-key-key");
    // About one and a half files' worth: the first lines end in the moved file, the rest in
    // the new one, none lost or repeated.
    const std::string pad(900, 'p');
    // A record is counted as about 1000 bytes, 900 of them padding. One and a half times the limit
    // then needs one move aside; a second move would replace the older file and lose its lines.
    const int count = static_cast<int>(AnalyticsClient::kMaxFileBytes * 3 / 2 / 1000);
    for (int i = 0; i < count; ++i)
        AnalyticsClient::LogEvent("E", {{"i", std::to_string(i)}, {"pad", pad}});

    auto lines = Lines(AnalyticsClient::PreviousLogFile());
    ASSERT_FALSE(lines.empty());
    const auto newer = Lines(AnalyticsClient::LogFile());
    ASSERT_FALSE(newer.empty());
    // The moved file holds the older records, so the newer ones are appended to it to restore the
    // order of the calls.
    lines.insert(lines.end(), newer.begin(), newer.end());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(lines[i]["parameters"]["i"], std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(AnalyticsClient::PreviousLogFile()), AnalyticsClient::kMaxFileBytes);
}

TEST_F(AnalyticsClientTest, AWriteThatFailsIsTriedAgainWithTheNextRecord) {
    // The file opens but takes no byte, as on a full disk; then the disk has room again.
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink("/dev/full", AnalyticsClient::LogFile());
    AnalyticsClient::SetLogging(true);
    AnalyticsClient::Start("key-key-key");
    AnalyticsClient::LogEvent("LOST1", {});
    AnalyticsClient::LogEvent("LOST2", {});
    // This deletes the symbolic link and not /dev/full, so the next write can create an ordinary
    // file.
    std::filesystem::remove(AnalyticsClient::LogFile());
    AnalyticsClient::LogEvent("KEPT1", {});
    AnalyticsClient::LogEvent("KEPT2", {});

    const auto lines = Lines(AnalyticsClient::LogFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "KEPT1");
    EXPECT_EQ(lines[1]["name"], "KEPT2");
    int warnings = 0;
    for (const auto& [level, message] : logged)
        warnings += level == Log::Level::Warning && message.find("records dropped") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnalyticsClientTest, CallsFromManyThreadsAreAllRecorded) {
    AnalyticsClient::Start("key-key-key");
    const int threads = 4;
    const int each = 50;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop goes on changing it while the workers run.
        workers.emplace_back([t] {
            for (int i = 0; i < each; ++i)
                AnalyticsClient::LogEvent("T" + std::to_string(t), {{"i", std::to_string(i)}});
        });
    }
    for (auto& worker : workers)
        worker.join();

    // The 4 × 50 = 200 events must fit in the queue, or the oldest would already have been pushed
    // out.
    EXPECT_EQ(AnalyticsClient::TakeRecentEvents().size(), static_cast<std::size_t>(threads * each));
    auto lines = Lines(AnalyticsClient::LogFile());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(threads * each));
    // next[t] is the number expected next from thread t. Lines of different threads may be mixed
    // in any way, but one thread's lines must count up from 0.
    std::vector<int> next(threads, 0);
    for (const auto& line : lines) {
        // Dropping the first letter turns a name such as "T3" into the index 3.
        int t = std::stoi(line["name"].get<std::string>().substr(1));
        EXPECT_EQ(line["parameters"]["i"], std::to_string(next[t]++));  // each thread's order kept
    }
}

}  // namespace
}  // namespace Engine

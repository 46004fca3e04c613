/*
 * Checks that calls on the static AnalyticControl end up as the right records in AnalyticsClient.
 * A test makes a call and then takes the client's recent events, which also empties them, so the
 * next step starts from nothing. The recent events, the started state of the client and the
 * installed back end are shared by the whole process, not owned by a test. The fixture therefore
 * discards old events before a test and resets the world after it.
 */
#include "framework/services/AnalyticControl.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/AnalyticsClientImpl.h"
#include "platform/device/DataFolder.h"
#include "platform/publisher/AnalyticsClient.h"
#include "platform/scene/World.h"
#include "tests/support/TestFolder.h"

namespace Korvo {
namespace {

using Engine::AnalyticsClient;
using Table = AnalyticControl::StringTable;

// Points the data folder at a test directory for the length of one test, so that nothing the
// client stores there outlives the test.
class AnalyticControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = Engine::Test::TestFolder("analytic-control");
        Engine::DataFolder::SetOverride(folder);
        // The result is dropped on purpose: an event left by an earlier test would make the first
        // Only() count two records instead of one.
        AnalyticsClient::TakeRecentEvents();
    }
    void TearDown() override {
        // The world goes first, while the override and the directory still exist, so whatever the
        // reset takes down still finds its data folder. The override is replaced next, before the
        // directory it names is deleted.
        Engine::World::Reset();
        Engine::DataFolder::SetOverride({});
        std::filesystem::remove_all(folder);
    }
    // Takes all pending records and expects exactly one, so it catches a call that reports twice
    // as well as one that reports nothing. An ASSERT cannot be used in a function that returns a
    // value; the blank record returned instead keeps front() from being called on an empty vector.
    static AnalyticsClient::Record Only() {
        auto records = AnalyticsClient::TakeRecentEvents();
        EXPECT_EQ(records.size(), 1u);
        return records.empty() ? AnalyticsClient::Record{} : records.front();
    }
    std::filesystem::path folder;
};

TEST_F(AnalyticControlTest, EachReportBecomesItsEvent) {
    struct Case {
        const char* label;
        // Kept as a function so that building the table sends nothing. The calls run one at a time
        // in the loop below, with the records taken after each.
        std::function<void()> call;
        const char* name;
        Table parameters;
    };
    // The rows fix how arguments become text. An empty platform, extra or place leaves its key
    // out, while numbers are always written: -2 becomes "-2", a price of 1.5 becomes "1.5000" and
    // a score of 12.5 becomes "12.50". Tutorial start and end share both event name and cid and
    // differ only in success, 0 against 1.
    const Case cases[] = {
        {"login",
         [] { AnalyticControl::TrackLogin("u1", "99"); },
         "LOGIN",
         {{"user_id", "u1"}, {"platform", "99"}}},
        {"login without platform",
         [] { AnalyticControl::TrackLogin("u1", ""); },
         "LOGIN",
         {{"user_id", "u1"}}},
        {"view",
         [] { AnalyticControl::TrackView("shop", "x"); },
         "PAGE_VIEW",
         {{"cid", "shop"}, {"extra", "x"}}},
        {"view without extra",
         [] { AnalyticControl::TrackView("shop", ""); },
         "PAGE_VIEW",
         {{"cid", "shop"}}},
        {"promotion click",
         [] { AnalyticControl::TrackPromotionClickDownload("app"); },
         "PROMOTION_CLICK",
         {{"cid", "app"}}},
        {"promotion installed",
         [] { AnalyticControl::TrackPromotionInstalled("app"); },
         "PROMOTION_INSTALLED",
         {{"cid", "app"}}},
        {"social",
         [] { AnalyticControl::TrackSocial("share", -2); },
         "SOCIAL",
         {{"cid", "share"}, {"amount", "-2"}}},
        {"watch", [] { AnalyticControl::TrackWatchAds("revive"); }, "WATCH", {{"cid", "revive"}}},
        {"watch complete",
         [] { AnalyticControl::TrackWatchAdsComplete("revive"); },
         "WATCH_COMPLETE",
         {{"cid", "revive"}}},
        {"buy",
         [] { AnalyticControl::TrackBuy("bomb", 3, "shop"); },
         "BUY",
         {{"cid", "bomb"}, {"where", "shop"}, {"amount", "3"}}},
        {"buy nowhere",
         [] { AnalyticControl::TrackBuy("bomb", 3, ""); },
         "BUY",
         {{"cid", "bomb"}, {"amount", "3"}}},
        {"buy complete",
         [] { AnalyticControl::TrackBuyComplete("bomb", 1, "shop"); },
         "BUY_COMPLETE",
         {{"cid", "bomb"}, {"success", "1"}, {"where", "shop"}, {"amount", "1"}}},
        {"use",
         [] { AnalyticControl::TrackUse("bomb", 1, ""); },
         "USE",
         {{"cid", "bomb"}, {"success", "1"}, {"amount", "1"}}},
        {"purchasing",
         [] { AnalyticControl::TrackPurchasing("noads", 1.5f, "d"); },
         "PURCHASING",
         {{"cid", "noads"}, {"price", "1.5000"}, {"currency", ""}, {"description", "d"}}},
        {"tutorial",
         [] { AnalyticControl::TrackTutorial(2); },
         "TUTORIAL_COMPLETE",
         {{"cid", "TUTO_2"}, {"success", "1"}}},
        {"tutorial start",
         [] { AnalyticControl::TrackTutorialStart(2); },
         "TUTORIAL_COMPLETE",
         {{"cid", "TUTO_SE_2"}, {"success", "0"}}},
        {"tutorial end",
         [] { AnalyticControl::TrackTutorialEnd(2); },
         "TUTORIAL_COMPLETE",
         {{"cid", "TUTO_SE_2"}, {"success", "1"}}},
        {"playing",
         [] { AnalyticControl::TrackPlaying(4); },
         "GAME_PLAYING",
         {{"cid", "PLAYING_4"}, {"success", "1"}}},
        {"playing start",
         [] { AnalyticControl::TrackPlayingStart(4); },
         "GAME_PLAYING",
         {{"cid", "PLAYING_4"}}},
        {"playing end",
         [] { AnalyticControl::TrackPlayingEnd(3, 12.5f, false); },
         "GAME_CLEAR",
         {{"cid", "PLAYING_3"}, {"success", "0"}, {"score", "12.50"}}},
        {"playing end cleared",
         [] { AnalyticControl::TrackPlayingEnd(3, 7.0f, true); },
         "GAME_CLEAR",
         {{"cid", "PLAYING_3"}, {"success", "1"}, {"score", "7.00"}}},
        {"custom", [] { AnalyticControl::TrackCustomEvent("STAGE"); }, "STAGE", {}},
        {"custom with table",
         [] {
             // Naming the type selects the overload for string tables. The overload for object
             // tables sends nothing, as a later test shows.
             AnalyticControl::TrackCustomEvent("STAGE", Table{{"n", "1"}});
         },
         "STAGE",
         {{"n", "1"}}},
    };
    for (const Case& test : cases) {
        // Adds the row's label to any failure below, including one raised inside Only(), which
        // could not tell the rows apart by itself.
        SCOPED_TRACE(test.label);
        test.call();
        auto record = Only();
        EXPECT_EQ(record.kind, AnalyticsClient::Kind::Event);
        EXPECT_EQ(record.name, test.name);
        // The whole table is compared, so an unexpected extra key fails just as an absent one
        // does.
        EXPECT_EQ(record.parameters, test.parameters);
    }
}

// An error carries its code and place twice: as cid and where in the parameters, and as message
// and class in the detail.
TEST_F(AnalyticControlTest, ErrorsCarryCodeAndPlace) {
    AnalyticControl::TrackClientError("C", "W", "");
    auto client = Only();
    EXPECT_EQ(client.kind, AnalyticsClient::Kind::Error);
    EXPECT_EQ(client.name, "ERROR_CLIENT");
    // The outer parentheses are needed because the preprocessor would otherwise split the braced
    // list at its commas into extra macro arguments.
    EXPECT_EQ(client.parameters, (Table{{"cid", "C"}, {"where", "W"}}));
    EXPECT_EQ(client.detail, (Table{{"message", "C"}, {"class", "W"}}));

    AnalyticControl::TrackServerError("500", "login", "down");
    auto server = Only();
    EXPECT_EQ(server.name, "ERROR_SEREVR");
    EXPECT_EQ(server.parameters, (Table{{"cid", "500"}, {"where", "login"}, {"description", "down"}}));

    const std::string trace =
        "Game.Board.Drop (int x) (at Assets/Board.cs:12)\nGame.Board.Update () (at Assets/Board.cs:30)";
    // A custom exception is sent as a client error with a fixed code. Its name and reason are
    // joined into the place, so "NullReference" and "no unit" give "NullReference: no unit".
    AnalyticControl::RecordCustomException("NullReference", "no unit", StackTrace{trace});
    auto exception = Only();
    EXPECT_EQ(exception.name, "ERROR_CLIENT");
    EXPECT_EQ(exception.detail.at("message"), "CUSTOM_EXCEPTION");
    EXPECT_EQ(exception.parameters.at("where"), "NullReference: no unit");
    // The expected text comes from the same parser, so this pins that the rewritten trace is what
    // gets sent, not how the rewriting looks. The ASSERT stops the test if the parser yields
    // nothing, because then there would be no description to compare.
    std::string rewritten = DeviceUtil::ParseStackTraceToString(trace);
    ASSERT_FALSE(rewritten.empty());
    EXPECT_EQ(exception.parameters.at("description"), rewritten);

    // Text that does not parse as a trace leaves the description key out and does not send the raw
    // text.
    AnalyticControl::RecordCustomException("E", "r", "not a trace");
    EXPECT_EQ(Only().parameters.count("description"), 0u);
}

// String tables are changed in the caller's hands: the call overwrites its own keys and keeps the
// others. Here cid goes from "old" to "revive" while slot stays "2", and the event carries both.
TEST_F(AnalyticControlTest, PassedTablesGetTheirKeysInPlaceAndObjectTablesSendNothing) {
    Table watch{{"cid", "old"}, {"slot", "2"}};
    AnalyticControl::TrackWatchAds("revive", watch);
    EXPECT_EQ(watch, (Table{{"cid", "revive"}, {"slot", "2"}}));
    EXPECT_EQ(Only().parameters, watch);

    Table end{{"stage", "9"}};
    AnalyticControl::TrackPlayingEnd(1, 3.0f, true, end);
    EXPECT_EQ(end, (Table{{"stage", "9"}, {"cid", "PLAYING_1"}, {"success", "1"}, {"score", "3.00"}}));
    // Discards the event of the call above, so that the final check for no events speaks only of
    // the object tables.
    AnalyticsClient::TakeRecentEvents();

    AnalyticControl::ObjectTable objects{{"n", Variant(1)}};
    AnalyticControl::TrackWatchAds("v", objects);
    AnalyticControl::TrackWatchAdsComplete("v", objects);
    AnalyticControl::TrackPlayingEnd(1, 1.0f, true, objects);
    AnalyticControl::TrackCustomEvent("X", objects);
    EXPECT_TRUE(AnalyticsClient::TakeRecentEvents().empty());
}

TEST_F(AnalyticControlTest, PurchaseCompleteIsAPaymentOnly) {
    AnalyticControl::TrackPurchaseComplete("noads", 2.0f, "ignored");
    // Only() also proves that no ordinary event accompanies the payment.
    auto payment = Only();
    EXPECT_EQ(payment.kind, AnalyticsClient::Kind::Payment);
    EXPECT_EQ(payment.detail.at("product_name"), "noads");
    EXPECT_EQ(payment.detail.at("product_id"), "noads");
    EXPECT_EQ(payment.detail.at("quantity"), "1");
    // Payment prices are written without trailing zeros, unlike the four decimals of the
    // purchasing event.
    EXPECT_EQ(payment.detail.at("price"), "2");
    EXPECT_EQ(payment.detail.at("transaction_id"), "transactionId");
}

TEST_F(AnalyticControlTest, InitStartsTheClientWithItsSwitches) {
    // The check after Init proves something only if the client was not running before, so no
    // earlier test may leave it started.
    EXPECT_FALSE(AnalyticsClient::IsStarted());
    AnalyticControl::Init({{"API_KEY", "game-key-1"}});
    EXPECT_TRUE(AnalyticsClient::IsStarted());
    auto options = AnalyticsClient::CurrentOptions();
    EXPECT_TRUE(options.crashReporting);
    EXPECT_TRUE(options.logging);
    EXPECT_EQ(options.logLevel, AnalyticsClient::LogLevel::Warning);
    EXPECT_TRUE(options.locationReporting);

    AnalyticControl::SetUserId("uid-9", "nick");
    EXPECT_EQ(AnalyticsClient::UserId(), "uid-9");
}

TEST_F(AnalyticControlTest, AnInstalledBackEndTakesTheCallsUntilReset) {
    // Overriding one overload would hide the others of the same name in the base, so the using
    // declaration brings them back into scope.
    struct Counting : AnalyticsImpl {
        using AnalyticsImpl::TrackCustomEvent;
        void TrackCustomEvent(std::string_view) override { ++*calls; }
        // Points at a local of the test, so the count stays readable after the object has been
        // handed over and replaced. It has no initial value and must be set before the first call
        // arrives.
        int* calls;
    };
    int calls = 0;
    auto counting = std::make_unique<Counting>();
    counting->calls = &calls;
    AnalyticControl::SetImpl(std::move(counting));
    AnalyticControl::TrackCustomEvent("A");
    AnalyticControl::TrackBuy("x", 1, "");  // the base ignores it
    EXPECT_EQ(calls, 1);
    // While another back end is installed, the client itself receives nothing.
    EXPECT_TRUE(AnalyticsClient::TakeRecentEvents().empty());

    AnalyticControl::SetImpl(std::make_unique<EngineImpl>());
    AnalyticControl::TrackCustomEvent("A");
    // The replaced back end must no longer be called, so the count stays at 1.
    EXPECT_EQ(calls, 1);

    Engine::World::Reset();
    // After a reset impl() supplies the default back end again. The cast yields null for any other
    // type, so this checks the type and not merely that something is installed.
    EXPECT_NE(dynamic_cast<AnalyticsClientImpl*>(&AnalyticControl::impl()), nullptr);
}

}  // namespace
}  // namespace Korvo

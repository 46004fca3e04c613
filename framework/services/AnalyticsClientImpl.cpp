/*
 * Turns each analytics report into a table of strings and sends it to the analytics client. The
 * tracking methods build their table with the small helpers above them and pass it to CustomEvent;
 * errors go through SendError and completed purchases through Transaction, which call the client
 * directly. Most tables name their subject under "cid", and optional texts are left out when
 * empty. The class keeps no state between reports in the code here; only the parsing of stack
 * traces is serialised by a lock.
 */
#include "framework/services/AnalyticsClientImpl.h"

#include <mutex>

#include "BuildSettings.h"
#include "framework/foundation/DeviceUtil.h"
#include "framework/foundation/Formatter.h"
#include "platform/publisher/AnalyticsClient.h"

namespace Korvo {
namespace {

using Engine::AnalyticsClient;

// An empty value adds no key at all, so the receiver sees a missing entry rather than an empty
// one.
void PutIfGiven(AnalyticsImpl::StringTable& table, const char* key, std::string_view value) {
    if (!value.empty())
        table[key] = std::string(value);
}

AnalyticsImpl::StringTable Cid(std::string_view cid) {
    return {{"cid", std::string(cid)}};
}

// The code travels twice, as an argument and as "cid" in the table, and so does the place. Only
// the description is optional.
void SendError(std::string_view errorId, std::string_view code, std::string_view where,
               std::string_view desc) {
    AnalyticsImpl::StringTable table = Cid(code);
    table["where"] = std::string(where);
    PutIfGiven(table, "description", desc);
    AnalyticsClient::LogError(errorId, code, where, table);
}

// For item "gem", amount 5, place "shop" and success false, the table is cid=gem, where=shop,
// amount=5. With success true it also holds success=1; false leaves that key out instead of
// writing "0".
AnalyticsImpl::StringTable ItemTable(std::string_view item, int amount, std::string_view where,
                                     bool success) {
    AnalyticsImpl::StringTable table = Cid(item);
    if (success)
        table["success"] = "1";
    PutIfGiven(table, "where", where);
    table["amount"] = std::to_string(amount);
    return table;
}

std::string Numbered(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

}  // namespace

// Crash reporting and logging are configured before the client starts, and location reporting
// after it.
void AnalyticsClientImpl::Init(const StringTable& options) {
    AnalyticsClient::SetCrashReporting(true);
    AnalyticsClient::SetLogging(true);
    AnalyticsClient::SetLogLevel(AnalyticsClient::LogLevel::Warning);
    auto key = options.find("API_KEY");
    // An "API_KEY" that is present but empty counts as not given, so the key from the build
    // settings is used in both cases.
    bool given = key != options.end() && !key->second.empty();
    AnalyticsClient::Start(given ? std::string_view(key->second)
                                 : std::string_view(BuildSettings::analyticsKey));
    AnalyticsClient::SetLocationReporting(true);
}

void AnalyticsClientImpl::TrackClientError(std::string_view code, std::string_view where,
                                           std::string_view desc) {
    SendError(EVENT_ERROR_CLIENT, code, where, desc);
}

void AnalyticsClientImpl::TrackServerError(std::string_view code, std::string_view where,
                                           std::string_view desc) {
    SendError(EVENT_ERROR_SEREVR, code, where, desc);
}

// Reports the exception as a client error whose code is the fixed EVENT_CUSTOM_EXCEPTION. Name and
// reason form the place: "Load" and "no file" give "Load: no file". If the parsed trace is empty,
// the error goes out without a description.
void AnalyticsClientImpl::RecordCustomException(std::string_view name, std::string_view reason,
                                                std::string_view stackTrace) {
    std::string where = std::string(name) + ": " + std::string(reason);
    // Declared outside the block so that the lock is released before the report is sent; sending
    // does not hold up another thread's parsing.
    std::string description;
    {
        // The log hook reports from any thread, and the trace parser keeps a cache of its
        // patterns: one report parses at a time.
        static std::mutex parsing;
        std::lock_guard guard(parsing);
        description = DeviceUtil::ParseStackTraceToString(stackTrace);
    }
    TrackClientError(EVENT_CUSTOM_EXCEPTION, where, description);
}

void AnalyticsClientImpl::RecordCustomException(std::string_view name, std::string_view reason,
                                                const StackTrace& stackTrace) {
    // Only the trace's text is used. The explicit string_view selects the overload above.
    RecordCustomException(name, reason, std::string_view(stackTrace.text));
}

// Only the id is sent on; the name is dropped here.
void AnalyticsClientImpl::SetUserId(std::string_view uid, std::string_view /*name*/) {
    AnalyticsClient::SetUserId(uid);
}

void AnalyticsClientImpl::TrackLogin(std::string_view uid, std::string_view platformType) {
    // A login is keyed by "user_id", not by "cid" as the other events are.
    StringTable table{{"user_id", std::string(uid)}};
    PutIfGiven(table, "platform", platformType);
    CustomEvent(EVENT_LOGIN, table);
}

void AnalyticsClientImpl::TrackView(std::string_view view, std::string_view extra) {
    StringTable table = Cid(view);
    PutIfGiven(table, "extra", extra);
    CustomEvent(EVENT_PAGE_VIEW, table);
}

void AnalyticsClientImpl::TrackPromotionClickDownload(std::string_view appId) {
    CustomEvent(EVENT_PROMOTION_CLICK, Cid(appId));
}

void AnalyticsClientImpl::TrackPromotionInstalled(std::string_view appId) {
    CustomEvent(EVENT_PROMOTION_INSTALLED, Cid(appId));
}

void AnalyticsClientImpl::TrackSocial(std::string_view action, int amount) {
    StringTable table = Cid(action);
    table["amount"] = std::to_string(amount);
    CustomEvent(EVENT_SOCIAL, table);
}

void AnalyticsClientImpl::TrackWatchAds(std::string_view view) {
    // The overload takes a table it can write to, so an empty local one is needed here.
    StringTable table;
    TrackWatchAds(view, table);
}

void AnalyticsClientImpl::TrackWatchAds(std::string_view view, StringTable& parameters) {
    // Writes into the caller's own table and replaces any "cid" already there. The caller still
    // sees the key after the call, which matters if the table is reused.
    parameters["cid"] = std::string(view);
    CustomEvent(EVENT_WATCH, parameters);
}

void AnalyticsClientImpl::TrackWatchAdsComplete(std::string_view view) {
    StringTable table;
    TrackWatchAdsComplete(view, table);
}

void AnalyticsClientImpl::TrackWatchAdsComplete(std::string_view view, StringTable& parameters) {
    // The caller's table gains "cid" here too; only the event name differs from the start of
    // watching.
    parameters["cid"] = std::string(view);
    CustomEvent(EVENT_WATCH_COMPLETE, parameters);
}

void AnalyticsClientImpl::TrackBuy(std::string_view item, int amount, std::string_view where) {
    // A purchase begun carries no "success" key; TrackBuyComplete sends the same table with
    // success=1 under its own event name.
    CustomEvent(EVENT_BUY, ItemTable(item, amount, where, false));
}

void AnalyticsClientImpl::TrackBuyComplete(std::string_view item, int amount, std::string_view where) {
    CustomEvent(EVENT_BUY_COMPLETE, ItemTable(item, amount, where, true));
}

void AnalyticsClientImpl::TrackUse(std::string_view item, int amount, std::string_view where) {
    // Using an item has no separate start event, so it is reported as a success straight away.
    CustomEvent(EVENT_USE, ItemTable(item, amount, where, true));
}

void AnalyticsClientImpl::TrackPurchasing(std::string_view productId, float price, std::string_view desc) {
    StringTable table = Cid(productId);
    table["price"] = Formatter::FormatFloat(price, "0.0000");
    table["currency"] = DeviceUtil::GetCurrencyCode(false);
    PutIfGiven(table, "description", desc);
    CustomEvent(EVENT_PURCHASING, table);
}

// Sent as a payment rather than a custom event, unlike TrackPurchasing. The description is not
// passed on.
void AnalyticsClientImpl::TrackPurchaseComplete(std::string_view productId, float price,
                                                std::string_view /*desc*/) {
    Transaction(productId, price);
}

// The three tutorial reports share one event name and are told apart by their values. For tutorial
// 3, this one sends TUTO_3 with success 1, the start sends TUTO_SE_3 with 0, and the end sends
// TUTO_SE_3 with 1.
void AnalyticsClientImpl::TrackTutorial(int tutorialId) {
    CustomEvent(EVENT_TUTORIAL_COMPLETE, {{"cid", Numbered("TUTO_", tutorialId)}, {"success", "1"}});
}

void AnalyticsClientImpl::TrackTutorialStart(int tutorialId) {
    CustomEvent(EVENT_TUTORIAL_COMPLETE, {{"cid", Numbered("TUTO_SE_", tutorialId)}, {"success", "0"}});
}

void AnalyticsClientImpl::TrackTutorialEnd(int tutorialId) {
    CustomEvent(EVENT_TUTORIAL_COMPLETE, {{"cid", Numbered("TUTO_SE_", tutorialId)}, {"success", "1"}});
}

// Shares event and "cid" with TrackPlayingStart: game 7 gives PLAYING_7 in both. Only this one
// adds success=1; the start has no "success" key.
void AnalyticsClientImpl::TrackPlaying(int gameId) {
    CustomEvent(EVENT_GAME_PLAYING, {{"cid", Numbered("PLAYING_", gameId)}, {"success", "1"}});
}

void AnalyticsClientImpl::TrackPlayingStart(int gameId) {
    CustomEvent(EVENT_GAME_PLAYING, Cid(Numbered("PLAYING_", gameId)));
}

void AnalyticsClientImpl::TrackPlayingEnd(int gameId, float score, bool clear) {
    StringTable table;
    TrackPlayingEnd(gameId, score, clear, table);
}

// Overwrites "cid", "success" and "score" in the caller's table and keeps its other entries. A
// cleared game 7 gives cid=PLAYING_7 and success=1, under a different event from the two playing
// reports.
void AnalyticsClientImpl::TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters) {
    parameters["cid"] = Numbered("PLAYING_", gameId);
    parameters["success"] = clear ? "1" : "0";
    parameters["score"] = Formatter::FormatFloat(score, "0.00");
    CustomEvent(EVENT_GAME_CLEAR, parameters);
}

void AnalyticsClientImpl::TrackCustomEvent(std::string_view eventName) {
    CustomEvent(eventName, {});
}

void AnalyticsClientImpl::TrackCustomEvent(std::string_view eventName, const StringTable& parameters) {
    CustomEvent(eventName, parameters);
}

// Every custom event of this class leaves through here, so a change to the table or the name for
// all of them belongs in this place.
void AnalyticsClientImpl::CustomEvent(std::string_view eventName, const StringTable& parameters) {
    AnalyticsClient::LogEvent(eventName, parameters);
}

// The product id is passed for both of the client's first two arguments. Widening the price keeps
// the float's rounding: 0.99f arrives as about 0.99000001.
void AnalyticsClientImpl::Transaction(std::string_view productId, float price) {
    AnalyticsClient::LogPayment(productId, productId, 1, static_cast<double>(price),
                                DeviceUtil::GetCurrencyCode(false), "transactionId", {});
}

}  // namespace Korvo

/*
 * Plays the cash-reward service locally, on state that is made on first use. `Init` records its
 * input at once, but a call posted through `PublisherDispatch` decides in a later frame whether
 * the service opens, and only then are the configuration items filled from the rules asset. Once
 * open, `ShowCollectWithEvent` answers whether an offer may be shown and what it is worth, without
 * touching the balance; `CollectCash` is the separate step that pays.
 */
#include "platform/publisher/QuarvSdk.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/publisher/CashRewardRules.h"
#include "platform/publisher/PublisherDispatch.h"
#include "platform/publisher/PublisherSettings.h"
#include "platform/publisher/StandInState.h"

namespace Engine {
namespace {

struct State {
    QuarvStatus status = QuarvStatus::NOT_INIT;
    std::optional<InitInfo> info;
    QuarvSdk::LogDelegate log;
    QuarvConfig config;
    QuarvAchievementManager achievements;
    std::optional<std::int64_t> lastPacedOffer;
};

State& TheState() {
    return StandInState<State>::Get();
}

// Null when the asset is missing, so callers check. The warning flag is a function static: it
// appears once per process, even after a world reset.
const CashRewardRules* Rules() {
    const auto* rules = Resources::Load<CashRewardRules>("CashRewardRules");
    if (rules == nullptr) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            Log::Warning("[Quarv] there is no CashRewardRules asset: nothing will be offered");
        }
    }
    return rules;
}

// Calls a copy of the delegate, so a handler that sets another one while it runs replaces only the
// stored one.
void Report(const std::string& name, const QuarvSdk::StringTable& parameters) {
    QuarvSdk::LogDelegate(TheState().log)(name, parameters);
}

// These spellings match the `EnumNames` table of `PickCondition`; the last return serves values
// outside the enumerators.
const char* PickName(PickCondition pick) {
    switch (pick) {
        case PickCondition::ad:
            return "ad";
        case PickCondition::direct:
            return "direct";
        case PickCondition::doubleRule:
            return "doubleRule";
    }
    return "unknown";
}

// `canShow` stays at its default of false, and the value at 0.
CanShowResult Refuse(std::string reason) {
    CanShowResult result;
    result.reason = std::move(reason);
    return result;
}

}  // namespace

// Until an `Init` has opened the service the list is empty, so even index 0 throws.
const QuarvItem& QuarvConfig::GetQuarvItemByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw std::out_of_range("[Quarv] no configuration item " + std::to_string(index));
    return items[static_cast<std::size_t>(index)];
}

// A negative stored entry reads as 0: with -50 stored, collecting 30 gives a balance of 30, not
// -20.
std::int32_t QuarvAchievementManager::GetCash() const {
    return std::max(0, Preferences::GetInt(QuarvSdk::CASH_KEY, 0));
}

void QuarvSdk::SetCollectLogDelegate(LogDelegate log) {
    TheState().log = std::move(log);
}

void QuarvSdk::Init(const InitInfo& info, const OpenHandler& onSuccess, const FailHandler& onFailure) {
    State& state = TheState();
    state.info = info;
    // A repeated `Init` leaves an open service usable until the posted call decides again; from
    // any other status it goes back to `INITING`.
    if (state.status != QuarvStatus::QUARV_OPEN)
        state.status = QuarvStatus::INITING;
    PublisherDispatch::Post([onSuccess, onFailure] {
        State& now = TheState();
        // The setting is read when the posted call runs, so a `Set` made after `Init` in the same
        // frame still counts.
        if (!PublisherSettings::Current().cashServiceOpens) {
            now.status = QuarvStatus::QUARV_CLOSE;
            Report("quarv_open_failed", {});
            onFailure("the cash-reward service is closed");
            return;
        }
        // Without a rules asset the service opens all the same, and the items stay as they were.
        if (const auto* rules = Rules())
            now.config.items = rules->items;
        now.status = QuarvStatus::QUARV_OPEN;
        Report("quarv_open", {{"channel", now.info ? now.info->channel : std::string()}});
        onSuccess(now.config);
    });
}

std::optional<InitInfo> QuarvSdk::StartedWith() {
    return TheState().info;
}

QuarvStatus QuarvSdk::GetQuarvStatus() {
    return TheState().status;
}

QuarvAchievementManager& QuarvSdk::GetAchievementManager() {
    return TheState().achievements;
}

QuarvConfig& QuarvSdk::GetQuarvConfig() {
    return TheState().config;
}

CanShowResult QuarvSdk::ShowCollectWithEvent(std::string_view eventName) {
    State& state = TheState();
    const std::string name(eventName);
    // This refusal reports no log event, unlike the two below.
    if (state.status != QuarvStatus::QUARV_OPEN)
        return Refuse("not open");
    const CashRewardRules* rules = Rules();
    const CashRewardRules::EventRule* rule = rules ? rules->Find(eventName) : nullptr;
    if (rule == nullptr) {
        Report("quarv_offer", {{"event", name}, {"can_show", "0"}, {"reason", "unknown event"}});
        return Refuse("unknown event");
    }
    const std::int64_t now = Clock::NowUnixSeconds();
    // A rule that was found implies `rules` is not null. All paced events share one pace: with
    // `paceSeconds` 60 and the last paced offer at 1000, a paced event is refused at 1059 and
    // allowed at 1060. A refusal does not restart the pace.
    if (rule->paced && state.lastPacedOffer && now - *state.lastPacedOffer < rules->paceSeconds) {
        Report("quarv_offer", {{"event", name}, {"can_show", "0"}, {"reason", "paced"}});
        return Refuse("paced");
    }
    // The goal is 0 while there are no items.
    const std::int32_t goal = state.config.Items().empty() ? 0 : state.config.Items().front().value;
    CanShowResult result;
    result.canShow = true;
    result.pickCondition = rule->pick;
    result.value = CashRewardRules::Value(*rule, GetAchievementManager().GetCash(), goal);
    if (rule->paced)
        state.lastPacedOffer = now;
    Report("quarv_offer", {{"event", name},
                           {"can_show", "1"},
                           {"pick", PickName(result.pickCondition)},
                           {"value", std::to_string(result.value)}});
    return result;
}

void QuarvSdk::CollectCash(std::int32_t cents) {
    if (TheState().status != QuarvStatus::QUARV_OPEN) {
        Log::Warning("[Quarv] CollectCash():: the service is not open; nothing collected");
        return;
    }
    if (cents <= 0) {
        Log::Warning("[Quarv] CollectCash():: refused an amount of " + std::to_string(cents));
        return;
    }
    // Added in 64 bits, since the sum may pass the 32-bit range: 2147483000 + 1000 is stored as
    // 2147483647. Both parts are at least 0, so no lower limit is needed.
    const std::int64_t sum = static_cast<std::int64_t>(GetAchievementManager().GetCash()) + cents;
    const auto balance =
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    Preferences::SetInt(CASH_KEY, balance);
    Report("quarv_collect", {{"cents", std::to_string(cents)}, {"balance", std::to_string(balance)}});
}

}  // namespace Engine

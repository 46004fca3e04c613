#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Relay.h"
#include "framework/foundation/Singleton.h"
#include "framework/services/SafeBool.h"
#include "framework/services/SafeInt.h"
#include "platform/publisher/QuarvTypes.h"
#include "platform/scene/Delegate.h"

namespace Tallyplunk {

class IHalvorenWidget;

/// The game's single bridge to the publisher's cash-reward service. It answers whether the
/// service is usable now, what the balance is (play money in cents, never paid out), what the
/// service offers for a game event and what a claim pays; beside that it keeps the feature's
/// own bookkeeping on the device: the free claims used, the seven-day sign-in, the timed
/// reward, two first-time marks and the widgets waiting for the service to open.
///
/// A behaviour singleton kept across scene loads. It never starts the service: the ad
/// back-end does, and reports the ad facade initialised only once the service has opened;
/// the bridge reads that state through the ad facade. Main thread only.
///
/// Stored values (tagged preferences, written through at every change): "_HALVOREN_FREE_COUNT",
/// "_HALVOREN_VISIT_YYMMDD", "_HALVOREN_VISIT_COUNT", "_HALVOREN_VISIT_CLAIM" (int array),
/// "_HALVOREN_FIRST_PLAY", "_HALVOREN_FIRST_MERGE". The balance is kept by the service alone.
class HalvorenSDK : public Korvo::SingletonMB<HalvorenSDK> {
public:
    using ClaimCallback = Engine::Delegate<void(bool)>;

    /// The nine names that cross to the service; raisers pass the same texts.
    static constexpr std::string_view EVT_FREE = "FreePP";
    static constexpr std::string_view EVT_PASS_LEVEL = "PassLevel";
    static constexpr std::string_view EVT_MERGE2 = "Merge";
    static constexpr std::string_view EVT_MERGE3 = "Combo3";
    static constexpr std::string_view EVT_BIGNUMBER = "BigNumber";
    static constexpr std::string_view EVT_NUMBER4 = "Number4";
    static constexpr std::string_view EVT_DROP6 = "LevelPP";
    static constexpr std::string_view EVT_TIME = "CountTime";
    static constexpr std::string_view EVT_SIGN = "Sign";

    /// Free claims granted on a device before offers follow their own events.
    static constexpr std::int32_t FREE_CLAIMS = 3;
    /// Sign-in days that pay; from the eighth visit day on no new day is counted.
    static constexpr std::int32_t SIGN_DAYS = 7;

    static void Describe(Engine::Fields<HalvorenSDK>& fields);

    HalvorenSDK();
    ~HalvorenSDK() override;

    /// Loads the stored counters and marks, and makes the timed reward due one period from now.
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    // ---- Queries.
    /// The ad facade is initialised, which with the publisher's back-end means the service opened.
    bool isInited() const;
    Engine::QuarvStatus status() const;
    bool isQuarvOpened() const;
    /// Initialised, the internet reachable and the service open. Every screen of the feature
    /// tests this before it talks to the service.
    bool available() const;
    /// The balance in cents: read from the service while `available` (and remembered),
    /// otherwise the last value read (0 before the first read).
    std::int32_t cash();
    /// Balance changes in cents; raised after every claim, also one that paid nothing.
    Korvo::IRelayLink<std::int32_t>& onCashChanged() { return cashChanged.link(); }
    /// The cash-out goal in cents: the service's configuration item 0; 0 before it has opened.
    std::int32_t GetGoal() const;
    /// Cents as play-money text: cents / 100 with two decimals ("12.50"), no currency sign.
    static std::string FormatCash(std::int32_t cents);
    /// The current offer's value when it may be shown, else -1.
    std::int32_t rewardCash() const;

    /// The current offer: the event that raised it, the name sent to the service ("FreePP" or
    /// the raised name) and the service's answer (none before the first offer).
    const std::string& GetEventNameOrigin() const { return eventNameOrigin; }
    const std::string& GetEventName() const { return eventName; }
    const std::optional<Engine::CanShowResult>& GetReward() const { return reward; }
    void SetEventNameOrigin(std::string name) { eventNameOrigin = std::move(name); }
    void SetEventName(std::string name) { eventName = std::move(name); }
    void SetReward(std::optional<Engine::CanShowResult> value) { reward = std::move(value); }

    // ---- The service's state and the waiting widgets.
    /// Runs `OnHalvorenSdkInitialized` at once when the service has opened, otherwise waits
    /// for the ad facade's initialised notice (subscribed once).
    void CheckSdk();
    /// Unsubscribes, remembers the balance, and when the service is open calls `Init` on every
    /// registered widget still alive, in registration order. `success` is not read.
    void OnHalvorenSdkInitialized(bool success);
    /// Registers a widget unless it is registered already.
    void AddWidget(IHalvorenWidget& widget);
    /// Empties the registry; called before every scene change.
    void ClearWidgets();
    std::size_t widgetCount() const { return widgets.size(); }

    // ---- Offers and claims.
    /// Asks the service for an offer for `name`; while free claims remain "FreePP" is asked
    /// for instead, whatever was raised. Replaces the current offer.
    void PrepareReward(std::string_view name);
    /// Pays the current offer by its pick condition and tells `callback` whether something
    /// was paid, then raises `onCashChanged` with the balance. A blocked offer or an unknown
    /// pick condition is logged as an error and pays nothing; a blocked one raises no notice.
    /// A "FreePP" claim counts as a used free claim even when it pays nothing. Without a current
    /// offer nothing is paid and no notice is raised.
    void ClaimReward(bool watchAd, const ClaimCallback& callback);
    bool HasFreeCount() const;
    void IncrFreeCount();

    // ---- Seven-day sign-in.
    /// Counts today (UTC) as a visit day when it is a new one. Returns the new visit day
    /// number (1..7) on the first call of a new day, otherwise minus the visit count; from the
    /// eighth visit day on -8 on a new day. A clock set back counts as the same day.
    std::int32_t CheckVisit();
    /// The unclaimed days among 1..min(7, day), ascending; empty for day <= 0.
    std::vector<std::int32_t> GetRemainVisitRewards(std::int32_t day) const;
    /// Fewer than eight visit days so far, or an unclaimed day is left up to `day`.
    bool HasVisitReward(std::int32_t day) const;
    /// Stores the day as claimed (once).
    void ClaimVisitReward(std::int32_t day);
    /// The sign-in day that the current offer pays for, 0 for none. `PrepareReward` clears it;
    /// the sign-in panel sets it right after asking. A claim that pays stores the day as
    /// claimed in the same frame, so that a kill before the offer panel has closed cannot pay
    /// the day twice.
    void SetVisitDayOfOffer(std::int32_t day) { visitDayOfOffer = day; }
    const std::vector<std::int32_t>& GetVisitClaimed() const { return visitClaimed; }

    // ---- Timed reward (memory only: due one period after the bridge's first use in a run).
    std::int32_t GetTRewardTimeLength() const { return nextTRewardLength; }
    /// Whole seconds until the timed reward is due, never below 0.
    std::int32_t GetTRewardTimeRemain() const;
    void ResetTRewardTime();

    // ---- First-time marks: "is" holds while the stored mark is not set.
    bool IsFirstPlay() const;
    void SetFirstPlay();
    bool IsFirstMerge() const;
    void SetFirstMerge();

private:
    Korvo::Relay<std::int32_t> cashChanged;
    std::vector<Engine::Ref<IHalvorenWidget>> widgets;
    std::int32_t cachedCash = 0;
    Korvo::SafeInt freeCount;
    Korvo::SafeInt visitYYMMDD;
    Korvo::SafeInt visitCount;
    std::vector<std::int32_t> visitClaimed;
    std::int32_t nextTRewardLength = 180;
    std::int32_t nextTRewardTime = 0;
    Korvo::SafeBool firstPlay;
    Korvo::SafeBool firstMerge;
    std::string eventNameOrigin;
    std::string eventName;
    std::optional<Engine::CanShowResult> reward;
    std::int32_t visitDayOfOffer = 0;
    bool subscribed = false;
};

}  // namespace Tallyplunk

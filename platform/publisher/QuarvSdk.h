#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/publisher/QuarvTypes.h"
#include "platform/scene/Delegate.h"

namespace Engine {

/// The service's configuration items.
class QuarvConfig {
public:
    /// The item at `index`; throws std::out_of_range for an index it does not have.
    const QuarvItem& GetQuarvItemByIndex(int index) const;
    const std::vector<QuarvItem>& Items() const { return items; }

private:
    friend class QuarvSdk;
    std::vector<QuarvItem> items;
};

/// The player's balance as the service keeps it.
class QuarvAchievementManager {
public:
    /// The balance in cents, every amount collected before included.
    std::int32_t GetCash() const;
};

/// The publisher's cash-reward service as this build has it: a local stand-in that sends
/// nothing anywhere. Amounts are play money in cents; no real money exists.
///
/// `Init` opens it on the next frame: the status is `QUARV_OPEN` before the success callback
/// runs (or `QUARV_CLOSE` before the failure callback, when `PublisherSettings` says the
/// service does not open). The balance is an entry of the preference store, so it is kept in
/// the same database and committed in the same transaction as the game's own values. Offers
/// follow the `CashRewardRules` asset. Main thread only.
class QuarvSdk {
public:
    using StringTable = std::map<std::string, std::string>;
    using LogDelegate = Delegate<void(const std::string&, const StringTable&)>;
    using OpenHandler = Delegate<void(const QuarvConfig&)>;
    using FailHandler = Delegate<void(const std::string&)>;

    /// The preference entry that holds the balance.
    static constexpr std::string_view CASH_KEY = "_QUARV_CASH";

    /// Receives the service's own log events (open, offers, collections).
    static void SetCollectLogDelegate(LogDelegate log);
    static void Init(const InitInfo& info, const OpenHandler& onSuccess, const FailHandler& onFailure);
    /// What the last `Init` was given; none before.
    static std::optional<InitInfo> StartedWith();

    static QuarvStatus GetQuarvStatus();
    static QuarvAchievementManager& GetAchievementManager();
    static QuarvConfig& GetQuarvConfig();

    /// The offer for an event now. Refused (with the reason) while the service is not open,
    /// for a name the rules do not know, and for a paced event within the pace of the last
    /// paced offer; an offer that may be shown starts that pace when its event is paced.
    static CanShowResult ShowCollectWithEvent(std::string_view eventName);
    /// Adds the amount to the balance at once. Refused, with a warning, while the service is
    /// not open and for an amount of 0 or less; the balance stops at the largest int.
    static void CollectCash(std::int32_t cents);
};

}  // namespace Engine

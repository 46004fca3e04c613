#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/foundation/Singleton.h"

namespace Korvo {

enum class RatePromptType { None = 0, Once = 1, ConditionPassed = 2 };
enum class RatePromptRepeatType { Once = 0, Rated = 1 };
enum class RateCondition { LaunchTime = 0, Count = 1, Time = 2 };

/// One rule of when to ask for a rating.
struct RatePromptRule {
    RateCondition condition = RateCondition::LaunchTime;
    std::int32_t amount = 0;
};

/// The bookkeeping for asking the player to rate the app: the build last seen, the first
/// launch of that build, a check counter, whether and when the player was asked and whether
/// the player rated, all in tagged preferences (ints) that a new build resets. Nothing in
/// this system records an answer, so "_RATE_ASKED" and "_RATE_RATED" stay 0 unless a host
/// sets them. Times are Unix seconds from the device clock. Main thread only.
class RateControl : public SingletonMB<RateControl> {
public:
    static constexpr std::string_view LAST_VERSION = "_RATE_LAST_VERSION";
    static constexpr std::string_view FIRST_LAUNCH_TIME = "_RATE_FIRST_LAUNCH_TIME";
    static constexpr std::string_view CHECK_COUNT = "_RATE_CHECK_COUNT";
    static constexpr std::string_view ASKED = "_RATE_ASKED";
    static constexpr std::string_view LAST_ASKED_TIME = "_RATE_LAST_ASKED_TIME";
    static constexpr std::string_view RATED = "_RATE_RATED";

    /// Records the build. A build other than the stored one, or a first launch time of 0,
    /// starts the bookkeeping afresh: launch time now, counter, asked, asked time and rated 0.
    void Init(std::int32_t version);

    /// Whether to ask now. `None` never asks; `Once` asks until rated (repeat `Rated`) or
    /// until asked (repeat `Once`); `ConditionPassed` asks when every rule passes, and never
    /// once rated (or, with repeat `Once`, once asked). Every rule is evaluated on every
    /// call, for its side effects: a `Count` rule counts the call; with repeat `Rated` a
    /// passing `Count` rule restarts the counter and a passing `Time` rule marks the time,
    /// while all rules before them passed.
    bool ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                      const std::vector<RatePromptRule>& rules);

    /// Opens the store's review page of `appId`, of this application when none or empty.
    /// The store address goes to the device's address opener.
    void ShowPrompt(std::optional<std::string_view> appId = std::nullopt);

    /// Seconds since the first launch and since the last time mark; 0 while the mark is 0.
    std::int32_t timeSinceFirstLaunch() const;
    std::int32_t timeSinceLastAsked() const;
    bool asked() const;
    bool rated() const;

    bool WantsUpdates() const override { return false; }
};

}  // namespace Korvo

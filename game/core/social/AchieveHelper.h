#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tallyplunk {

/// Turns unlocked achievements into the game's rewards. A reward id from 1 to 1000 is a
/// chef, granted as soon as it is unlocked; a reward id above 1000 is the decoration
/// numbered reward id - 1000; 0 or less is no reward and is dropped.
class AchieveHelper {
public:
    /// Where one reward id stands: the achievement that gives it and that achievement's
    /// progress. A reward id without an achievement gives achieveId 0, an empty description,
    /// 0/0 and progress 0.
    struct AchieveStatus {
        std::int32_t rewardId = 0;
        std::int32_t achieveId = 0;
        std::string desc;
        std::int32_t current = 0;
        std::int32_t total = 0;
        float progress = 0.0f;
        std::int32_t pose = -1;
        std::int32_t unit = -1;

        /// "R:{0} , A:{1} , {2}/{3} ({4})" of rewardId, achieveId, current, total, progress.
        std::string ToString() const;
    };

    /// Maps every achievement's reward id to that achievement (a later achievement with the
    /// same reward id replaces an earlier one). Runs once per world, after the achievement
    /// service has been initialised; later calls change nothing.
    static void Init();

    /// The reward ids above 0 of these achievements, in their order; writes the achievement
    /// progress to the store afterwards.
    static std::vector<std::int32_t> GetRewards(const std::vector<std::int32_t>& achieveIds);
    /// The rewards of the achievements unlocked since the service last looked, or none when
    /// there are none. Grants every chef among them before returning the whole list.
    static std::optional<std::vector<std::int32_t>> GetNewUnlocked();
    /// The decoration numbers (reward id - 1000) of every achievement unlocked now.
    static std::vector<std::int32_t> GetUnlockedDecos();
    /// Where a reward id stands (see `AchieveStatus`).
    static AchieveStatus GetAchieveStatus(std::int32_t rewardId);
    /// Decorations make no progress in this edition: always 0.
    static float GetDecoProgress();
    /// Called by the screens after a rewarded video that paid; no achievement counts it.
    static void WatchAd();
};

}  // namespace Tallyplunk

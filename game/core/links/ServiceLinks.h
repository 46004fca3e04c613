#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tallyplunk {

/// What the saved player data needs from parts of the game core that are made elsewhere:
/// the platform leaderboard of the best score, the achievement rewards and the running
/// game's flags. The start-up fills each link before the saved player data is made; a link
/// left empty does nothing (no leaderboard id, nothing unlocked), which is also what a world
/// fresh from its reset has.
struct ServiceLinks {
    // The platform leaderboard id of the best score (`SocialAchieveKeys` LEADER_SCORE).
    std::string leaderScoreId;
    // The reward ids newly unlocked by the game that just ended (`AchieveHelper::GetNewUnlocked`,
    // which also grants the unlocked chefs).
    std::function<std::vector<std::int32_t>()> newUnlockedRewards;
    // Clears the running game's flags: started, about to die, continue count, continued by
    // ad, skip the next interstitial.
    std::function<void()> clearGameFlags;

    /// The links of this world; emptied by the world's reset.
    static ServiceLinks& Get();
};

}  // namespace Tallyplunk

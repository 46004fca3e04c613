#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tallyplunk {

/// The calls from the game core's data and analytics into services that are not linked
/// into it yet (social, the achievement rewards, haptics, the audio layer) and into the
/// running game's flags. The start-up connects each link to its service before the saved player data is
/// made; a link left empty does nothing and answers with the service's "unavailable" value
/// (no progress, nothing unlocked, an empty user), which is also what a world fresh from
/// its reset has.
struct ServiceLinks {
    struct SocialUser {
        std::string userId;
        std::string userName;
        std::string platformType;
    };

    // The audio layer's play switches (`AudioUtil` useSFX and useBGM).
    std::function<void(bool useSFX, bool useBGM)> setAudioSwitches;
    // Haptics (`VibrationControl::enabled`).
    std::function<void(bool enabled)> setVibrationEnabled;
    // The score leaderboard (`SocialControl::SetScore` with LEADER_SCORE, no callback).
    std::function<void(std::int32_t score)> postBestScore;
    // The signed-in user (`SocialControl` userId, userName and type).
    std::function<SocialUser()> socialUser;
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

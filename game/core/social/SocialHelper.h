#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Korvo {
class UINavigationController;
}

namespace Tallyplunk {

/// Opens the platform's leaderboard or achievement view from a screen. The screen's input
/// is blocked until the service answers, and the "social_login" waiting panel stands while a
/// login runs. With no service connected the answer comes at once, as a failure, and only
/// the blocker goes on and off again.
class SocialHelper {
public:
    static void OpenLeaderboard(Korvo::UINavigationController& navigationController);
    static void OpenAchievement(Korvo::UINavigationController& navigationController);
};

/// The platform game service's achievement and leaderboard ids, with the score thresholds the
/// achievements stand for. Only `LEADER_SCORE` is read by the game (the best score is posted
/// to it); the achievement tables belong to the game's entry on the platform.
struct SocialAchieveKeys {
    static constexpr std::array<std::int32_t, 10> ACHIEVE_UNLOCK_SCORES = {5,  8,  10, 15, 20,
                                                                           25, 30, 35, 40, 45};
    static const std::array<std::string_view, 10> ACHIEVE_UNLOCK_KEYS;
    static constexpr std::array<std::int32_t, 10> ACHIEVE_FIND_SCORES = {10,  20,  50,   100,  150,
                                                                         200, 500, 1000, 5000, 10000};
    static const std::array<std::string_view, 10> ACHIEVE_FIND_KEYS;
    static constexpr std::array<std::int32_t, 10> ACHIEVE_SCORE_SCORES = {1000,  2000,  3000,  5000,  10000,
                                                                          15000, 20000, 30000, 50000, 100000};
    static const std::array<std::string_view, 10> ACHIEVE_SCORE_KEYS;
    static const std::string_view LEADER_SCORE;
};

}  // namespace Tallyplunk

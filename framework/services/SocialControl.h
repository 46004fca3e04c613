#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Object.h"

namespace Engine {
class Texture;
}

namespace Korvo {

/// The social game service (login, leaderboards, achievements) as the screens and the saved
/// data reach it. None is connected in this edition: it cannot be used, and every operation
/// that takes a callback calls it at once, inside the call, with false or none.
class SocialControl : public SingletonMB<SocialControl> {
public:
    static constexpr std::string_view SOCIAL_ACCESSED = "_SOCIAL_ACCESSED";
    static constexpr std::string_view SOCIAL_LOGGED_IN = "_SOCIAL_LOGGED_IN";
    static constexpr std::string_view SOCIAL_FIRST_LOGIN = "_SOCIAL_FIRST_LOGIN";

    /// One player on a leaderboard.
    struct UserRank {
        std::string uid;
        std::string name;
        Engine::Ref<Engine::Texture> image;
        std::int32_t rank = 0;
        std::int32_t score = 0;
        bool isFriend = false;
    };
    /// A page of a leaderboard and the player's own entry.
    struct UserRanks {
        std::vector<UserRank> ranks;
        UserRank me;
        std::uint32_t total = 0;
    };
    struct AchievementInfo {
        float progress = 0.0f;
        bool completed = false;
    };
    /// What a platform's game service would hand over for a leaderboard and its scores;
    /// nothing makes them in this edition.
    struct PlatformLeaderboard {
        std::string id;
    };
    struct PlatformScore {
        std::string userId;
        std::int64_t value = 0;
        std::int32_t rank = 0;
    };

    using ResultHandler = Engine::Delegate<void(bool success)>;
    using ProfileHandler = Engine::Delegate<void(const std::optional<UserRank>& profile)>;
    using RanksHandler = Engine::Delegate<void(const std::optional<UserRanks>& ranks)>;
    using ScoresHandler = Engine::Delegate<void(const std::optional<std::vector<PlatformScore>>& scores)>;
    using RankListHandler = Engine::Delegate<void(const std::optional<std::vector<UserRank>>& ranks)>;

    bool canUse() const { return false; }
    bool isFirstAccess() const { return false; }
    bool isLogInSuccessed() const { return false; }
    bool isFirstLogin() const { return false; }
    /// The platform type reported to analytics, "99".
    std::string type() const { return "99"; }
    /// The stored advertising identifier ("" in this edition).
    std::string userId() const;
    /// The nick made from `userId`; "" while the id is shorter than a nick needs.
    std::string userName() const;

    /// Do nothing: no login ever starts.
    void RegistLoginHandle(Engine::Delegate<void()> onStartLogin, ResultHandler onFinishLogin);
    void ClearLoginHandle();

    void Check(ResultHandler callback, bool forceRetry = false);
    void Login(ResultHandler callback, bool ignoreTimeout = false);
    void Logout(ResultHandler callback);
    void SetScore(std::string_view id, std::int64_t score, ResultHandler callback = {});
    void SetAchievement(std::string_view id, float current, ResultHandler callback = {});
    void ShowLeaderboard(ResultHandler callback = {});
    void ShowAchievements(ResultHandler callback = {});
    void LoadProfile(std::string_view uid, ProfileHandler callback);
    void LoadScores(std::string_view id, std::int32_t rankFrom, std::int32_t rankLength,
                    RanksHandler callback);
    void LoadScores(const PlatformLeaderboard& leaderboard, RanksHandler callback);
    void LoadScores(std::string_view id, ScoresHandler callback);
    void LoadScores(std::string_view id, RankListHandler callback);

    bool WantsUpdates() const override { return false; }

    std::string sceneName;
    Engine::Delegate<void()> onStartLogin;
    ResultHandler onFinishLogin;
    bool isInitialized = false;
    bool isLoggedIn = false;
    Engine::TaskHandle checkTimeout;
};

}  // namespace Korvo

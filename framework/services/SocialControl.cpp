#include "framework/services/SocialControl.h"

#include <stdexcept>

#include "framework/foundation/ConvertUtil.h"
#include "framework/foundation/DeviceUtil.h"

namespace Korvo {

ENGINE_COMPONENT(SocialControl);

std::string SocialControl::userId() const {
    return DeviceUtil::GetAdvertisingIdentifier();
}

std::string SocialControl::userName() const {
    try {
        return ConvertUtil::CreateNick(userId());
    } catch (const std::invalid_argument&) {
        return {};
    }
}

// The handlers are taken by value, the shape in which a connected service would keep them
// and that callers name in member pointers; with no service connected they are answered at once.
// NOLINTBEGIN(performance-unnecessary-value-param)
void SocialControl::RegistLoginHandle(Engine::Delegate<void()> /*onStartLogin*/,
                                      ResultHandler /*onFinishLogin*/) {}

void SocialControl::ClearLoginHandle() {}

void SocialControl::Check(ResultHandler callback, bool /*forceRetry*/) {
    callback(false);
}

void SocialControl::Login(ResultHandler callback, bool /*ignoreTimeout*/) {
    callback(false);
}

void SocialControl::Logout(ResultHandler callback) {
    callback(false);
}

void SocialControl::SetScore(std::string_view /*id*/, std::int64_t /*score*/, ResultHandler callback) {
    callback(false);
}

void SocialControl::SetAchievement(std::string_view /*id*/, float /*current*/, ResultHandler callback) {
    callback(false);
}

void SocialControl::ShowLeaderboard(ResultHandler callback) {
    callback(false);
}

void SocialControl::ShowAchievements(ResultHandler callback) {
    callback(false);
}

void SocialControl::LoadProfile(std::string_view /*uid*/, ProfileHandler callback) {
    callback(std::nullopt);
}

void SocialControl::LoadScores(std::string_view /*id*/, std::int32_t /*rankFrom*/,
                               std::int32_t /*rankLength*/, RanksHandler callback) {
    callback(std::nullopt);
}

void SocialControl::LoadScores(const PlatformLeaderboard& /*leaderboard*/, RanksHandler callback) {
    callback(std::nullopt);
}

void SocialControl::LoadScores(std::string_view /*id*/, ScoresHandler callback) {
    callback(std::nullopt);
}

void SocialControl::LoadScores(std::string_view /*id*/, RankListHandler callback) {
    callback(std::nullopt);
}

// NOLINTEND(performance-unnecessary-value-param)

}  // namespace Korvo

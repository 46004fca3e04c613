/*
 * Ties the settings fields to their asset names and works out the two values that need more than a
 * plain read: the revive price and the cross-promotion address. Both are computed anew at each
 * call from the current fields, so nothing has to be refreshed after a change. The sensitivity
 * setters change the loaded instance in memory and save nothing.
 */
#include "game/core/data/GameSettings.h"

#include <algorithm>

#include "framework/foundation/TimeUtil.h"

namespace Tallyplunk {

ENGINE_ASSET(GameSettings);

void GameSettings::Describe(Engine::Fields<GameSettings>& fields) {
    // The strings, not the member names, are the asset's side of each pair, so the members'
    // underscores do not appear in them. A string changed here no longer matches an asset that
    // uses the old one.
    fields.Add("TEST_ALWAYS_SHOW_PROMOTION", &GameSettings::TEST_ALWAYS_SHOW_PROMOTION_)
        .Add("TEST_DISABLE_ADS", &GameSettings::TEST_DISABLE_ADS_)
        .Add("buildNumber", &GameSettings::_buildNumber)
        .Add("useDebugControls", &GameSettings::_useDebugControls)
        .Add("useCrossPromotion", &GameSettings::_useCrossPromotion)
        .Add("crossPromotionDataUri", &GameSettings::_crossPromotionDataUri)
        .Add("useCrossPromotionTest", &GameSettings::_useCrossPromotionTest)
        .Add("crossPromotionDataTestUri", &GameSettings::_crossPromotionDataTestUri)
        .Add("firstBannerDelay", &GameSettings::_firstBannerDelay)
        .Add("interstitialFailureCount", &GameSettings::_interstitialFailureCount)
        .Add("interstitialCount", &GameSettings::_interstitialCount)
        .Add("reviewInitialCount", &GameSettings::_reviewInitialCount)
        .Add("reviewCount", &GameSettings::_reviewCount)
        .Add("reviewIgnoireTime", &GameSettings::_reviewIgnoireTime)
        .Add("priceRevive", &GameSettings::_priceRevive)
        .Add("reviveMax", &GameSettings::_reviveMax)
        .Add("priceStageSkip1", &GameSettings::_priceStageSkip1)
        .Add("priceStageSkip2", &GameSettings::_priceStageSkip2)
        .Add("skippedGoals", &GameSettings::_skippedGoals)
        .Add("initialChefs", &GameSettings::_initialChefs)
        .Add("initialItemBomb", &GameSettings::_initialItemBomb)
        .Add("initialItemLevelUp", &GameSettings::_initialItemLevelUp)
        .Add("shopAdRewardAmount", &GameSettings::_shopAdRewardAmount)
        .Add("initialGoalA", &GameSettings::_initialGoalA)
        .Add("initialGoalB", &GameSettings::_initialGoalB)
        .Add("chefAtlas", &GameSettings::_chefAtlas)
        .Add("guestAtlas", &GameSettings::_guestAtlas)
        .Add("gameAtlas", &GameSettings::_gameAtlas)
        .Add("unitSpriteLimit", &GameSettings::_unitSpriteLimit)
        .Add("swipeSensibilityMin", &GameSettings::_swipeSensibilityMin)
        .Add("swipeSensibilityMid", &GameSettings::_swipeSensibilityMid)
        .Add("swipeSensibilityMax", &GameSettings::_swipeSensibilityMax)
        .Add("dropSensibilityMin", &GameSettings::_dropSensibilityMin)
        .Add("dropSensibilityMid", &GameSettings::_dropSensibilityMid)
        .Add("dropSensibilityMax", &GameSettings::_dropSensibilityMax)
        .Add("guestMax", &GameSettings::_guestMax)
        .Add("TEST_DRAW_COLLISION_GRID", &GameSettings::TEST_DRAW_COLLISION_GRID_)
        .Add("version", &GameSettings::_version)
        .Add("iosTrackId", &GameSettings::_iosTrackId)
        .Add("interstitialScore", &GameSettings::_interstitialScore)
        .Add("timeLimitSceneToTitle", &GameSettings::_timeLimitSceneToTitle)
        .Add("continueMaxCount", &GameSettings::_continueMaxCount)
        .Add("continueMinScore", &GameSettings::_continueMinScore);
}

std::int32_t GameSettings::GetPriceRevive(std::int32_t index) const {
    // The lower bound is applied last, so the index is never negative, even with reviveMax at 0.
    // With the code defaults (maximum 4, prices 100, 200, 500, 1000), index 2 costs 500, index 3
    // costs 1000 and index 9 still costs 1000.
    std::int32_t at = std::max(std::min(_reviveMax - 1, index), 0);
    // Covers a table that is empty or shorter than reviveMax; without it the read below would run
    // past the end.
    if (at >= static_cast<std::int32_t>(_priceRevive.size()))
        return 0;
    return _priceRevive[static_cast<std::size_t>(at)];
}

std::string GameSettings::crossPromotionDataUrl() const {
    std::string url;
    if (_useCrossPromotion)
        url = _useCrossPromotionTest ? _crossPromotionDataTestUri : _crossPromotionDataUri;
    // Leaves before the date is appended, so callers can test for an empty result to see that
    // cross-promotion is off.
    if (url.empty())
        return url;
    // Only the first placeholder is replaced, and an address without one passes unchanged. The 3
    // is the length of "{0}".
    if (std::size_t at = url.find("{0}"); at != std::string::npos)
        url.replace(at, 3, "12");
    return url + "?c=" + Korvo::TimeUtil::GetYYYYMMDD();
}

// The three values are stored as given, with no check that they ascend.
void GameSettings::SetSwipeSensibility(float min, float mid, float max) {
    _swipeSensibilityMin = min;
    _swipeSensibilityMid = mid;
    _swipeSensibilityMax = max;
}

void GameSettings::SetDropSensibility(float min, float mid, float max) {
    _dropSensibilityMin = min;
    _dropSensibilityMid = mid;
    _dropSensibilityMax = max;
}

}  // namespace Tallyplunk

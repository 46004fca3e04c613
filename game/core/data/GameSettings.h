#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/Singleton.h"

namespace Tallyplunk {

/// The game's tuning, an editor-made settings asset read from the resource "GameSettings":
/// developer switches, ad and review pacing, prices, initial grants, goals, atlases and the
/// touch sensitivity ranges. The defaults below are the code's own; the shipped asset may
/// override every field. Fields are read-only through accessors named like them. The one
/// instance is `instance()`: the resource "GameSettings", or the code defaults without one.
class GameSettings : public Korvo::SingletonSO<GameSettings> {
public:
    static void Describe(Engine::Fields<GameSettings>& fields);

    bool TEST_ALWAYS_SHOW_PROMOTION() const { return TEST_ALWAYS_SHOW_PROMOTION_; }
    bool TEST_DISABLE_ADS() const { return TEST_DISABLE_ADS_; }
    std::int32_t buildNumber() const { return _buildNumber; }
    void buildNumber(std::int32_t value) { _buildNumber = value; }
    bool useDebugControls() const { return _useDebugControls; }
    bool useCrossPromotion() const { return _useCrossPromotion; }
    bool useCrossPromotionTest() const { return _useCrossPromotionTest; }
    std::int32_t firstBannerDelay() const { return _firstBannerDelay; }
    std::int32_t interstitialFailureCount() const { return _interstitialFailureCount; }
    std::int32_t interstitialCount() const { return _interstitialCount; }
    std::int32_t reviewInitialCount() const { return _reviewInitialCount; }
    std::int32_t reviewCount() const { return _reviewCount; }
    /// Seconds of quiet after the review prompt opened.
    std::int32_t reviewIgnoireTime() const { return _reviewIgnoireTime; }
    const std::vector<std::int32_t>& priceRevive() const { return _priceRevive; }
    std::int32_t reviveMax() const { return _reviveMax; }
    std::int32_t priceStageSkip1() const { return _priceStageSkip1; }
    std::int32_t priceStageSkip2() const { return _priceStageSkip2; }
    const std::vector<std::int32_t>& skippedGoals() const { return _skippedGoals; }
    const std::vector<std::int32_t>& initialChefs() const { return _initialChefs; }
    std::int32_t initialItemBomb() const { return _initialItemBomb; }
    std::int32_t initialItemLevelUp() const { return _initialItemLevelUp; }
    std::int32_t shopAdRewardAmount() const { return _shopAdRewardAmount; }
    std::int32_t initialGoalA() const { return _initialGoalA; }
    std::int32_t initialGoalB() const { return _initialGoalB; }
    /// Resource folders of the chef, guest and unit sprite atlases.
    const std::string& chefAtlas() const { return _chefAtlas; }
    const std::string& guestAtlas() const { return _guestAtlas; }
    const std::string& gameAtlas() const { return _gameAtlas; }
    std::int32_t unitSpriteLimit() const { return _unitSpriteLimit; }
    float swipeSensibilityMin() const { return _swipeSensibilityMin; }
    float swipeSensibilityMid() const { return _swipeSensibilityMid; }
    float swipeSensibilityMax() const { return _swipeSensibilityMax; }
    float dropSensibilityMin() const { return _dropSensibilityMin; }
    float dropSensibilityMid() const { return _dropSensibilityMid; }
    float dropSensibilityMax() const { return _dropSensibilityMax; }
    std::int32_t guestMax() const { return _guestMax; }
    const std::string& version() const { return _version; }
    void version(std::string value) { _version = std::move(value); }

    /// The revive price after `index` revives of the game: priceRevive[min(reviveMax − 1,
    /// index)]; 0 when the table has no such entry (a shipped table shorter than reviveMax).
    std::int32_t GetPriceRevive(std::int32_t index) const;
    /// The cross-promotion catalogue address: the test address when cross-promotion and its
    /// test are both on, the normal one when only cross-promotion is, else empty. A non-empty
    /// address has its "{0}" replaced by "12" and "?c=" and today's UTC "yyyyMMdd" appended.
    std::string crossPromotionDataUrl() const;

    void SetSwipeSensibility(float min, float mid, float max);
    void SetDropSensibility(float min, float mid, float max);

private:
    bool TEST_ALWAYS_SHOW_PROMOTION_ = false;
    bool TEST_DISABLE_ADS_ = false;
    std::int32_t _buildNumber = 1;
    bool _useDebugControls = false;
    bool _useCrossPromotion = false;
    std::string _crossPromotionDataUri = "https://promo.example.com/common-m{0}.json";
    bool _useCrossPromotionTest = false;
    std::string _crossPromotionDataTestUri = "https://share.example.com/_crosspromotion/common-m{0}.json";
    std::int32_t _firstBannerDelay = 60;
    std::int32_t _interstitialFailureCount = 2;
    std::int32_t _interstitialCount = 2;
    std::int32_t _reviewInitialCount = 1;
    std::int32_t _reviewCount = 3;
    std::int32_t _reviewIgnoireTime = 10800;
    std::vector<std::int32_t> _priceRevive{100, 200, 500, 1000};
    std::int32_t _reviveMax = 4;
    std::int32_t _priceStageSkip1 = 200;
    std::int32_t _priceStageSkip2 = 300;
    std::vector<std::int32_t> _skippedGoals{10, 11, 12};
    std::vector<std::int32_t> _initialChefs{0};
    std::int32_t _initialItemBomb = 0;
    std::int32_t _initialItemLevelUp = 0;
    std::int32_t _shopAdRewardAmount = 150;
    std::int32_t _initialGoalA = 6;
    std::int32_t _initialGoalB = 8;
    std::string _chefAtlas;
    std::string _guestAtlas;
    std::string _gameAtlas;
    std::int32_t _unitSpriteLimit = 60;
    float _swipeSensibilityMin = 0.6f;
    float _swipeSensibilityMid = 0.9f;
    float _swipeSensibilityMax = 1.8f;
    float _dropSensibilityMin = 0.4f;
    float _dropSensibilityMid = 0.8f;
    float _dropSensibilityMax = 1.8f;
    std::int32_t _guestMax = 15;

    // Carried by the asset; nothing in the game reads them.
    bool TEST_DRAW_COLLISION_GRID_ = false;
    std::string _version = "1";
    std::string _iosTrackId;
    std::int32_t _interstitialScore = 10;
    float _timeLimitSceneToTitle = 600.0f;
    std::int32_t _continueMaxCount = 1;
    std::int32_t _continueMinScore = 10;
};

}  // namespace Tallyplunk

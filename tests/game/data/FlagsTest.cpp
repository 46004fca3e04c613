/*
 * Tests the counters and one-time flags that decide when the game may show an interstitial, a
 * cross promotion or a review request. The steps act on the shared GameData instance and then ask
 * its CanShow methods, so a step builds on the state the earlier ones left. Some checks also read
 * the stored key through EncryptedPrefs. CanShowReview with a location is more than a query: a yes
 * there is remembered and changes later answers.
 */
#include "framework/services/EncryptedPrefs.h"
#include "game/core/data/GameData.h"
#include "game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

using Location = AnalyticHelper::ReviewLocations;

class FlagsTest : public Testing::GameTest {};

TEST_F(FlagsTest, InterstitialsWaitAndFailuresResetTheWait) {
    GameData& data = GameData::instance();
    EXPECT_TRUE(data.CanShowInterstitial());  // every start sets the wait to its full count
    // Leaves the count one short of the wait: 1 refuses, and the step to 2 allows.
    data.ResetInterstitial(1);
    EXPECT_FALSE(data.CanShowInterstitial());
    EXPECT_EQ(data.IncrInterstitialCount(), 2);
    EXPECT_TRUE(data.CanShowInterstitial());

    data.IncrInterstitialFailureCount(true, 0);
    EXPECT_EQ(data.GetInterstitialCount(), 2);
    data.IncrInterstitialFailureCount(true, 0);  // the second failure in a row
    EXPECT_EQ(data.GetInterstitialCount(), 0);
    // Passing 5 here instead of 0 would make a second reset visible in the count.
    data.IncrInterstitialFailureCount(true, 5);  // the reset forgot the failures
    EXPECT_EQ(data.GetInterstitialCount(), 0);
}

TEST_F(FlagsTest, CrossPromotionIsOfferedFromTheSecondOpportunity) {
    GameData& data = GameData::instance();
    EXPECT_EQ(data.IncrCrossPromotionCount("common"), 0);
    EXPECT_FALSE(data.CanShowCrossPromotion("common"));
    EXPECT_EQ(data.IncrCrossPromotionCount("common"), 1);
    EXPECT_TRUE(data.CanShowCrossPromotion("common"));
    data.ResetCrossPromotionCount("common");
    EXPECT_FALSE(data.CanShowCrossPromotion("common"));
    // One step is enough after a reset, while a new key needed two, because the first step of a
    // new key only brings it to 0.
    data.IncrCrossPromotionCount("common");
    EXPECT_TRUE(data.CanShowCrossPromotion("common"));
    EXPECT_FALSE(data.CanShowCrossPromotion("other"));
}

TEST_F(FlagsTest, ReviewRules) {
    GameData& data = GameData::instance();
    data.SetUserLevel(4, 10, 0);
    EXPECT_FALSE(data.CanShowReview(Location::levelup));
    data.SetUserLevel(5, 10, 0);
    EXPECT_TRUE(data.CanShowReview(Location::levelup));
    // The yes at level 5 is stored as 5; level 9 is then still refused and level 10 passes.
    EXPECT_EQ(Korvo::EncryptedPrefs::GetInt("_REVIEW_EX_LEVELUP"), 5);
    data.SetUserLevel(9, 10, 0);
    EXPECT_FALSE(data.CanShowReview(Location::levelup));
    data.SetUserLevel(10, 10, 0);
    EXPECT_TRUE(data.CanShowReview(Location::levelup));

    EXPECT_FALSE(data.CanShowReview(Location::ingame));
    data.SetTutorialFlag("first_clear_256");
    EXPECT_TRUE(data.CanShowReview(Location::ingame));
    EXPECT_FALSE(data.CanShowReview(Location::ingame));

    // The count is 1 before the test has raised it, so two steps bring it to 3, the first value
    // that passes.
    EXPECT_EQ(data.GetReviewWaitCount(), 1);
    data.IncrReviewWaitCount();
    EXPECT_FALSE(data.CanShowReview());
    data.IncrReviewWaitCount();
    EXPECT_TRUE(data.CanShowReview());

    data.ResetReviewWaitCount();  // at T: quiet until T + 10800
    for (int i = 0; i < 3; ++i)
        data.IncrReviewWaitCount();
    // Count and level are both high enough by now, so the refusals below come from the quiet time
    // alone.
    data.SetUserLevel(20, 10, 0);
    EXPECT_FALSE(data.CanShowReview());
    EXPECT_FALSE(data.CanShowReview(Location::levelup));
    Engine::Clock::SetOverride(1738281600 + 10800);
    EXPECT_TRUE(data.CanShowReview());

    data.SetConfirmedReview();
    EXPECT_FALSE(data.CanShowReview());
    EXPECT_FALSE(data.CanShowReview(Location::levelup));
}

TEST_F(FlagsTest, OneTimeFlagsAreStoredAsOne) {
    GameData& data = GameData::instance();
    struct Flag {
        bool (GameData::*is)() const;
        void (GameData::*set)();
        const char* key;
    };
    for (Flag flag :
         {Flag{&GameData::IsAgreementShow, &GameData::SetAgreementShow, "_AGREEMENT_SHOW"},
          Flag{&GameData::IsTutorialClear, &GameData::SetTutorialClearFlag, "_TUTORIAL_SHOW"},
          Flag{&GameData::IsStageTutorialClear, &GameData::SetStageTutorialClearFlag, "_STAGE_TUTORIAL_SHOW"},
          Flag{&GameData::IsFirstClear, &GameData::SetFirstClearFlag, "_FIRST_CLEAR"},
          Flag{&GameData::IsSecondStart, &GameData::SetSecondStartFlag, "_SECOND_START"}}) {
        SCOPED_TRACE(flag.key);
        // The extra parentheses are needed, since a call binds tighter than .* does.
        EXPECT_FALSE((data.*flag.is)());
        (data.*flag.set)();
        EXPECT_TRUE((data.*flag.is)());
        EXPECT_EQ(Korvo::EncryptedPrefs::GetInt(flag.key), 1);
    }
    data.SetTutorialFlag("first_merge");
    EXPECT_EQ(Korvo::EncryptedPrefs::GetInt("_TUTORIAL__first_merge"), 1);
    EXPECT_FALSE(data.IsSetTutorialFlag("first_drop"));
}

}  // namespace
}  // namespace Tallyplunk

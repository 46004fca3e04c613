/*
 * Checks how achievement progress turns into unlocked rewards. Small tuning files are written to
 * the resource folder, a counter is raised through AchieveControl, and AchieveHelper is asked what
 * is new, what is unlocked and how far a reward has come. Control and helper are initialised after
 * the files exist, in that order, and the stored text is read back to see when progress is saved.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "framework/services/AchieveControl.h"
#include "framework/services/AchieveStore.h"
#include "framework/services/EncryptedPrefs.h"
#include "game/core/data/GameData.h"
#include "game/core/social/AchieveHelper.h"
#include "game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

// One counter ("visit") drives every achievement: a visit unlocks the chef 3, the decoration
// 2 (reward 1002), one achievement without a reward, and nothing else; reward 5 belongs to two
// achievements, of which the later one counts.
class AchieveHelperTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Write("AchieveItems.json", R"({"type": "AchieveItems", "items": [{"id": 1, "category": "visit"}]})");
        // One visit meets the target of 100, 101 and 102, but leaves 103 at 1 of 8 and 104 at 1 of
        // 4.
        Write("AchieveSettings.json", R"({"type": "AchieveSettings", "items": [
            {"id": 100, "rewardId": 3, "relatedProperties": [{"itemId": 1, "condition": 1, "target": 1}]},
            {"id": 101, "rewardId": 1002, "relatedProperties": [{"itemId": 1, "condition": 1, "target": 1}]},
            {"id": 102, "rewardId": 0, "relatedProperties": [{"itemId": 1, "condition": 1, "target": 1}]},
            {"id": 103, "rewardId": 5, "description": "first", "relatedProperties": [{"itemId": 1, "condition": 1, "target": 8}]},
            {"id": 104, "rewardId": 5, "description": "second", "relatedProperties": [{"itemId": 1, "condition": 1, "target": 4}]}]})");
        Korvo::AchieveControl::instance().Init();
        AchieveHelper::Init();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(emptyRoot / name) << text;
    }
    // The text as saved, meant only for comparing before and after, so the tests do not depend on
    // its format.
    static std::string Stored() {
        return Korvo::EncryptedPrefs::GetString(Korvo::AchieveStore::ACHIEVE_STORE);
    }
};

TEST_F(AchieveHelperTest, NewUnlocksGrantTheirChefsAndReportEveryReward) {
    // Nothing new is reported as no value, not as an empty list, whereas the decorations come back
    // as an empty list.
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), std::nullopt);
    EXPECT_EQ(AchieveHelper::GetUnlockedDecos(), std::vector<std::int32_t>{});

    Korvo::AchieveControl::instance().Incr("visit", "", "", false, 1, false);
    // Achievement 102 unlocks as well, but its reward 0 is left out. Asking also marks the unlocks
    // as reported, so the same question a few lines down finds nothing.
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), (std::vector<std::int32_t>{3, 1002}));
    EXPECT_TRUE(GameData::instance().IsUnlockedChef(3));
    EXPECT_FALSE(GameData::instance().IsUnlockedChef(1002));
    EXPECT_EQ(AchieveHelper::GetUnlockedDecos(), std::vector<std::int32_t>{2});
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), std::nullopt);

    // Nothing new, yet the counters reach the store.
    Korvo::AchieveControl::instance().Incr("visit", "", "", false, 1, false);
    // Taken before the call, because GetNewUnlocked is what writes the counters, even when it has
    // nothing to return.
    const std::string before = Stored();
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), std::nullopt);
    EXPECT_NE(Stored(), before);
    EXPECT_EQ(CountErrors(""), 0);
}

TEST_F(AchieveHelperTest, StatusOfARewardNamesItsLastAchievement) {
    Korvo::AchieveControl::instance().Incr("visit", "", "", false, 1, false);
    Korvo::AchieveControl::instance().Flush();
    const AchieveHelper::AchieveStatus known = AchieveHelper::GetAchieveStatus(5);
    EXPECT_EQ(known.achieveId, 104);
    EXPECT_EQ(known.desc, "second");
    // One visit against the target 4 of achievement 104 gives 1/4, or 0.25; achievement 103 would
    // have given 1/8.
    EXPECT_EQ(known.ToString(), "R:5 , A:104 , 1/4 (0.25)");

    const AchieveHelper::AchieveStatus unknown = AchieveHelper::GetAchieveStatus(77);
    // A reward that no achievement names still gives a usable status: counts of zero, a ratio of 0
    // despite the zero target, and -1 for pose and unit.
    EXPECT_EQ(unknown.ToString(), "R:77 , A:0 , 0/0 (0)");
    EXPECT_EQ(unknown.desc, "");
    EXPECT_EQ(unknown.pose, -1);
    EXPECT_EQ(unknown.unit, -1);
    EXPECT_EQ(AchieveHelper::GetDecoProgress(), 0.0f);
}

}  // namespace
}  // namespace Tallyplunk

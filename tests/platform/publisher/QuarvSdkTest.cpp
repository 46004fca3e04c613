/*
 * Walks the cash service through its states and checks its offers and its balance. Init leaves it
 * opening until a frame runs, and then one of the two handlers is called; before Init and after a
 * failed start it offers nothing. Time comes from an overridden clock, so the tests move it by
 * hand to check the pacing. The balance lives in the preference store and goes and comes back with
 * it.
 */
#include "platform/publisher/QuarvSdk.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/device/Clock.h"
#include "platform/device/DeviceTestSupport.h"
#include "platform/publisher/PublisherSettings.h"
#include "platform/publisher/PublisherTestSupport.h"

namespace Engine {
namespace {

using Testing::RunFrames;

class QuarvSdkTest : public ::testing::Test {
protected:
    Testing::PublisherWorld world;
    std::vector<std::string> calls;

    // The clock stands still at this moment until a test moves it.
    void SetUp() override { Clock::SetOverride(1797552000); }

    // Starts the service and records the status that each callback sees.
    void Open() {
        // The handlers write the status as a number at the moment they run, so "open:2" proves
        // that the status had changed before the callback and not just after it.
        QuarvSdk::Init(
            InitInfo("tallyplunk", "0.1.0", "player", "Organic"),
            QuarvSdk::OpenHandler::Lambda([this](const QuarvConfig&) {
                calls.push_back("open:" + std::to_string(static_cast<int>(QuarvSdk::GetQuarvStatus())));
            }),
            QuarvSdk::FailHandler::Lambda([this](const std::string&) {
                calls.push_back("fail:" + std::to_string(static_cast<int>(QuarvSdk::GetQuarvStatus())));
            }));
    }
};

TEST_F(QuarvSdkTest, StatusBeforeAndAfterOpening) {
    EXPECT_EQ(QuarvSdk::GetQuarvStatus(), QuarvStatus::NOT_INIT);
    EXPECT_FALSE(QuarvSdk::ShowCollectWithEvent("Merge").canShow);
    Open();
    EXPECT_EQ(QuarvSdk::GetQuarvStatus(), QuarvStatus::INITING);
    EXPECT_TRUE(calls.empty());
    RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"open:2"}) << "open before the success callback";
    EXPECT_EQ(QuarvSdk::GetQuarvConfig().GetQuarvItemByIndex(0).value, 10000);
    // An index past the end throws instead of returning some default item.
    EXPECT_THROW(QuarvSdk::GetQuarvConfig().GetQuarvItemByIndex(99), std::out_of_range);
    EXPECT_EQ(QuarvSdk::StartedWith()->channel, "Organic");

    World::Reset();
    Preferences::OpenInMemory();
    calls.clear();
    PublisherSettings closed;
    closed.cashServiceOpens = false;
    PublisherSettings::Set(closed);
    Open();
    RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"fail:3"});
    EXPECT_FALSE(QuarvSdk::ShowCollectWithEvent("Sign").canShow);
}

TEST_F(QuarvSdkTest, AnswersEveryEventWithAllThreePickConditions) {
    Open();
    RunFrames(1);
    const char* events[] = {"FreePP",  "PassLevel", "Merge",     "Combo3", "BigNumber",
                            "Number4", "LevelPP",   "CountTime", "Sign"};
    // A set keeps distinct values, so a size of 3 after nine events means that three different
    // conditions were answered.
    std::set<PickCondition> picks;
    std::int64_t now = 1797552000;
    for (const char* name : events) {
        // Each on its own pace, so that pacing does not hide an answer.
        Clock::SetOverride(now += 1000);
        const CanShowResult offer = QuarvSdk::ShowCollectWithEvent(name);
        EXPECT_TRUE(offer.canShow) << name << ": " << offer.reason;
        EXPECT_GT(offer.value, 0) << name;
        picks.insert(offer.pickCondition);
    }
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_EQ(QuarvSdk::ShowCollectWithEvent("FreePP").pickCondition, PickCondition::direct);
    // An unknown event name is refused with a reason and does not throw.
    const CanShowResult unknown = QuarvSdk::ShowCollectWithEvent("Jackpot");
    EXPECT_FALSE(unknown.canShow);
    EXPECT_FALSE(unknown.reason.empty());
}

TEST_F(QuarvSdkTest, BoardEventsInterruptPlayAtMostOnceInNinetySeconds) {
    Open();
    RunFrames(1);
    const std::int64_t start = 1797552000;
    struct Step {
        std::int64_t at;
        const char* event;
        bool offered;
    };
    // Merge at 0 starts a wait of 90 seconds, which refuses Combo3 at 30 and LevelPP at 89.
    // BigNumber at 90 is let through and starts the next wait, so Merge is refused at 179 and
    // Number4 passes at 180. PassLevel and CountTime pass inside the wait and do not prolong it,
    // and neither do the refused events.
    const Step steps[] = {
        {0, "Merge", true},      {30, "Combo3", false},  {45, "PassLevel", true},
        {60, "CountTime", true}, {89, "LevelPP", false}, {90, "BigNumber", true},
        {120, "Number4", false}, {179, "Merge", false},  {180, "Number4", true},
    };
    for (const auto& step : steps) {
        Clock::SetOverride(start + step.at);
        const CanShowResult offer = QuarvSdk::ShowCollectWithEvent(step.event);
        EXPECT_EQ(offer.canShow, step.offered) << step.event << " at " << step.at << ": " << offer.reason;
    }
}

TEST_F(QuarvSdkTest, BalanceLivesInThePreferenceStoreAcrossCloseAndOpen) {
    Testing::TempFolder folder;
    const std::string path = (folder.path / "preferences.db").string();
    // A store on disk replaces the one in memory, because the balance has to survive Close and
    // Open.
    ASSERT_TRUE(Preferences::Open(path));
    Open();
    RunFrames(1);
    EXPECT_EQ(QuarvSdk::GetAchievementManager().GetCash(), 0);
    const int before = QuarvSdk::ShowCollectWithEvent("Sign").value;
    QuarvSdk::CollectCash(150);
    // Negative and zero amounts change nothing, so the balance stays at 150.
    QuarvSdk::CollectCash(-5);
    QuarvSdk::CollectCash(0);
    Preferences::SetInt("_COIN", 7);
    EXPECT_EQ(QuarvSdk::GetAchievementManager().GetCash(), 150) << "at once, before any commit";
    RunFrames(1);
    Preferences::Close();
    // With the store closed the balance reads 0, which shows that no copy of the 150 is kept
    // outside the store.
    EXPECT_EQ(QuarvSdk::GetAchievementManager().GetCash(), 0);
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_EQ(QuarvSdk::GetAchievementManager().GetCash(), 150);
    EXPECT_EQ(Preferences::GetInt("_COIN"), 7);
    EXPECT_LT(QuarvSdk::ShowCollectWithEvent("Sign").value, before) << "offers shrink towards the goal";

    // 150 + INT_MAX does not fit in an int; the balance stops at INT_MAX and does not wrap to a
    // negative number.
    QuarvSdk::CollectCash(INT_MAX);
    EXPECT_EQ(QuarvSdk::GetAchievementManager().GetCash(), INT_MAX);
    // The store is closed before folder, which holds its file, goes out of scope.
    Preferences::Close();
}

}  // namespace
}  // namespace Engine

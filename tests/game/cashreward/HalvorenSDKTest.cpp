/*
 * Tests the bookkeeping of the cash-reward bridge: visit days and their claims, free offers,
 * payment of a claim, the timed reward, money text and first-time marks. Time is driven by
 * overriding the engine clock, so days and waits pass without running frames. Tests that pay out
 * open the publisher service first, then follow one order: name the event, set or prepare the
 * offer, claim it. Results are read from the claim callback, the service's cash balance and the
 * values stored in EncryptedPrefs.
 */
#include "game/cashreward/HalvorenSDK.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/services/EncryptedPrefs.h"
#include "platform/publisher/QuarvSdk.h"
#include "platform/scene/FrameLoop.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk::Testing {
namespace {

constexpr std::int64_t DAY = 86400;
constexpr std::int64_t START = 1738281600;  // 2025-01-31 00:00:00 UTC

/// The bridge over the shipped service rules, the service opened; the ad facade is left
/// uninitialised, so the bridge's own bookkeeping is what is looked at here.
class HalvorenSDKTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");
    }
    // Init alone is not taken as enough: one frame runs before the status is expected to be open.
    void OpenService() {
        Engine::QuarvSdk::Init(Engine::InitInfo("tallyplunk", "0.1.0", "player", "Organic"), {}, {});
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
        ASSERT_EQ(Engine::QuarvSdk::GetQuarvStatus(), Engine::QuarvStatus::QUARV_OPEN);
    }
    static HalvorenSDK& Bridge() { return HalvorenSDK::instance(); }
    static std::int32_t Balance() { return Engine::QuarvSdk::GetAchievementManager().GetCash(); }
    static void At(std::int64_t seconds) { Engine::Clock::SetOverride(seconds); }
};

// A positive answer means a new visit day that can be rewarded, and its size is the day's number.
// A repeated ask gives the count negated, so day 1 answers 2 and then, with the clock set back,
// -2. Past seven the answer stays negative: day 7 gives -8, the first ask on day 8 gives -8 again
// and the second -9, in line with the stored count of 9.
TEST_F(HalvorenSDKTest, VisitDaysCountDistinctDaysUpToSevenAndIgnoreAClockSetBack) {
    // Each step: the day of the clock (days after the start), the answer of CheckVisit.
    const struct {
        std::int64_t day;
        std::int32_t answer;
    } steps[] = {
        {0, 1},  {0, -1},   // a fresh install counts today; a second ask the same day does not
        {1, 2},  {-3, -2},  // a clock set back counts as the same day
        {1, -2}, {2, 3},   {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, -8},  // the eighth visit day is never positive
        {8, -8}, {8, -9},
    };
    for (const auto& step : steps) {
        // An hour past midnight UTC keeps the steps off the exact day boundary.
        At(START + step.day * DAY + 3600);
        EXPECT_EQ(Bridge().CheckVisit(), step.answer) << "day " << step.day;
    }
    EXPECT_EQ(Korvo::EncryptedPrefs::GetInt("_HALVOREN_VISIT_COUNT", -1), 9);
}

TEST_F(HalvorenSDKTest, MissedDaysStayClaimableAndClaimsAreKept) {
    HalvorenSDK& bridge = Bridge();
    for (std::int64_t day = 0; day < 3; ++day) {
        At(START + day * DAY);
        bridge.CheckVisit();
    }
    EXPECT_EQ(bridge.GetRemainVisitRewards(3), (std::vector<std::int32_t>{1, 2, 3}));
    bridge.ClaimVisitReward(1);
    // The repeated claim must leave a single 1 in the stored list checked below.
    bridge.ClaimVisitReward(1);
    EXPECT_EQ(bridge.GetRemainVisitRewards(3), (std::vector<std::int32_t>{2, 3}));
    // A negative visit answer, as CheckVisit gives for a repeated ask, offers no days.
    EXPECT_EQ(bridge.GetRemainVisitRewards(-3), (std::vector<std::int32_t>{}));
    // The argument sets the range, not the visits made: three days were visited, yet 9 lists the
    // unclaimed days up to the cap of 7.
    EXPECT_EQ(bridge.GetRemainVisitRewards(9), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Korvo::EncryptedPrefs::GetIntArray("_HALVOREN_VISIT_CLAIM"), std::vector<std::int32_t>{1});

    // From the eighth visit day on only unclaimed days keep the sign-in alive.
    for (std::int64_t day = 3; day < 8; ++day) {
        At(START + day * DAY);
        bridge.CheckVisit();
    }
    // Days 2 to 7 are still unclaimed here; once the loop below claims them, the same question
    // answers false.
    EXPECT_TRUE(bridge.HasVisitReward(8));
    for (std::int32_t day = 2; day <= 7; ++day)
        bridge.ClaimVisitReward(day);
    EXPECT_FALSE(bridge.HasVisitReward(8));
}

// While free offers remain, the sent name is FreePP and the raised name survives only as the
// origin. Three claims use them up, so the fourth ask goes out under its own name, PassLevel.
TEST_F(HalvorenSDKTest, TheFirstThreeOffersAreFreeWhateverRaisedThem) {
    OpenService();
    HalvorenSDK& bridge = Bridge();
    const std::vector<std::string> raised = {"Sign", "PassLevel", "CountTime", "PassLevel"};
    std::vector<std::string> sent;
    for (const std::string& name : raised) {
        bridge.PrepareReward(name);
        EXPECT_EQ(bridge.GetEventNameOrigin(), name);
        sent.push_back(bridge.GetEventName());
        // A free offer counts once claimed, whatever it pays.
        if (bridge.GetEventName() == HalvorenSDK::EVT_FREE)
            bridge.ClaimReward(false, {});
        // The free offers share the service's pace; the next ask comes later.
        At(START + 1000 * static_cast<std::int64_t>(sent.size()));
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"FreePP", "FreePP", "FreePP", "PassLevel"}));
    EXPECT_FALSE(bridge.HasFreeCount());
    // The fourth offer is not claimed in the loop, so its cash value can still be read here.
    EXPECT_GT(bridge.rewardCash(), 0);
}

// The rows cross the pick condition with whether the video was watched. With an offer of 40, ad
// pays 40 or nothing, direct pays 40 without a video, and double pays 80 or 40.
TEST_F(HalvorenSDKTest, AClaimPaysByItsPickCondition) {
    OpenService();
    HalvorenSDK& bridge = Bridge();
    // Uses up the free offers beforehand, so the claims below are ordinary ones.
    for (int i = 0; i < HalvorenSDK::FREE_CLAIMS; ++i)
        bridge.IncrFreeCount();
    // A value outside the conditions used in the other rows, to reach the branch that pays nothing
    // and logs the number.
    const auto unknown = static_cast<Engine::PickCondition>(7);
    const struct {
        const char* name;
        bool canShow;
        Engine::PickCondition pick;
        bool watched;
        bool paid;
        std::int32_t credited;
        bool notice;
        const char* logged;
    } cases[] = {
        {"ad, watched", true, Engine::PickCondition::ad, true, true, 40, true, nullptr},
        {"ad, not watched", true, Engine::PickCondition::ad, false, false, 0, true, nullptr},
        {"direct", true, Engine::PickCondition::direct, false, true, 40, true, nullptr},
        {"double, watched", true, Engine::PickCondition::doubleRule, true, true, 80, true, nullptr},
        {"double, not watched", true, Engine::PickCondition::doubleRule, false, true, 40, true, nullptr},
        {"blocked", false, Engine::PickCondition::direct, true, false, 0, false, "block by paced"},
        {"unknown", true, unknown, true, false, 0, true, "unknow pickCondition (7)"},
    };
    std::int32_t notices = 0;
    // Counts cash notices. They are expected even when a claim credits 0, and are missing only in
    // the blocked row.
    bridge.onCashChanged().AddListener(
        Engine::Delegate<void(std::int32_t)>::Lambda([&](std::int32_t) { ++notices; }));
    for (const auto& c : cases) {
        Engine::CanShowResult offer;
        offer.canShow = c.canShow;
        // The reason ends up in the log text: "paced" becomes "block by paced".
        offer.reason = c.canShow ? "" : "paced";
        offer.pickCondition = c.pick;
        offer.value = 40;
        bridge.SetEventName("Combo3");
        // Setting the offer by hand bypasses PrepareReward, so value and condition come from the
        // row and not from the service's rules.
        bridge.SetReward(offer);
        const std::int32_t before = Balance();
        const std::int32_t noticesBefore = notices;
        // Logged errors add up over the test, so the row compares with the count taken just before
        // its claim.
        const int loggedBefore = c.logged ? CountErrors(c.logged) : 0;
        // Starts empty, so a callback that never runs differs from one that reports false.
        std::optional<bool> result;
        bridge.ClaimReward(c.watched, HalvorenSDK::ClaimCallback::Lambda([&](bool paid) { result = paid; }));
        EXPECT_EQ(result, c.paid) << c.name;
        EXPECT_EQ(Balance() - before, c.credited) << c.name;
        EXPECT_EQ(notices - noticesBefore, c.notice ? 1 : 0) << c.name;
        if (c.logged) {
            EXPECT_EQ(CountErrors(c.logged), loggedBefore + 1) << c.name;
        }
    }
}

// The ad condition without a watched video pays nothing, yet the free count must go up; otherwise
// an unwatched offer could be repeated without end.
TEST_F(HalvorenSDKTest, AFreeClaimCountsEvenWhenItPaysNothing) {
    OpenService();
    HalvorenSDK& bridge = Bridge();
    Engine::CanShowResult offer;
    offer.canShow = true;
    offer.pickCondition = Engine::PickCondition::ad;
    offer.value = 50;
    bridge.SetEventName("FreePP");
    bridge.SetReward(offer);
    // Starts as true, so the false expected below can only come from the callback.
    bool paid = true;
    bridge.ClaimReward(false, HalvorenSDK::ClaimCallback::Lambda([&](bool result) { paid = result; }));
    EXPECT_FALSE(paid);
    EXPECT_EQ(Korvo::EncryptedPrefs::GetInt("_HALVOREN_FREE_COUNT", -1), 1);
}

TEST_F(HalvorenSDKTest, ASignInDayIsStoredInTheFrameItIsPaid) {
    OpenService();
    HalvorenSDK& bridge = Bridge();
    bridge.CheckVisit();
    // The unwatched round goes first because it must leave day 1 unclaimed for the watched round
    // to claim.
    for (const bool watched : {false, true}) {
        bridge.PrepareReward("Sign");
        // The sign-in panel names the day of the offer right after asking for it.
        bridge.SetVisitDayOfOffer(1);
        // Takes a copy of the prepared offer and changes its condition to ad, which makes payment
        // depend on watched alone.
        Engine::CanShowResult offer = *bridge.GetReward();
        offer.pickCondition = Engine::PickCondition::ad;
        bridge.SetReward(offer);
        bool storedWhenPaid = false;
        // The stored list is read inside the callback, since a check after ClaimReward returns
        // could not tell whether the day was saved by the time the player is told of the payment.
        bridge.ClaimReward(watched, HalvorenSDK::ClaimCallback::Lambda([&](bool) {
                               storedWhenPaid =
                                   !Korvo::EncryptedPrefs::GetIntArray("_HALVOREN_VISIT_CLAIM").empty();
                           }));
        EXPECT_EQ(storedWhenPaid, watched);
        EXPECT_EQ(bridge.GetRemainVisitRewards(1).empty(), watched);
        At(START + 1000);
    }
}

TEST_F(HalvorenSDKTest, TheTimedRewardIsDueAPeriodAfterTheBridgeIsFirstUsed) {
    // The clock has to be set before the bridge is first fetched, because that moment starts the
    // period. With 180 seconds from 500, the reward is due at 680: 600 leaves 80, and 2000 stays
    // at 0 instead of going negative.
    At(START + 500);
    HalvorenSDK& bridge = Bridge();
    const struct {
        std::int64_t at;
        std::int32_t remain;
    } steps[] = {{500, 180}, {600, 80}, {680, 0}, {2000, 0}};
    for (const auto& step : steps) {
        At(START + step.at);
        EXPECT_EQ(bridge.GetTRewardTimeRemain(), step.remain) << step.at;
    }
    bridge.ResetTRewardTime();
    // A reset starts a whole new period from the current clock, although the old one ran out long
    // before.
    EXPECT_EQ(bridge.GetTRewardTimeRemain(), bridge.GetTRewardTimeLength());
}

TEST_F(HalvorenSDKTest, MoneyTextIsCentsWithTwoDecimals) {
    const struct {
        std::int32_t cents;
        const char* text;
    } cases[] = {{0, "0.00"}, {5, "0.05"}, {1250, "12.50"}, {3000, "30.00"}, {123456, "1234.56"}};
    for (const auto& c : cases)
        EXPECT_EQ(HalvorenSDK::FormatCash(c.cents), c.text) << c.cents;
}

TEST_F(HalvorenSDKTest, FirstTimeMarksHoldUntilSetAndAreStored) {
    HalvorenSDK& bridge = Bridge();
    EXPECT_TRUE(bridge.IsFirstPlay());
    EXPECT_TRUE(bridge.IsFirstMerge());
    bridge.SetFirstPlay();
    EXPECT_FALSE(bridge.IsFirstPlay());
    // The two marks are independent; setting the play mark leaves the merge mark untouched.
    EXPECT_TRUE(bridge.IsFirstMerge());
    EXPECT_EQ(Korvo::EncryptedPrefs::GetInt("_HALVOREN_FIRST_PLAY", 0), 1);
}

}  // namespace
}  // namespace Tallyplunk::Testing

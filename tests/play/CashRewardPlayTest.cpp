#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/cashreward/HalvorenSDK.h"
#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/units/UnitBase.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestFolder.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace {

using Json = nlohmann::ordered_json;
using Tallyplunk::HalvorenSDK;
using Tallyplunk::PanelGame;
using Tallyplunk::UnitBase;

constexpr std::int64_t DAY = 86400;
constexpr std::int64_t NOON = 1738324800;  // 2025-01-31 12:00:00 UTC
// The stand-in service paces its board offers and its free offers; this many frames let a
// pace go by.
constexpr int PACE_FRAMES = 5500;

// Saved boards one drop away from each of the board's own events. The falling block is the
// record's current unit, dropped in `column`; "bottom" is row 7.
struct BoardEvent {
    const char* event;
    const char* record;
    int column;
    const char* pressAfterDrop;  // the stage-clear screen stands between a clear and its offer
    const char* pref;            // a stored value the board needs, or none
};
const BoardEvent BOARD_EVENTS[] = {
    // a 1 onto a 1 onto a 2: two merges
    {"Merge", "style?|1|6|0|1|0|0;1:2:0|0;2:0:7,0;1:0:6||0:3|3|0", 0, nullptr, nullptr},
    // a 1 onto 1, 2, 3: three merges in a chain
    {"Combo3", "style?|1|6|0|1|0|0;1:2:0|0;3:0:7,0;2:0:6,0;1:0:5||0:3|3|0", 0, nullptr, nullptr},
    // a 1 between two 1s and onto a third: four blocks in one merge
    {"Number4", "style?|1|6|0|1|0|0;1:2:0|0;3:0:7,0;1:0:6,0;1:1:7,0;5:2:7,0;1:2:6||0:3|3|0", 1, nullptr,
     nullptr},
    // two 7s make an 8 on a stage whose goal is 10 (the goal follows the last goal served)
    {"BigNumber", "style?|3|10|0|1|0|0;7:2:0|0;7:0:7||0:3|3|0", 0, nullptr, "pref _LAST_CLEARED_GOAL int 9"},
    // a block lands on a level-up-top
    {"LevelPP", "style?|1|6|0|1|0|0;1:2:0|-15;1:0:7||0:3|3|0", 0, nullptr, nullptr},
    // two 5s serve the goal of 64
    {"PassLevel", "style?|1|6|0|1|0|0;5:2:0|0;5:0:7||0:3|3|0", 0, "btnClose", nullptr},
};

/// Whole runs of the game with the cash-reward service, in one data folder that survives
/// restarts, so that a run can be stopped and a later one started on another day.
class CashRewardPlay : public ::testing::Test {
protected:
    void SetUp() override {
        folder = Engine::Test::TestFolder("tallyplunk-cash");
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    /// Starts a run at `now`, gives it its preferences and lets it reach the title.
    void Start(std::int64_t now, const std::vector<std::string>& before = {},
               const std::string& ads = "complete", const std::string& publisher = "open",
               bool offline = false) {
        session.reset();
        Tools::DriverOptions options;
        options.dataFolder = folder.string();
        options.now = now;
        options.ads = ads;
        options.publisher = publisher;
        options.offline = offline;
        session = std::make_unique<Tools::DriverSession>(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
        ASSERT_TRUE(session->Started());
        for (const std::string& line : before)
            Run(line);
        Run("settle");
    }
    Json Run(const std::string& line) {
        Json answer = session->Execute(line);
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer.dump();
        return answer;
    }
    Json State() {
        Json state = Run("state");
        EXPECT_EQ(state["errors"], Json::array()) << state.dump();
        return state;
    }
    static bool Has(const Json& list, const std::string& value) {
        return std::find(list.begin(), list.end(), Json(value)) != list.end();
    }
    /// Whether a label shows a countdown of the timed reward ("02:57").
    static bool HasCountdown(const Json& texts) {
        return std::any_of(texts.begin(), texts.end(), [](const Json& text) {
            return std::regex_match(text.get<std::string>(), std::regex("0[0-3]:[0-5][0-9]"));
        });
    }
    /// Buttons named `name`, `name#2`, ... that a tap would reach now.
    static int Count(const Json& buttons, const std::string& name) {
        return static_cast<int>(std::count_if(buttons.begin(), buttons.end(), [&](const Json& button) {
            const std::string text = button.get<std::string>();
            return text == name || text.starts_with(name + "#");
        }));
    }
    /// Runs frames ten at a time until only the root panel is left; the panel ids seen meanwhile.
    std::set<std::string> UntilRootOnly() {
        std::set<std::string> seen;
        for (int i = 0; i < 300; ++i) {
            Json state = Run("state");
            for (const Json& id : state["panels"])
                seen.insert(id.get<std::string>());
            if (state["panels"].size() == 1)
                break;
            Run("step 10");
        }
        return seen;
    }
    /// Claims the first claimable sign-in day on the open sign-in panel; the amount paid.
    std::int32_t ClaimFirstDay() {
        Run("step " + std::to_string(PACE_FRAMES));
        const std::int32_t before = State()["cash"].get<std::int32_t>();
        Run("press btnOpen");
        Run("settle");
        const std::int32_t offered = HalvorenSDK::instance().rewardCash();
        EXPECT_GT(offered, 0);
        Json offer = State();
        EXPECT_EQ(offer["panels"].back(), "halvoren_reward");
        Run(Has(offer["buttons"], "btnClaimFree") ? "press btnClaimFree" : "press btnClaim");
        UntilSignOnTop();
        EXPECT_EQ(State()["cash"].get<std::int32_t>(), before + offered);
        return offered;
    }
    /// Runs frames ten at a time until `id` is the top panel, then until it takes a tap;
    /// whether it came.
    bool UntilOnTop(const std::string& id) {
        for (int i = 0; i < 300; ++i) {
            if (Run("state")["panels"].back() == id) {
                Run("settle");
                return true;
            }
            Run("step 10");
        }
        return false;
    }
    /// From the title into the board: the daily sign-in that may open over the title first is
    /// closed.
    Json Play() {
        if (Run("state")["panels"].back() == "halvoren_sign") {
            Run("press btnClose");
            Run("settle");
        }
        Run("press btnPlay");
        Run("settle");
        return State();
    }
    /// Drops the falling block of the board and waits for the cash offer: the event that
    /// raised it, empty when no offer panel came.
    std::string DropAndAwaitOffer(const BoardEvent& c) {
        Run("column " + std::to_string(c.column));
        if (c.pressAfterDrop != nullptr) {
            Run("settle");
            Run(std::string("press ") + c.pressAfterDrop);
        }
        return UntilOnTop("halvoren_reward") ? HalvorenSDK::instance().GetEventNameOrigin() : std::string();
    }
    void UntilSignOnTop() {
        for (int i = 0; i < 300 && Run("state")["panels"].back() != "halvoren_sign"; ++i)
            Run("step 10");
        Run("settle");
    }

    std::filesystem::path folder;
    std::unique_ptr<Tools::DriverSession> session;
};

TEST_F(CashRewardPlay, EightDaysOfSignInWithCatchingUpAndAClockSetBack) {
    struct Visit {
        std::int64_t day;
        bool opensBySelf;
        bool buttonShown;
        int claimable;
        int claims;
    };
    // Day 0 is the first run on the device: it only marks the first play. Visit day n is
    // then calendar day n; day 1 comes back once with the clock set back.
    const Visit visits[] = {
        {0, false, false, 0, 0}, {1, true, true, 1, 0},  {2, true, true, 2, 1},   {1, false, true, 1, 0},
        {3, true, true, 2, 2},   {4, true, true, 1, 0},  {5, true, true, 2, 2},   {6, true, true, 1, 0},
        {7, true, true, 2, 1},   {8, false, true, 1, 1}, {9, false, false, 0, 0},
    };
    std::int32_t balance = 0;
    for (const Visit& visit : visits) {
        SCOPED_TRACE("calendar day " + std::to_string(visit.day));
        Start(NOON + visit.day * DAY);
        Json title = State();
        EXPECT_EQ(title["cash"].get<std::int32_t>(), balance) << "the balance survives the restart";
        if (visit.day > 0) {
            EXPECT_TRUE(Has(title["texts"], HalvorenSDK::FormatCash(balance))) << "the balance card shows it";
        }
        EXPECT_EQ(title["panels"].back() == "halvoren_sign", visit.opensBySelf);
        if (!visit.opensBySelf) {
            // The balance card's button is always there; the sign-in button only while a day pays.
            EXPECT_EQ(Count(title["buttons"], "btnOpen"), visit.buttonShown ? 2 : 1);
            if (!visit.buttonShown)
                continue;
            Run("press btnOpen#2");
            Run("settle");
        }
        Json sign = State();
        ASSERT_EQ(sign["panels"].back(), "halvoren_sign");
        EXPECT_EQ(Count(sign["buttons"], "btnOpen"), visit.claimable);
        for (int i = 0; i < visit.claims; ++i)
            balance += ClaimFirstDay();
        EXPECT_EQ(Count(State()["buttons"], "btnOpen"), visit.claimable - visit.claims);
    }
    EXPECT_EQ(HalvorenSDK::instance().GetVisitClaimed().size(), 7u);
}

TEST_F(CashRewardPlay, APaidSignInDayIsStoredBeforeTheOfferPanelHasClosed) {
    Start(NOON);
    Start(NOON + DAY);
    ASSERT_EQ(State()["panels"].back(), "halvoren_sign");
    Run("press btnOpen");
    Run("settle");
    Run("press btnClaimFree");
    // The burst is still counting: the offer panel is open, yet the day is already stored.
    Json paying = State();
    EXPECT_EQ(paying["panels"].back(), "halvoren_reward");
    EXPECT_GT(paying["cash"].get<std::int32_t>(), 0);
    EXPECT_EQ(HalvorenSDK::instance().GetVisitClaimed(), std::vector<std::int32_t>{1});

    // The run ends here; the next one on the same day offers nothing for day 1 again.
    const std::int32_t paid = paying["cash"].get<std::int32_t>();
    Start(NOON + DAY + 600);
    Json title = State();
    EXPECT_EQ(title["cash"].get<std::int32_t>(), paid);
    EXPECT_EQ(Count(title["buttons"], "btnOpen"), 2);
    Run("press btnOpen#2");
    Run("settle");
    EXPECT_EQ(Count(State()["buttons"], "btnOpen"), 0);
}

TEST_F(CashRewardPlay, PickConditionsPayRightlyForWatchedAbandonedAndMissingVideos) {
    struct Case {
        const char* ads;
        const char* event;
        int times;  // how many times the offer's value is paid
        bool interstitial;
    };
    // PassLevel pays doubled by a video, CountTime only after one, Sign at once.
    const Case cases[] = {
        {"complete", "PassLevel", 2, false}, {"early-close", "PassLevel", 1, false},
        {"complete", "CountTime", 1, false}, {"early-close", "CountTime", 0, true},
        {"early-close", "Sign", 1, false},   {"no-fill", "CountTime", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ads) + " " + c.event);
        TearDown();
        SetUp();
        Start(NOON, {"pref _HALVOREN_FREE_COUNT int 3"}, c.ads);
        HalvorenSDK& bridge = HalvorenSDK::instance();
        bridge.PrepareReward(c.event);
        ASSERT_EQ(bridge.GetEventName(), c.event);
        const std::int32_t value = bridge.rewardCash();
        ASSERT_GT(value, 0);
        Run("open halvoren_reward");
        Run("settle");
        Json offer = State();
        EXPECT_TRUE(Has(offer["texts"], HalvorenSDK::FormatCash(value)));
        EXPECT_FALSE(Has(offer["buttons"], "btnClaimFree"));
        // Without a loaded video the claim button is off; declining is what is left.
        const bool canClaim = Has(offer["buttons"], "btnClaim");
        EXPECT_EQ(canClaim, std::string(c.ads) != "no-fill");
        Run(canClaim ? "press btnClaim" : "press btnClose");
        const std::set<std::string> seen = UntilRootOnly();
        EXPECT_EQ(seen.contains("ad_video"), canClaim);
        EXPECT_EQ(seen.contains("ad_interstitial"), c.interstitial);
        EXPECT_EQ(State()["cash"].get<std::int32_t>(), value * c.times);
    }
}

TEST_F(CashRewardPlay, EachEventLeadsToItsOfferAndTheFirstThreeAreFree) {
    Start(NOON);
    HalvorenSDK& bridge = HalvorenSDK::instance();
    const std::vector<std::string> events = {"Merge",   "Combo3",    "BigNumber", "Number4",
                                             "LevelPP", "PassLevel", "CountTime", "Sign"};
    int asked = 0;
    for (const std::string& event : events) {
        SCOPED_TRACE(event);
        Run("step " + std::to_string(PACE_FRAMES));
        const bool free = bridge.HasFreeCount();
        bridge.PrepareReward(event);
        EXPECT_EQ(bridge.GetEventNameOrigin(), event);
        EXPECT_EQ(bridge.GetEventName(), free ? std::string("FreePP") : event);
        ASSERT_GT(bridge.rewardCash(), 0);
        Run("open halvoren_reward");
        Run("settle");
        Json offer = State();
        EXPECT_TRUE(Has(offer["texts"], HalvorenSDK::FormatCash(bridge.rewardCash())));
        EXPECT_EQ(Has(offer["buttons"], "btnClaimFree"), free);
        EXPECT_EQ(Has(offer["buttons"], "btnClaim"), !free);
        Run(free ? "press btnClaimFree" : "press btnClose");
        UntilRootOnly();
        ++asked;
    }
    EXPECT_EQ(asked, static_cast<int>(events.size()));
    EXPECT_FALSE(bridge.HasFreeCount());
}

TEST_F(CashRewardPlay, WithoutTheServiceTheWidgetsHideOrShowTheErrorPanel) {
    struct Case {
        const char* publisher;
        bool offline;
        bool widgets;
    };
    const Case cases[] = {{"closed", false, false}, {"open", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.publisher + std::string(c.offline ? " offline" : ""));
        TearDown();
        SetUp();
        Start(NOON, {}, "complete", c.publisher, c.offline);
        Json title = State();
        EXPECT_EQ(HalvorenSDK::instance().widgetCount(), c.widgets ? 0u : 2u);
        EXPECT_EQ(Has(title["texts"], "0.00"), c.widgets);
        EXPECT_EQ(Count(title["buttons"], "btnOpen"), c.widgets ? 1 : 0);
        if (c.widgets) {
            Run("press btnOpen");
            Run("settle");
            EXPECT_EQ(State()["panels"].back(), "halvoren_error");
            Run("press btnClose");
            Run("settle");
        }
        Run("press btnPlay");
        Run("settle");
        Json board = State();
        EXPECT_EQ(board["scene"], "Game");
        EXPECT_EQ(HasCountdown(board["texts"]), c.widgets);
        // Waiting widgets are those of the current scene only: the title's card and sign-in
        // went with the title, the board's timer waits on its own.
        EXPECT_EQ(HalvorenSDK::instance().widgetCount(), c.widgets ? 0u : 1u);
    }
}

TEST_F(CashRewardPlay, TheTimedRewardCountsDownOnTheBoardThenOffersItself) {
    // A player past the first-run walk-through. The period runs from the bridge's first use on
    // the title; most of it passes there, so that the board's own turns (which raise offers of
    // their own) do not come between.
    Start(NOON, {"pref _HALVOREN_FREE_COUNT int 3", "pref _TUTORIAL__tutorial_show int 1"});
    Run("step " + std::to_string(172 * 60));
    Run("press btnPlay");
    Run("settle");
    Json board = State();
    ASSERT_EQ(board["scene"], "Game");
    EXPECT_TRUE(HasCountdown(board["texts"]));
    EXPECT_EQ(Count(board["buttons"], "btnOpen"), 0) << "the countdown's button is off";
    Run("step " + std::to_string(9 * 60));
    Json due = State();
    ASSERT_EQ(Count(due["buttons"], "btnOpen"), 1);
    Run("press btnOpen");
    Run("settle");
    Json offer = State();
    EXPECT_EQ(offer["panels"].back(), "halvoren_reward");
    EXPECT_EQ(HalvorenSDK::instance().GetEventName(), "CountTime");
    Run("press btnClose");
    const std::set<std::string> seen = UntilRootOnly();
    EXPECT_TRUE(seen.contains("ad_interstitial"));
    Json again = State();
    EXPECT_EQ(Count(again["buttons"], "btnOpen"), 0);
    // Whatever the offer's outcome, a new period has begun.
    EXPECT_GT(HalvorenSDK::instance().GetTRewardTimeRemain(), 0);
}

TEST_F(CashRewardPlay, EachEventOfARealTurnLeadsToItsOfferAndDecliningShowsTheInterstitial) {
    for (const BoardEvent& c : BOARD_EVENTS) {
        SCOPED_TRACE(c.event);
        TearDown();
        SetUp();
        std::vector<std::string> before = {"pref _TUTORIAL__tutorial_show int 1",
                                           "pref _HALVOREN_FREE_COUNT int 3",
                                           std::string("record ") + c.record};
        if (c.pref != nullptr)
            before.insert(before.begin(), c.pref);
        Start(NOON, before);
        Play();
        ASSERT_EQ(DropAndAwaitOffer(c), c.event);
        EXPECT_EQ(HalvorenSDK::instance().GetEventName(), c.event);
        Json offer = State();
        EXPECT_TRUE(Has(offer["texts"], HalvorenSDK::FormatCash(HalvorenSDK::instance().rewardCash())));
        EXPECT_TRUE(Has(offer["buttons"], "btnClaim"));
        Run("press btnClose");
        const std::set<std::string> seen = UntilRootOnly();
        EXPECT_TRUE(seen.contains("ad_interstitial"));
        EXPECT_EQ(State()["cash"], 0);
    }
}

TEST_F(CashRewardPlay, TheFirstThreeOffersOfRealTurnsAreFreeAndPaid) {
    const BoardEvent& merge = BOARD_EVENTS[0];
    std::int32_t balance = 0;
    // Runs of one day, each past the service's pace of board offers.
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        Start(NOON + run * 120,
              {"pref _TUTORIAL__tutorial_show int 1", std::string("record ") + merge.record});
        Play();
        ASSERT_EQ(DropAndAwaitOffer(merge), "Merge");
        const bool free = run < 3;
        EXPECT_EQ(HalvorenSDK::instance().GetEventName(), free ? "FreePP" : "Merge");
        Json offer = State();
        EXPECT_EQ(Has(offer["buttons"], "btnClaimFree"), free);
        EXPECT_EQ(Has(offer["buttons"], "btnClaim"), !free);
        const std::int32_t value = HalvorenSDK::instance().rewardCash();
        Run(free ? "press btnClaimFree" : "press btnClaim");
        UntilRootOnly();
        balance += value;
        EXPECT_EQ(State()["cash"], balance) << "a free claim pays at once, the last one after its video";
    }
    EXPECT_FALSE(HalvorenSDK::instance().HasFreeCount());
}

TEST_F(CashRewardPlay, ServingTheFirstGoalOpensTheDailySignInOnTheBoardOnlyWithTheService) {
    const BoardEvent& clear = BOARD_EVENTS[5];
    for (const char* publisher : {"open", "closed"}) {
        SCOPED_TRACE(publisher);
        TearDown();
        SetUp();
        const bool open = std::string(publisher) == "open";
        Start(NOON, {"pref _TUTORIAL__tutorial_show int 1", std::string("record ") + clear.record},
              "complete", publisher);
        Play();
        Run("column 0");
        Run("settle");
        Run("press btnClose");
        std::set<std::string> seen;
        if (open) {
            // The stage's own offer first, then the next stage's banner, then the sign-in.
            ASSERT_TRUE(UntilOnTop("halvoren_reward"));
            Run("press btnClaimFree");
            ASSERT_TRUE(UntilOnTop("halvoren_sign"));
            ClaimFirstDay();
            EXPECT_EQ(HalvorenSDK::instance().GetEventNameOrigin(), "Sign");
            EXPECT_EQ(HalvorenSDK::instance().GetVisitClaimed(), std::vector<std::int32_t>{1});
            Run("press btnClose");
        }
        seen = UntilRootOnly();
        if (!open) {
            EXPECT_FALSE(seen.contains("halvoren_reward") || seen.contains("halvoren_sign"));
        }
        Run("settle");
        Json board = State();
        EXPECT_EQ(board["board"]["stage"], 2) << "the next stage begins";
        EXPECT_TRUE(board["board"]["canAct"].get<bool>());
        EXPECT_EQ(board["cash"].get<std::int32_t>() > 0, open);
    }
}

TEST_F(CashRewardPlay, TurnsWithoutAMergeAndCombosHandOutLevelUpTopsOnlyWithTheService) {
    // Five drops side by side on an empty floor, none merging: 1 2 3 4 5.
    const char* floor = "style?|1|6|0|1|0|0;1:2:0|||0:2,0:3,0:4,0:5|3|0";
    const BoardEvent& combo = BOARD_EVENTS[1];
    const std::int32_t LEVEL_UP_TOP = -15;
    const std::int32_t COIN = -11;
    for (const char* publisher : {"open", "closed"}) {
        SCOPED_TRACE(publisher);
        TearDown();
        SetUp();
        const bool open = std::string(publisher) == "open";
        Start(NOON, {"pref _TUTORIAL__tutorial_show int 1", std::string("record ") + floor}, "complete",
              publisher);
        Play();
        // The restored board's own settling counts as a turn too, so the level-up-top may come
        // a drop early; within five drops it comes with the service and never without.
        int dropsToLevelUpTop = 0;
        for (int column = 0; column < 5 && dropsToLevelUpTop == 0; ++column) {
            Run("column " + std::to_string(column));
            Run("settle");
            // A level-up-top is not steered: it may have landed already.
            const Json board = State()["board"];
            Json units = board["units"];
            units.push_back(board["current"]);
            if (std::any_of(units.begin(), units.end(),
                            [&](const Json& unit) { return unit.is_array() && unit[0] == LEVEL_UP_TOP; }))
                dropsToLevelUpTop = column + 1;
        }
        EXPECT_EQ(dropsToLevelUpTop > 0, open);
        Json fifth = State();
        EXPECT_EQ(fifth["panels"], Json::array({"STATIC"}));

        Start(NOON + 600, {std::string("record ") + combo.record}, "complete", publisher);
        Play();
        Run("column 0");
        for (int i = 0; i < 30 && !Run("state")["board"]["current"].is_array(); ++i)
            Run("step 10");
        EXPECT_EQ(State()["board"]["current"][0], open ? LEVEL_UP_TOP : COIN);
        if (open) {
            ASSERT_TRUE(UntilOnTop("halvoren_reward"));
            EXPECT_EQ(HalvorenSDK::instance().GetEventNameOrigin(), "Combo3");
            Run("press btnClose");
        }
        // Long enough for a queued offer to have shown.
        Run("step 60");
        const std::set<std::string> seen = UntilRootOnly();
        if (!open) {
            EXPECT_FALSE(seen.contains("halvoren_reward"));
        }
        Run("settle");
        EXPECT_TRUE(State()["board"]["canAct"].get<bool>()) << "nothing of the feature is left in the way";
    }
}

TEST_F(CashRewardPlay, ATurnEarnsAtMostOneOfferAndTheFirstMatchWins) {
    const struct {
        int blockP, mergeT, bigNumber, combo;
        bool freeLeft, firstMergeDone;
        const char* offered;  // the raised event, or "" for none
    } cases[] = {
        {1, 1, 1, 3, false, false, "LevelPP"},   {0, 1, 0, 3, false, false, "Number4"},
        {0, 0, 1, 4, false, false, "BigNumber"}, {0, 0, 0, 3, false, false, "Combo3"},
        {0, 0, 0, 2, false, false, "Merge"},     {0, 0, 0, 1, false, false, ""},
        {0, 0, 0, 1, true, false, "Merge"},      {0, 0, 0, 1, true, true, ""},
        {0, 0, 0, 0, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered + std::string(" ") + std::to_string(c.combo));
        TearDown();
        SetUp();
        // A saved board starts at once, without the stage's banner.
        std::vector<std::string> before = {"pref _TUTORIAL__tutorial_show int 1",
                                           "record style?|1|6|0|1|0|0;1:2:0|||0:3|3|0"};
        if (!c.freeLeft)
            before.emplace_back("pref _HALVOREN_FREE_COUNT int 3");
        if (c.firstMergeDone)
            before.emplace_back("pref _HALVOREN_FIRST_MERGE int 1");
        Start(NOON, before);
        Play();
        auto* board = Engine::SceneManager::FindObjectOfType<PanelGame>();
        ASSERT_NE(board, nullptr);
        board->ecBlockP = c.blockP;
        board->ecMergeT = c.mergeT;
        board->ecBigNumber = c.bigNumber;
        board->ecCombo = c.combo;
        board->CheckHalvorenReward(false);
        Run("step 30");
        Json state = State();
        std::vector<std::string> raised;
        for (const Json& event : state["events"])
            if (event[0] == "HALVOREN" && event[1]["name"] == "openReward")
                raised.push_back(event[1]["pp1"].get<std::string>());
        EXPECT_EQ(raised, std::string(c.offered).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.offered});
        EXPECT_EQ(state["panels"].back() == "halvoren_reward", !std::string(c.offered).empty());
        // The first merge ever is offered once: the mark is set when it is.
        EXPECT_EQ(HalvorenSDK::instance().IsFirstMerge(), !c.firstMergeDone && !(c.freeLeft && c.combo == 1));
    }
}

TEST_F(CashRewardPlay, APaidBigNumberMarksTheBlockThatRaisedIt) {
    const BoardEvent& big = BOARD_EVENTS[3];
    for (const bool claim : {true, false}) {
        SCOPED_TRACE(claim ? "claimed" : "declined");
        TearDown();
        SetUp();
        Start(NOON, {std::string(big.pref), "pref _TUTORIAL__tutorial_show int 1",
                     "pref _HALVOREN_FREE_COUNT int 3", std::string("record ") + big.record});
        Play();
        ASSERT_EQ(DropAndAwaitOffer(big), "BigNumber");
        Run(claim ? "press btnClaim" : "press btnClose");
        UntilRootOnly();
        auto* board = Engine::SceneManager::FindObjectOfType<PanelGame>();
        ASSERT_NE(board, nullptr);
        UnitBase* block = UnitBase::From(board->model->GetUnit(0, 7));
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->GetLevel(), 8);
        ASSERT_TRUE(block->sprCashReward);
        EXPECT_EQ(block->sprCashReward->entity().activeSelf(), claim);
    }
}

}  // namespace

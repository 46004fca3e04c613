/*
 * Drives the decision whether to ask the player for a rating, under a fake clock and with the
 * stored bookkeeping in view. The tests of the rules call Init first, so that counters and time
 * stamps start from known values, and then call ShouldPrompt with a prompt type, a repeat type and
 * a list of rules. They check both the returned answer and the integers read back through
 * EncryptedPrefs, which they also write to stage an earlier state. The last test leaves the rules
 * aside and looks at the addresses handed to the opener.
 */
#include "framework/services/RateControl.h"

#include <gtest/gtest.h>

#include "framework/services/EncryptedPrefs.h"
#include "platform/device/Clock.h"
#include "platform/device/UrlOpener.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

using Rules = std::vector<RatePromptRule>;

class RateControlTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Clock::SetOverride(now);
        rate = &RateControl::instance();
    }
    // Moves the member and the clock override together, because the expectations compare stored
    // stamps with `now`.
    void Advance(std::int64_t seconds) {
        now += seconds;
        Engine::Clock::SetOverride(now);
    }
    // The fallback -99 equals no expected value, so an absent key fails the comparison instead of
    // passing as 0.
    static int Stored(std::string_view key) { return EncryptedPrefs::GetInt(key, -99); }

    // Stays below 2'147'483'647, because the stamps are stored and read back as int.
    std::int64_t now = 1'800'000'000;
    RateControl* rate = nullptr;
};

TEST_F(RateControlTest, ANewBuildStartsTheBookkeepingAfresh) {
    rate->Init(0);  // a fresh install, whatever the build number
    EXPECT_EQ(Stored(RateControl::FIRST_LAUNCH_TIME), now);
    EXPECT_EQ(Stored(RateControl::CHECK_COUNT), 0);
    EXPECT_EQ(Stored(RateControl::RATED), 0);

    // Planted values that a second bookkeeping start would wipe out, so their survival shows that
    // Init(0) left the store alone.
    EncryptedPrefs::SetInt(RateControl::RATED, 1);
    EncryptedPrefs::SetInt(RateControl::CHECK_COUNT, 4);
    Advance(50);
    rate->Init(0);  // the same build changes nothing
    EXPECT_EQ(Stored(RateControl::FIRST_LAUNCH_TIME), now - 50);
    EXPECT_EQ(Stored(RateControl::CHECK_COUNT), 4);
    EXPECT_TRUE(rate->rated());
    EXPECT_EQ(rate->timeSinceFirstLaunch(), 50);

    // 12 differs from the stored build 0, so the launch stamp moves to the present and the counter
    // and rated flag go back to 0.
    rate->Init(12);
    EXPECT_EQ(Stored(RateControl::LAST_VERSION), 12);
    EXPECT_EQ(Stored(RateControl::FIRST_LAUNCH_TIME), now);
    EXPECT_EQ(Stored(RateControl::CHECK_COUNT), 0);
    EXPECT_FALSE(rate->rated());
    EXPECT_EQ(rate->timeSinceLastAsked(), 0);
}

// With a limit of 3 the counter passes on the third call and returns to 0, so of seven calls the
// third and the sixth answer true and the seventh is a fresh first step.
TEST_F(RateControlTest, ACountRuleAsksEveryNthCheckOnceRatingRepeats) {
    rate->Init(1);
    std::vector<bool> answers;
    for (int call = 0; call < 7; ++call)
        answers.push_back(rate->ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated,
                                             {{RateCondition::Count, 3}}));
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false, false, true, false}));
}

TEST_F(RateControlTest, EveryRuleIsEvaluatedEvenAfterOneFailed) {
    rate->Init(1);
    Rules rules{{RateCondition::LaunchTime, 100}, {RateCondition::Count, 2}};
    EXPECT_FALSE(rate->ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, rules));
    EXPECT_FALSE(rate->ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, rules));
    EXPECT_EQ(Stored(RateControl::CHECK_COUNT), 2);  // the launch rule failed, the counter still rose
    // Exactly 100 seconds have gone by, so the limit itself counts as passed. The counter climbs
    // to 3, beyond its limit of 2, and passes too; the success then puts it back to 0.
    Advance(100);
    EXPECT_TRUE(rate->ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, rules));
    EXPECT_EQ(Stored(RateControl::CHECK_COUNT), 0);
}

TEST_F(RateControlTest, ATimeRuleMeasuresFromItsMark) {
    rate->Init(1);
    Rules rules{{RateCondition::Time, 10}};
    EXPECT_FALSE(rate->ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, rules));
    // Exactly ten seconds back, which shows that this limit is inclusive as well.
    EncryptedPrefs::SetInt(RateControl::LAST_ASKED_TIME, static_cast<int>(now - 10));
    EXPECT_TRUE(rate->ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, rules));
    EXPECT_EQ(Stored(RateControl::LAST_ASKED_TIME), now);  // marked again
    EXPECT_FALSE(rate->ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, rules));

    // The success above moved the mark to `now`, so it has to be set back again for the rule to
    // pass under the other repeat type.
    EncryptedPrefs::SetInt(RateControl::LAST_ASKED_TIME, static_cast<int>(now - 10));
    EXPECT_TRUE(rate->ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Once, rules));
    EXPECT_EQ(Stored(RateControl::LAST_ASKED_TIME), now - 10);  // only repeat Rated marks
}

TEST_F(RateControlTest, PromptTypesAndTheAnswersOfThePlayer) {
    rate->Init(1);
    // Repeat Rated looks at the rated flag and ignores the asked one; repeat Once does the
    // reverse. Type None answers false although neither flag is set.
    struct Case {
        RatePromptType type;
        RatePromptRepeatType repeat;
        int asked;
        int rated;
        bool prompt;  // with no rules
    } cases[] = {
        {RatePromptType::None, RatePromptRepeatType::Rated, 0, 0, false},
        {RatePromptType::Once, RatePromptRepeatType::Rated, 1, 0, true},
        {RatePromptType::Once, RatePromptRepeatType::Rated, 0, 1, false},
        {RatePromptType::Once, RatePromptRepeatType::Once, 0, 1, true},
        {RatePromptType::Once, RatePromptRepeatType::Once, 1, 0, false},
        {RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, 1, 0, true},
        {RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, 0, 1, false},
        {RatePromptType::ConditionPassed, RatePromptRepeatType::Once, 1, 0, false},
        {RatePromptType::ConditionPassed, RatePromptRepeatType::Once, 0, 0, true},
    };
    for (const Case& test : cases) {
        // Both flags are written for each row, so no row depends on what an earlier one left in
        // the store.
        EncryptedPrefs::SetInt(RateControl::ASKED, test.asked);
        EncryptedPrefs::SetInt(RateControl::RATED, test.rated);
        EXPECT_EQ(rate->ShouldPrompt(test.type, test.repeat, {}), test.prompt)
            << static_cast<int>(test.type) << " " << static_cast<int>(test.repeat) << " " << test.asked << " "
            << test.rated;
    }
    // A rule list that never runs leaves the counter alone.
    rate->ShouldPrompt(RatePromptType::None, RatePromptRepeatType::Rated, {{RateCondition::Count, 1}});
    EXPECT_EQ(Stored(RateControl::CHECK_COUNT), 0);
}

TEST_F(RateControlTest, TheReviewPageOfThisOrAnotherApplicationGoesToTheOpener) {
    // Stands in for the platform's launcher, while UrlOpener still keeps the addresses in order.
    // The empty id gives the same address as no id at all.
    Engine::UrlOpener::SetLauncher([](const std::string&) { return true; });
    rate->ShowPrompt();
    rate->ShowPrompt("");
    rate->ShowPrompt("com.example.other");
    EXPECT_EQ(Engine::UrlOpener::Opened(),
              (std::vector<std::string>{"market://details?id=com.brelvoka.tallyplunk",
                                        "market://details?id=com.brelvoka.tallyplunk",
                                        "market://details?id=com.example.other"}));
}

}  // namespace
}  // namespace Korvo

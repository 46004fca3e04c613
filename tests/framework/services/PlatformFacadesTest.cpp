/*
 * Pins down how the store, social, cloud, share and vibration facades behave where no real
 * platform service stands behind them. Most calls must answer with a failure or with nothing, and
 * those answers are checked without pumping any frames, so they have to arrive inside the call
 * itself. Vibration and image writing do have effects, which are read back from the haptics
 * record, the data folder and the analytics events. The facades are reached through singletons or
 * static functions, so the tests rely on the fixture for a fresh start.
 */
#include <gtest/gtest.h>

#include "framework/services/CloudService.h"
#include "framework/services/IAPControl.h"
#include "framework/services/SocialControl.h"
#include "framework/services/SocialRanks.h"
#include "framework/services/SocialShare.h"
#include "framework/services/VibrationControl.h"
#include "platform/device/Haptics.h"
#include "platform/device/Preferences.h"
#include "platform/publisher/AnalyticsClient.h"
#include "platform/render/Image.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

using Engine::Haptics;

class PlatformFacadesTest : public WorldFixture {};

// Records every answer a callback receives.
struct Answers {
    // Kept in call order, so one vector checks both how many answers came and what they were.
    std::vector<bool> results;
    int other = 0;
    // Each delegate holds a pointer to this object, so the object must stay in place for as long
    // as a delegate may be called. Several delegates can feed the same vector.
    Engine::Delegate<void(bool)> Result() {
        return Engine::Delegate<void(bool)>::Lambda([this](bool value) { results.push_back(value); });
    }
};

TEST_F(PlatformFacadesTest, PurchasesFailAtOnceAndRestoresNeverAnswer) {
    IAPControl& store = IAPControl::instance();
    EXPECT_TRUE(store.isInitialized);
    EXPECT_FALSE(store.canUse);
    Answers answers;
    int restored = 0;
    store.Init(answers.Result(),
               IAPControl::RestoredHandler::Lambda([&](const std::string&) { ++restored; }));
    store.Purchase("noads", answers.Result());
    store.RestorePurchases(answers.Result());
    // Three calls were given this callback but only two answers are expected; the test's title
    // names the restore as the one that stays silent.
    EXPECT_EQ(answers.results, (std::vector<bool>{false, false}));
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(store.GetLocalizedPrice("noads"), "");
}

TEST_F(PlatformFacadesTest, SocialCallsAnswerFalseOrNoneInsideTheCall) {
    SocialControl& social = SocialControl::instance();
    EXPECT_FALSE(social.canUse());
    EXPECT_EQ(social.type(), "99");
    Answers answers;
    social.Check(answers.Result());
    social.Login(answers.Result());
    social.Logout(answers.Result());
    social.SetScore("best", 10, answers.Result());
    social.SetAchievement("a", 1.0f, answers.Result());
    social.ShowLeaderboard(answers.Result());
    social.ShowAchievements(answers.Result());
    // One false for each of the seven calls above. A missing answer or a double one would change
    // the length and fail the comparison.
    EXPECT_EQ(answers.results, std::vector<bool>(7, false));
    social.Login({});  // no callback, no error
    social.ShowLeaderboard();

    int nones = 0;
    // `!profile` is true for an empty result and adds 1, so `nones` grows only when a handler is
    // called without data.
    social.LoadProfile(
        "u", SocialControl::ProfileHandler::Lambda([&](const auto& profile) { nones += !profile; }));
    social.LoadScores("best", 1, 10,
                      SocialControl::RanksHandler::Lambda([&](const auto& r) { nones += !r; }));
    social.LoadScores(SocialControl::PlatformLeaderboard{"best"},
                      SocialControl::RanksHandler::Lambda([&](const auto& r) { nones += !r; }));
    social.LoadScores("best", SocialControl::ScoresHandler::Lambda([&](const auto& s) { nones += !s; }));
    social.LoadScores("best", SocialControl::RankListHandler::Lambda([&](const auto& l) { nones += !l; }));
    // One each from the profile, the two rank loads, the scores and the rank list. The LoadScores
    // overloads are told apart by their arguments and handler type.
    EXPECT_EQ(nones, 5);

    int fetched = 0;
    SocialRanks::Fetch("best", 1, 10,
                       SocialRanks::FetchedHandler::Lambda([&](const auto& ranks) { fetched += !ranks; }));
    EXPECT_EQ(fetched, 1);
    // The failed fetch must leave nothing queued or running, or it could hold up the next one.
    EXPECT_TRUE(SocialRanks::queue().empty());
    EXPECT_FALSE(SocialRanks::isRunning());

    SocialControl::UserRanks kept;
    kept.total = 3;
    // Puts ranks in the shared table by hand; the fetch below then hands them out although the
    // platform itself has none to give.
    SocialRanks::data()["best"] = kept;
    // Stays 0 if the handler isn't called or gets nothing, so only the kept ranks can produce the
    // 3.
    std::uint32_t total = 0;
    SocialRanks::Fetch("best", 1, 10, SocialRanks::FetchedHandler::Lambda([&](const auto& ranks) {
                           total = ranks ? ranks->total : 0;
                       }));
    EXPECT_EQ(total, 3u);
}

TEST_F(PlatformFacadesTest, UserIdAndNickComeFromTheAdvertisingIdentifier) {
    SocialControl& social = SocialControl::instance();
    EXPECT_EQ(social.userId(), "");
    EXPECT_EQ(social.userName(), "");  // too short for a nick, and no error
    Engine::Preferences::SetString("_ADID_", "abcdef123456");
    EXPECT_EQ(social.userId(), "abcdef123456");
    // The nick joins the first three and the last four characters of the identifier: "abc" and
    // "3456" from "abcdef123456".
    EXPECT_EQ(social.userName(), "User#abc3456");
}

TEST_F(PlatformFacadesTest, VibrationPlaysItsPatternOnlyWhileEnabled) {
    // Pairs each style with the pattern it must play. The last row casts 9, a value outside the
    // named styles, and expects the default pattern.
    struct Case {
        VibrationStyle style;
        Haptics::Pattern pattern;
    } cases[] = {
        {VibrationStyle::DEFAULT, Haptics::Pattern::Default},
        {VibrationStyle::VIBRATE, Haptics::Pattern::Vibrate},
        {VibrationStyle::LIGHT, Haptics::Pattern::ImpactLight},
        {VibrationStyle::MEDIUM, Haptics::Pattern::ImpactMedium},
        {VibrationStyle::HEAVY, Haptics::Pattern::ImpactHeavy},
        {VibrationStyle::SELECTION, Haptics::Pattern::Selection},
        {VibrationStyle::SUCCESS, Haptics::Pattern::NotificationSuccess},
        {VibrationStyle::WARNING, Haptics::Pattern::NotificationWarning},
        {VibrationStyle::FAILURE, Haptics::Pattern::NotificationFailure},
        {static_cast<VibrationStyle>(9), Haptics::Pattern::Default},
    };
    EXPECT_TRUE(VibrationControl::enabled());
    std::vector<Haptics::Pattern> expected;
    for (const Case& test : cases) {
        VibrationControl::Vibrate(test.style);
        expected.push_back(test.pattern);
    }
    // The haptics record accumulates, so a single comparison covers all ten patterns and their
    // order.
    EXPECT_EQ(Haptics::Played(), expected);

    VibrationControl::SetEnabled(false);
    for (const Case& test : cases)
        VibrationControl::Vibrate(test.style);
    // The record still holds the ten earlier entries; an unchanged size shows that nothing was
    // played while disabled.
    EXPECT_EQ(Haptics::Played().size(), expected.size());
    // Cancel must get through even though vibration is switched off at this point.
    VibrationControl::Cancel();
    EXPECT_EQ(Haptics::CancelCount(), 1);

    Engine::World::Reset();
    // The switch was left off above, so this shows that a world reset brings back the enabled
    // default.
    EXPECT_TRUE(VibrationControl::enabled());
}

TEST_F(PlatformFacadesTest, CloudAndShareDoNothingButTheImageIsWritten) {
    CloudService& cloud = CloudService::instance();
    int loaded = 0;
    cloud.Save("data");
    cloud.Load(CloudService::LoadedHandler::Lambda([&](const std::string&) { ++loaded; }));
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(cloud.isDirty);

    Engine::Image image;
    image.width = 2;
    image.height = 1;
    // Two pixels of four bytes each, an opaque red and a half-transparent blue, so the round trip
    // below also checks the alpha channel. PNG is lossless, which allows an exact comparison.
    image.rgba = {255, 0, 0, 255, 0, 0, 255, 128};
    SocialShare::Share(image, "look");
    SocialShare::Share("look", std::nullopt);
    std::string written = SocialShareImpl::WriteImage(image);
    EXPECT_EQ(written, (DataPath() / "screenshot.png").string());
    Engine::Image back = Engine::Image::Load(written);
    EXPECT_EQ(back.rgba, image.rgba);
    // A default-constructed iterator marks the end, so the distance is the number of entries in
    // the folder: the screenshot alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataPath()), {}), 1);  // no scratch left

    std::string failed = SocialShareImpl::WriteImage(image, "missing/folder/shot.png");
    // The path comes back even when the write fails, so a caller can't detect failure from the
    // return value; only the missing file and the report show it.
    EXPECT_EQ(failed, (DataPath() / "missing/folder/shot.png").string());
    EXPECT_FALSE(std::filesystem::exists(failed));
    auto reports = Engine::AnalyticsClient::TakeRecentEvents();
    // Exactly one event also means that the successful write and the two Share calls reported
    // nothing.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].detail.at("message"), "CUSTOM_EXCEPTION");
}

}  // namespace
}  // namespace Korvo

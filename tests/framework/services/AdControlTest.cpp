/*
 * Drives the ad control with no back-end, the plain one, the publisher's and the editor's. A show
 * request goes through the control to the installed back-end and answers through a handler, whose
 * results the fixture collects in order; readiness arrives separately through the initialized
 * event. Frames are run explicitly and the wall clock is pinned, so waits end only when a test
 * moves time on.
 */
#include "framework/services/AdControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/AdServiceEditor.h"
#include "framework/services/AdServiceHalvoren.h"
#include "framework/services/EncryptedPrefs.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceLocale.h"
#include "platform/device/DeviceTestSupport.h"
#include "platform/device/Reachability.h"
#include "platform/input/Input.h"
#include "platform/publisher/HalvorenPlugin.h"
#include "platform/publisher/PublisherSettings.h"
#include "platform/publisher/PublisherTestSupport.h"
#include "platform/publisher/QuarvSdk.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace Korvo {
namespace {

using Engine::HalvorenPlugin;
using Engine::PublisherSettings;
using Engine::Testing::RunFrames;

class AdControlTest : public ::testing::Test {
protected:
    Engine::Testing::PublisherWorld world;
    std::vector<bool> results;
    std::vector<bool> initialized;

    void SetUp() override { Engine::Clock::SetOverride(1797552000); }

    // Handlers made here share one list, so several shows can be checked by the order in which
    // their answers arrive.
    AdControl::CompleteHandler Record() {
        return AdControl::CompleteHandler::Lambda([this](bool result) { results.push_back(result); });
    }

    // Installs the publisher back-end and listens for its readiness.
    AdServiceHalvoren& StartPublisher(const PublisherSettings& settings = {}) {
        PublisherSettings::Set(settings);
        auto service = std::make_unique<AdServiceHalvoren>();
        // The reference is taken before ownership moves to the control. It stays usable only while
        // this back-end remains installed.
        AdServiceHalvoren& backEnd = *service;
        AdControl::instance().Init(std::move(service), {{"APP_ID", "tallyplunk"}}, false, true);
        // The event is null until a back-end is installed, so the listener can only be added after
        // Init.
        AdControl::instance().onInitialized()->AddListener(
            Engine::Delegate<void(bool)>::Lambda([this](bool ready) { initialized.push_back(ready); }));
        return backEnd;
    }
};

TEST_F(AdControlTest, WithoutABackEndEverythingFailsAtOnce) {
    EncryptedPrefs::SetInt("_GDPR_CONSENT", 1);
    AdControl& ads = AdControl::instance();
    EXPECT_EQ(ads.entity().GetName(), "_AdControl");
    EXPECT_TRUE(ads.entity().IsPersistent());
    EXPECT_EQ(ads.onInitialized(), nullptr);
    EXPECT_FALSE(ads.GetGDPRConsent());
    ads.SetGDPRConsent(false);
    // The default of -1 would show if the stored consent had been removed rather than left alone.
    EXPECT_EQ(EncryptedPrefs::GetInt("_GDPR_CONSENT", -1), 1) << "nothing stored without a back-end";
    EXPECT_FALSE(ads.CanShowRewardVideo());
    ads.ShowRewardVideo(Record(), 5);
    ads.ShowInterstitial(Record(), 5);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    // The plain back-end says it can show, yet fails; it does store the consent.
    ads.Init({}, false, true);
    EXPECT_TRUE(ads.CanShowInterstitial());
    ads.ShowInterstitial(Record(), 5);
    EXPECT_EQ(results.back(), false);
    ads.SetGDPRConsent(false);
    EXPECT_FALSE(ads.GetGDPRConsent());
    ads.SetGDPRConsent(true);
    EXPECT_TRUE(ads.GetGDPRConsent());
}

TEST_F(AdControlTest, PublisherBackEndIsReadyOnlyOnceTheCashServiceHasOpened) {
    AdServiceHalvoren& backEnd = StartPublisher();
    AdControl& ads = AdControl::instance();
    EXPECT_FALSE(ads.isInited());
    // Asking before the back-end is ready fails at once, and a banner request made now is not
    // shown.
    ads.ShowRewardVideo(Record(), 5);
    ads.ShowBanner(false);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(ads.isVisibleBanner());
    // Stops at the first report, so the frame count checked below is when readiness arrived.
    for (int frame = 0; frame < 10 && initialized.empty(); ++frame)
        RunFrames(1);
    EXPECT_EQ(initialized, std::vector<bool>{true});
    EXPECT_LE(Engine::Time::frameCount(), 4) << "within the first frames";
    EXPECT_TRUE(ads.isInited());
    EXPECT_TRUE(ads.available());
    EXPECT_EQ(Engine::QuarvSdk::GetQuarvStatus(), Engine::QuarvStatus::QUARV_OPEN);
    EXPECT_EQ(Engine::QuarvSdk::StartedWith()->channel, "Organic");
    EXPECT_EQ(Engine::QuarvSdk::StartedWith()->gameId, "tallyplunk");
    backEnd.Init({}, false, true);
    EXPECT_EQ(initialized, (std::vector<bool>{true, true})) << "asked again while ready";

    // A null service takes the current back-end out again.
    ads.Init(nullptr, {}, false, true);
    EXPECT_FALSE(ads.isInited());
}

TEST_F(AdControlTest, ClosedCashServiceLeavesAdsOff) {
    PublisherSettings closed;
    closed.cashServiceOpens = false;
    StartPublisher(closed);
    RunFrames(5);
    // A refusal is still reported, as false, so listeners are not left waiting.
    EXPECT_EQ(initialized, std::vector<bool>{false});
    EXPECT_FALSE(AdControl::instance().isInited());
    AdControl::instance().ShowRewardVideo(Record(), 5);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdControlTest, RewardedVideoReportsCompleteEarlyCloseAndNoFill) {
    enum class Play { Watched, ClosedByPlayer, ClosedEarly, NoFill, Offline };
    struct Case {
        Play play;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {Play::Watched, {true}}, {Play::ClosedByPlayer, {false}}, {Play::ClosedEarly, {false}},
        {Play::NoFill, {false}}, {Play::Offline, {false}},
    };
    for (const auto& test : cases) {
        // Each case starts from a fresh world and empty preferences. The result lists belong to
        // the fixture, so they are cleared by hand.
        Engine::World::Reset();
        Engine::Preferences::OpenInMemory();
        results.clear();
        initialized.clear();
        PublisherSettings settings;
        if (test.play == Play::ClosedEarly)
            settings.ads = PublisherSettings::AdOutcome::EarlyClose;
        if (test.play == Play::NoFill)
            settings.ads = PublisherSettings::AdOutcome::NoFill;
        StartPublisher(settings);
        RunFrames(5);
        // Without readiness every show would fail, and the false cases would pass for the wrong
        // reason.
        ASSERT_EQ(initialized, std::vector<bool>{true});
        if (test.play == Play::Offline)
            Engine::Reachability::SetOffline(true);
        AdControl& ads = AdControl::instance();
        // Being offline does not change this answer; it only shows when the ad is requested. A
        // lack of fill is known beforehand.
        EXPECT_EQ(ads.CanShowRewardVideo(), test.play != Play::NoFill);
        ads.ShowRewardVideo(Record(), 5);
        if (test.play == Play::NoFill || test.play == Play::Offline) {
            EXPECT_EQ(results, test.expected) << "at once";
        }
        // Lets the ad get under way first, so that the Back key closes a playing video.
        RunFrames(30);
        if (test.play == Play::ClosedByPlayer) {
            Engine::Input::PushKey(Engine::Key::Back, true);
            Engine::Input::PushKey(Engine::Key::Back, false);
        }
        // Runs on long after the expected answer, so a second report would lengthen the list and
        // fail the comparison.
        RunFrames(6 * 60);
        EXPECT_EQ(results, test.expected) << static_cast<int>(test.play);
        EXPECT_FALSE(ads.isRequestVideoTimeout());
    }
}

TEST_F(AdControlTest, FirstResultWinsAndCancelSilences) {
    AdServiceHalvoren& backEnd = StartPublisher();
    RunFrames(5);
    AdControl& ads = AdControl::instance();

    // A show asked for from inside a result keeps its own result.
    auto chained = AdControl::CompleteHandler::Lambda([this](bool result) {
        results.push_back(result);
        // The nested show is requested while the first result is still being delivered. If the
        // control cleared its handler after calling it, the new one would be lost and the second
        // true would be missing.
        if (results.size() == 1)
            AdControl::instance().ShowInterstitial(Record(), 5);
    });
    ads.ShowInterstitial(chained, 5);
    RunFrames(12 * 60);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));

    results.clear();
    ads.ShowRewardVideo(Record(), 5);
    ads.CancelRewardVideo();
    RunFrames(6 * 60);
    EXPECT_TRUE(results.empty()) << "a cancelled video reports nothing";

    // The plug-in's reports in either order.
    const Engine::AdInfo& info = HalvorenPlugin::PlaceholderAdInfo();
    // The reports are fed by hand with no frames run between them. Completed then closed gives
    // true, closed then completed gives false, and the later report of each pair adds nothing.
    ads.ShowRewardVideo(Record(), 5);
    backEnd.OnRewardedVideoCompleted("", info);
    backEnd.OnRewardedVideoClosed("", info);
    ads.ShowRewardVideo(Record(), 5);
    backEnd.OnRewardedVideoClosed("", info);
    backEnd.OnRewardedVideoCompleted("", info);
    ads.ShowInterstitial(Record(), 5);
    backEnd.OnInterstitialShown("", info);
    backEnd.OnInterstitialDismissed("", info);
    EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
}

TEST_F(AdControlTest, AttributionChoosesTheChannelOrIsRefused) {
    struct Case {
        AdServiceHalvoren::StringTable attribution;
        std::optional<std::string> channel;
    };
    // An organic status names the channel itself; otherwise the install source does, even when no
    // status is given. A non-organic install without a source is refused with one error.
    const Case cases[] = {
        {{{"install_status", "Organic"}}, "Organic"},
        {{{"install_status", "Non-organic"}, {"install_source", "promo"}}, "promo"},
        {{{"install_source", "friend"}}, "friend"},
        {{{"install_status", "Non-organic"}}, std::nullopt},
    };
    for (const auto& test : cases) {
        Engine::World::Reset();
        Engine::Preferences::OpenInMemory();
        AdServiceHalvoren service;
        service.Init({{"APP_ID", "tallyplunk"}}, false, true);
        // Capturing starts after Init, so only messages from the attribution call are counted.
        Engine::Testing::LogCapture log;
        service.StartQuarvInCallback(test.attribution);
        if (test.channel) {
            EXPECT_EQ(Engine::QuarvSdk::StartedWith()->channel, *test.channel);
        } else {
            EXPECT_FALSE(Engine::QuarvSdk::StartedWith());
            EXPECT_EQ(log.Count(Engine::Log::Level::Error, "install_source"), 1);
        }
    }
}

TEST_F(AdControlTest, BannerFollowsReadinessAndNoAds) {
    StartPublisher();
    AdControl& ads = AdControl::instance();
    ads.SetFirstBannerDelay(60);
    RunFrames(5);
    ads.ShowBanner(false);
    EXPECT_TRUE(ads.isVisibleBanner()) << "no first-banner delay with this back-end";
    EXPECT_TRUE(HalvorenPlugin::IsBannerShown());
    ads.SetNoAdsPurchased(true);
    EXPECT_FALSE(HalvorenPlugin::IsBannerShown());
    ads.ShowBanner(true);
    EXPECT_FALSE(ads.isVisibleBanner());
    // Lifting the purchase does not bring the banner back; it has to be asked for again.
    ads.SetNoAdsPurchased(false);
    EXPECT_FALSE(ads.isVisibleBanner());
}

TEST_F(AdControlTest, ConsentIsGivenForThePlayerOnlyWhenNotAskedFor) {
    ASSERT_TRUE(Engine::DeviceLocale::SetLocale("de_DE"));
    // The locale is checked again after the change, before the country test relies on it.
    DeviceUtil::CheckLocale();
    ASSERT_TRUE(DeviceUtil::IsGDPRCountry());
    AdServiceHalvoren asking;
    asking.Init({{"APP_ID", "x"}}, false, true);
    // Where consent is to be asked for, Init leaves the key unset, so no answer is recorded on the
    // player's behalf.
    EXPECT_FALSE(Engine::Preferences::HasKey("_GDPR_CONSENT"));
    AdServiceHalvoren notAsking;
    notAsking.Init({{"APP_ID", "x"}}, false, false);
    EXPECT_TRUE(notAsking.GetGDPRConsent());
}

TEST_F(AdControlTest, EditorBackEndSucceedsInRealTimeAndDelaysTheBanner) {
    AdControl& ads = AdControl::instance();
    ads.Init(std::make_unique<AdServiceEditor>(), {}, false, true);
    EXPECT_TRUE(ads.isInited());
    // With the game paused, only unscaled time moves, and the answer must come between the 20th
    // and the 40th frame.
    Engine::Time::SetTimeScale(0.0f);
    ads.ShowRewardVideo(Record(), 5);
    RunFrames(20);
    EXPECT_TRUE(results.empty());
    RunFrames(20);
    EXPECT_EQ(results, std::vector<bool>{true}) << "half a second of real time, though the game is paused";

    ads.SetFirstBannerDelay(60);
    ads.ShowBanner(false);
    RunFrames(2);
    EXPECT_FALSE(ads.isVisibleBanner());
    // The banner wait follows the wall clock, not the frames run. Reaching exactly 60 seconds is
    // enough, and one more frame shows it.
    Engine::Clock::SetOverride(1797552000 + 60);
    RunFrames(1);
    EXPECT_TRUE(ads.isVisibleBanner());

    ads.HideBanner(false);
    // Puts the clock back so that a new wait can begin; hiding then has to cancel it before the
    // clock passes the delay.
    Engine::Clock::SetOverride(1797552000);
    ads.SetFirstBannerDelay(60);
    ads.ShowBanner(false);
    ads.HideBanner(false);
    Engine::Clock::SetOverride(1797552000 + 61);
    RunFrames(2);
    EXPECT_FALSE(ads.isVisibleBanner()) << "hiding during the wait cancels it";

    ads.SetNoAdsPurchased(true);
    ads.ShowBanner(false);
    EXPECT_FALSE(ads.isVisibleBanner());
}

}  // namespace
}  // namespace Korvo

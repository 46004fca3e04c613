/*
 * Checks how the ad plugin calls back, queues its full-screen cards and draws them with the
 * banner. A Show call sets a card up, and the callbacks arrive while RunFrames steps the frame
 * loop. The listeners write one word per callback into calls, so a test can compare a whole
 * sequence at once. PublisherSettings decide how an ad turns out, and taps or keys pushed between
 * frames play the part of the user. A separate test at the end covers reading those settings from
 * text.
 */
#include "platform/publisher/HalvorenPlugin.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/input/Input.h"
#include "platform/publisher/PublisherSettings.h"
#include "platform/publisher/PublisherTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/scene/Scene.h"

namespace Engine {
namespace {

using Testing::RecordingListener;
using Testing::RunFrames;
using Kind = HalvorenPlugin::CardKind;

class HalvorenPluginTest : public ::testing::Test {
protected:
    Testing::PublisherWorld world;
    std::vector<std::string> calls;

    void Listen() {
        // Two recorders share one list, so the order between video and interstitial callbacks is
        // kept too.
        HalvorenPlugin::SetRewardedVideoListener(std::make_unique<RecordingListener>(calls));
        HalvorenPlugin::SetInterstitialListener(std::make_unique<RecordingListener>(calls));
    }

    // Both halves of the tap are queued before the next frame runs, so no frame has to pass
    // between press and release.
    static void TapAt(float x, float y) {
        Input::PushPointer({PointerPhase::Down, x, y});
        Input::PushPointer({PointerPhase::Up, x, y});
    }
};

TEST_F(HalvorenPluginTest, ReportsStartThenOrganicAttributionWithinTheFirstFrames) {
    auto success =
        Delegate<void(const std::string&)>::Lambda([this](const std::string&) { calls.push_back("start"); });
    auto failure =
        Delegate<void(const std::string&)>::Lambda([this](const std::string&) { calls.push_back("fail"); });
    HalvorenPlugin::SetAttributionListener(Delegate<void(const HalvorenPlugin::StringTable&)>::Lambda(
        [this](const HalvorenPlugin::StringTable& data) {
            // at throws for a missing key, so count is asked first; "?" then makes the comparison
            // fail with a readable value.
            calls.push_back("attribution:" +
                            (data.count("install_status") ? data.at("install_status") : "?"));
        }));
    HalvorenPlugin::Start(success, failure);
    EXPECT_TRUE(calls.empty()) << "nothing is called back inside the call";
    RunFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "attribution:Organic"}));

    // A listener that comes late still hears the attribution, on a later frame.
    calls.clear();
    HalvorenPlugin::SetAttributionListener(Delegate<void(const HalvorenPlugin::StringTable&)>::Lambda(
        [this](const HalvorenPlugin::StringTable&) { calls.push_back("late"); }));
    EXPECT_TRUE(calls.empty());
    RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"late"});

    const std::string id = HalvorenPlugin::PlayerId();
    // The id has 16 characters and stays the same from one call to the next.
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(HalvorenPlugin::PlayerId(), id);
}

TEST_F(HalvorenPluginTest, VideoEndsAsThePlayerOrTheSettingsDecide) {
    enum class End { RunsOut, CloseTapped, BackKey, SettingsCloseEarly };
    struct Case {
        End end;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {End::RunsOut, {"started", "completed", "closed"}},
        {End::CloseTapped, {"started", "closed"}},
        {End::BackKey, {"started", "closed"}},
        {End::SettingsCloseEarly, {"started", "closed"}},
    };
    for (const auto& test : cases) {
        // The cases share one fixture, so the two steps that PublisherWorld does for a new test
        // are repeated here; otherwise a card or setting of the last case could reach into the
        // next.
        World::Reset();
        Preferences::OpenInMemory();
        calls.clear();
        if (test.end == End::SettingsCloseEarly) {
            PublisherSettings settings;
            settings.ads = PublisherSettings::AdOutcome::EarlyClose;
            PublisherSettings::Set(settings);
        }
        Listen();
        ASSERT_TRUE(HalvorenPlugin::HasRewardedVideo(""));
        HalvorenPlugin::ShowRewardedVideo("");
        EXPECT_EQ(HalvorenPlugin::ShownCard(), Kind::RewardedVideo);
        EXPECT_EQ(HalvorenPlugin::CardSecondsLeft(), 5);
        // Thirty frames are half a second, well before the five seconds at which the video ends by
        // itself.
        RunFrames(30);
        if (test.end == End::CloseTapped) {
            // Half a second in, the card must already offer its close control, since the optional
            // is dereferenced without a check.
            const RectF close = *HalvorenPlugin::CloseControlRect();
            TapAt(close.x + close.w / 2, close.y + close.h / 2);
            // One frame lets the card take the tap. The touch is still listed then and must be
            // claimed, so that the scene beneath does not react to it as well.
            RunFrames(1);
            ASSERT_FALSE(Input::Touches().empty());
            EXPECT_TRUE(Input::IsClaimed(Input::Touches().front().touchId)) << "no gesture beneath the card";
        } else if (test.end == End::BackKey) {
            Input::PushKey(Key::Back, true);
            Input::PushKey(Key::Back, false);
        }
        // A scene change on the way does not stop the video.
        SceneManager::ResetActive("Elsewhere");
        // Six seconds outlast the five of the video, so the case that nobody interrupts reaches
        // its end, and a late "completed" would show in the cases that closed early.
        RunFrames(6 * 60);
        EXPECT_EQ(calls, test.expected) << static_cast<int>(test.end);
        EXPECT_EQ(HalvorenPlugin::ShownCard(), Kind::None);
    }
}

TEST_F(HalvorenPluginTest, InterstitialsWaitTheirTurnAndNoFillShowsNothing) {
    Listen();
    // Both cards are asked for before any frame runs; the first one is shown and the video waits
    // behind it.
    HalvorenPlugin::ShowInterstitial("");
    HalvorenPlugin::ShowRewardedVideo("");
    RunFrames(2);
    EXPECT_EQ(HalvorenPlugin::ShownCard(), Kind::Interstitial);
    // Dismissed at once: the close control works from the card's first frame on screen.
    const RectF close = *HalvorenPlugin::CloseControlRect();
    TapAt(close.x + 1, close.y + 1);
    // Within two frames the tap closes the interstitial and the waiting video takes its place.
    RunFrames(2);
    EXPECT_EQ(HalvorenPlugin::ShownCard(), Kind::RewardedVideo);
    RunFrames(6 * 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "dismissed", "started", "completed", "closed"}));

    calls.clear();
    PublisherSettings settings;
    settings.ads = PublisherSettings::AdOutcome::NoFill;
    PublisherSettings::Set(settings);
    EXPECT_FALSE(HalvorenPlugin::HasRewardedVideo(""));
    EXPECT_FALSE(HalvorenPlugin::HasInterstitial(""));
    // Without an ad to show, the call puts up no card, and the listener hears of the error on the
    // next frame.
    HalvorenPlugin::ShowRewardedVideo("");
    EXPECT_EQ(HalvorenPlugin::ShownCard(), Kind::None);
    RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"error"});
}

TEST_F(HalvorenPluginTest, DrawsTheBannerAndTheCardAboveEverything) {
    // The baseline is measured and not taken as zero, so the checks hold even if a bare frame
    // already draws something.
    const std::size_t empty = SceneRenderer::BuildFrame(540, 960).ItemCount();
    HalvorenPlugin::ShowBanner(BannerPosition::BottomCenter);
    const std::size_t withBanner = SceneRenderer::BuildFrame(540, 960).ItemCount();
    EXPECT_GT(withBanner, empty);
    // The strip is measured in the pixels of the 540 × 960 frame just built: full width, with its
    // lower edge on the bottom of the screen.
    const RectF strip = *HalvorenPlugin::BannerRect();
    EXPECT_FLOAT_EQ(strip.Bottom(), 960.0f);
    EXPECT_FLOAT_EQ(strip.w, 540.0f);

    HalvorenPlugin::ShowRewardedVideo("");
    EXPECT_GE(SceneRenderer::BuildFrame(540, 960).ItemCount(), withBanner + 3) << "backdrop, card, close";
    HalvorenPlugin::DismissBanner();
    EXPECT_FALSE(HalvorenPlugin::BannerRect());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(PublisherSettingsTest, ReadsTheDriverOptions) {
    using Outcome = PublisherSettings::AdOutcome;
    EXPECT_EQ(PublisherSettings::ParseAdOutcome("complete"), Outcome::Complete);
    EXPECT_EQ(PublisherSettings::ParseAdOutcome("early-close"), Outcome::EarlyClose);
    EXPECT_EQ(PublisherSettings::ParseAdOutcome("no-fill"), Outcome::NoFill);
    // The spelling must match exactly, capitals included; anything else gives an empty optional.
    EXPECT_FALSE(PublisherSettings::ParseAdOutcome("No-Fill"));
    // "closed" must give an optional that holds false, which is not the same as the empty one for
    // "". EXPECT_FALSE would accept the empty one here, so the value itself is compared.
    EXPECT_EQ(PublisherSettings::ParseCashService("closed"), false);
    EXPECT_EQ(PublisherSettings::ParseCashService("open"), true);
    EXPECT_FALSE(PublisherSettings::ParseCashService(""));
}

}  // namespace
}  // namespace Engine

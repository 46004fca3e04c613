/*
 * Tests the timing of the loading panel by stepping the frame loop by hand and watching its state,
 * its callbacks and its log lines. Each test gets a new panel that has already lived through one
 * frame. Init starts a transition, after which simulated time decides when the callback runs.
 */
#include <gtest/gtest.h>

#include "game/core/PanelGameLoading.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk::Testing {
namespace {

class PanelGameLoadingTest : public GameTest {
protected:
    // The listener is added after the first frame, so what the panel logs while starting does not
    // reach `lines`.
    void SetUp() override {
        GameTest::SetUp();
        loading = &Engine::Entity::Create("Loading").AddComponent<PanelGameLoading>();
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
        infoId = Engine::Log::AddListener([this](Engine::Log::Level, std::string_view message,
                                                 std::string_view) { lines.emplace_back(message); });
    }
    // The listener captures this fixture, so it is removed before the base class tears the world
    // down.
    void TearDown() override {
        Engine::Log::RemoveListener(infoId);
        GameTest::TearDown();
    }
    // Time advances in whole frames of 0.05 seconds. Float rounding can add a frame, so the tests
    // keep some distance from the exact deadline.
    static void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f)
            Engine::FrameLoop::RunFrame(0.05f);
    }
    // The counter is held by reference and has to outlive the pending callback.
    PanelGameLoading::Callback Count(int& counter) {
        return PanelGameLoading::Callback::Lambda([&counter] { ++counter; });
    }

    PanelGameLoading* loading = nullptr;
    std::vector<std::string> lines;
    std::uint64_t infoId = 0;
};

// The delay is 1 - 0.3 = 0.7 seconds. After 0.6 the panel is still closing, after 0.8 it is
// closed, and another second must not run the callback again.
TEST_F(PanelGameLoadingTest, ClosingIsShortenedByTheProcessingTimeAndSaysSo) {
    loading->SetProcessTime(0.3f);
    int closed = 0;
    loading->Init(Korvo::LoadingState::Closing, Count(closed));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "PanelGameLoading:: closingDelay1 - procTime:0.3 = 0.7");
    Seconds(0.6f);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(loading->state, Korvo::LoadingState::Closing);
    Seconds(0.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(loading->state, Korvo::LoadingState::Closed);
    Seconds(1.0f);
    EXPECT_EQ(closed, 1);
}

// A processing time of 2.0 would give -1.0 and 0.95 would give 0.05, so both are raised to 0.1. A
// time of -1.0 counts as zero and leaves the full second.
TEST_F(PanelGameLoadingTest, TheClosingDelayHasAFloorAndNegativeTimesCountAsNone) {
    const struct {
        float procTime;
        float delay;
    } cases[] = {{2.0f, 0.1f}, {0.95f, 0.1f}, {-1.0f, 1.0f}, {0.5f, 0.5f}};
    for (const auto& c : cases) {
        loading->SetProcessTime(c.procTime);
        EXPECT_FLOAT_EQ(loading->GetClosingDelay(), c.delay) << c.procTime;
    }
}

// The second Init comes while the first transition is still running, so the opening callback must
// stay uncalled even after its time has passed. Init with Opened calls back before it returns,
// without a frame.
TEST_F(PanelGameLoadingTest, ANewInitDropsThePendingCallbackAndJumpsRunAtOnce) {
    int opened = 0;
    int closed = 0;
    loading->Init(Korvo::LoadingState::Opening, Count(opened));
    Seconds(0.05f);
    loading->Init(Korvo::LoadingState::Closing, Count(closed));
    Seconds(1.5f);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);

    int jumped = 0;
    loading->Init(Korvo::LoadingState::Opened, Count(jumped));
    EXPECT_EQ(jumped, 1);
    EXPECT_EQ(loading->state, Korvo::LoadingState::Opened);
    // An empty callback is accepted, and the state still moves on from Opening to Opened.
    loading->Init(Korvo::LoadingState::Opening, {});
    Seconds(0.2f);
    EXPECT_EQ(loading->state, Korvo::LoadingState::Opened);
}

}  // namespace
}  // namespace Tallyplunk::Testing

/*
 * Tests that the logging wrappers report a task's start and end, pass its result or exception
 * through, and stop reporting to removed hooks. The fixture's hooks write each report into events
 * as a label and the message, and durations into spans. Calling Frame moves both the delays and
 * the clock.
 */
#include "framework/foundation/AsyncExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/async/Async.h"
#include "platform/device/Clock.h"
#include "platform/scene/Time.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

using Hook = AsyncExtension::LogHook;

Engine::Task<int> After(float seconds, int value) {
    co_await Engine::Async::Delay(seconds);
    co_return value;
}

// Throws only after the delay, so the failure arrives while the wrapper is already waiting for the
// task.
Engine::Task<> FailAfter(float seconds) {
    co_await Engine::Async::Delay(seconds);
    throw std::runtime_error("lost");
}

class AsyncExtensionTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The device clock follows the frames, so durations are exact.
        Engine::Clock::SetSource([] { return 1000.0 + Engine::Time::unscaledTime(); });
        // The hooks are kept, start at 0 and finish at 1, because removing one takes the same hook
        // that was added. The start hook serves plain and timed logs alike, whereas a timed end is
        // labelled "timed".
        for (const char* name : {"start", "finish"}) {
            hooks.push_back(Hook::Lambda(
                [this, name](const std::string& m) { events.push_back(name + (":" + m)); }, nullptr, name));
        }
        AsyncExtension::AddOnStartLog(hooks[0]);
        AsyncExtension::AddOnFinishLog(hooks[1]);
        AsyncExtension::AddOnStartTimeLog(hooks[0]);
        AsyncExtension::AddOnFinishTimeLog(AsyncExtension::TimeLogHook::Lambda(
            [this](const std::string& m, std::chrono::duration<double> span) {
                events.push_back("timed:" + m);
                spans.push_back(span.count());
            }));
    }
    void TearDown() override {
        // The replaced source reads the frame time, so it is taken out before the world is torn
        // down.
        Engine::Clock::SetSource({});
        WorldFixture::TearDown();
    }

    std::vector<Hook> hooks;
    std::vector<std::string> events;
    std::vector<double> spans;
};

TEST_F(AsyncExtensionTest, ACompletedTaskReportsBothEndsInsideTheCall) {
    // The inner task is done before it is wrapped, so both reports are expected without a single
    // frame.
    Engine::Task<int> wrapped = AsyncExtension::WithLog(Engine::Task<int>::FromResult(5), "load");
    EXPECT_EQ(events, (std::vector<std::string>{"start:load", "finish:load"}));
    ASSERT_TRUE(wrapped.IsDone());
    EXPECT_EQ(wrapped.GetResult(), 5);
}

TEST_F(AsyncExtensionTest, APendingTaskReportsItsEndAndDurationWhenItCompletes) {
    // After this frame the clock reads about 1000.1, so the expected span of 1 has to be the
    // difference of two readings.
    Frame(0.1f);
    Engine::Task<int> wrapped = AsyncExtension::WithTimeLog(After(1.0f, 9), "fetch");
    EXPECT_EQ(events, (std::vector<std::string>{"start:fetch"}));
    // A delay of 1 second takes about ten frames of 0.1. The limit of twelve leaves room for
    // rounding and keeps a task that never completes from hanging the test.
    for (int i = 0; i < 12 && !wrapped.IsDone(); ++i)
        Frame(0.1f);
    ASSERT_TRUE(wrapped.IsDone());
    EXPECT_EQ(wrapped.GetResult(), 9);
    EXPECT_EQ(events, (std::vector<std::string>{"start:fetch", "timed:fetch"}));
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0], 1.0, 1e-6);
}

TEST_F(AsyncExtensionTest, AFailureGoesThroughWithoutAFinishReport) {
    Engine::Task<> wrapped = AsyncExtension::WithLog(FailAfter(0.1f), "save");
    Frame(0.1f);
    Frame(0.1f);
    ASSERT_TRUE(wrapped.IsDone());
    // The exception is held in the task and comes out when the result is asked for, not during the
    // frame in which it was thrown.
    EXPECT_THROW(wrapped.GetResult(), std::runtime_error);
    EXPECT_EQ(events, (std::vector<std::string>{"start:save"}));
}

TEST_F(AsyncExtensionTest, RemovedHooksHearNothingAndTheTaskIsUnchanged) {
    AsyncExtension::RemoveOnStartLog(hooks[0]);
    AsyncExtension::RemoveOnFinishLog(hooks[1]);
    // Removing a hook that is already gone has to be harmless.
    AsyncExtension::RemoveOnFinishLog(hooks[1]);
    Engine::Task<int> wrapped = AsyncExtension::WithLog(After(0.0f, 3), "quiet");
    Frame(0.1f);
    Frame(0.1f);
    ASSERT_TRUE(wrapped.IsDone());
    EXPECT_EQ(wrapped.GetResult(), 3);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Korvo

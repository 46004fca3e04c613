/*
 * Checks when, and whether, a call made through TaskUtil::DelayCall fires. Frames moves time and
 * the scheduler by hand at ten frames per second, the delegates count into locals of the test, and
 * the returned handle serves to cancel. Those locals must stay alive for as long as a pending call
 * can still fire.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/foundation/TaskUtil.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

using Engine::Delegate;

class TaskUtilTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::World::Reset(); }
    void TearDown() override { Engine::World::Reset(); }

    static void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Engine::Time::BeginFrame(dt);
            Engine::Scheduler::Update();
            Engine::Scheduler::EndOfFrame();
        }
    }
};

TEST_F(TaskUtilTest, TheCallComesInALaterFrameAndFollowsTheChosenClock) {
    struct Case {
        float delay;
        bool realtime;
        float timeScale;
        int expectedFrame;  // 0: never within the frames run
    };
    // The call is made in frame 1 and each frame adds 0.1 seconds times the scale: at scale 1 one
    // second takes ten frames, giving 11, and at scale 2 five, giving 6.
    const Case cases[] = {
        {0.0f, false, 1.0f, 2},   // even a delay of 0 waits for the next frame
        {-1.0f, true, 1.0f, 2},   //
        {1.0f, false, 1.0f, 11},  // started in frame 1 at 10 frames per second
        {1.0f, false, 0.0f, 0},   // game time stands still
        {1.0f, true, 0.0f, 11},   // real time does not
        {1.0f, false, 2.0f, 6},
    };
    for (const auto& c : cases) {
        // Restarts the frame count for this row. The row with game time standing still ends with
        // its call pending, so the reset comes before any further frame runs.
        Engine::World::Reset();
        Engine::Time::SetTimeScale(c.timeScale);
        Frames(1);
        std::int64_t firedAt = 0;
        int calls = 0;
        TaskUtil::DelayCall(c.delay, Delegate<void()>::Lambda([&] {
                                firedAt = Engine::Time::frameCount();
                                ++calls;
                            }),
                            c.realtime);
        EXPECT_EQ(calls, 0) << "never inside the call itself";
        Frames(30);
        EXPECT_EQ(firedAt, c.expectedFrame) << c.delay << " " << c.realtime << " " << c.timeScale;
        EXPECT_EQ(calls, c.expectedFrame == 0 ? 0 : 1);
    }
}

// Not passed to DelayCall, so destroying it has no bearing on the pending call.
struct Caller : Engine::Object {};

TEST_F(TaskUtilTest, StopCancelsForGoodAndTheCallDoesNotDependOnItsCaller) {
    Frames(1);
    int calls = 0;
    auto count = Delegate<void()>::Lambda([&calls] { ++calls; });

    Engine::TaskHandle stopped = TaskUtil::DelayCall(0.5f, count);
    Frames(2);
    stopped.Stop();
    stopped.Stop();
    EXPECT_FALSE(stopped.Running());

    auto caller = std::make_unique<Caller>();
    TaskUtil::DelayCall(0.5f, count);  // the handle is dropped at once
    caller.reset();
    Engine::TaskHandle ran = TaskUtil::DelayCall(0.1f, count);
    Frames(10);
    // One call from the dropped handle and one from ran; the stopped one would make it 3.
    EXPECT_EQ(calls, 2);
    ran.Stop();  // after the call: no effect
    EXPECT_EQ(calls, 2);
    // Finished and stopped calls alike must leave no routine in the scheduler.
    EXPECT_EQ(Engine::Scheduler::RoutineCount(), 0u);
}

}  // namespace
}  // namespace Korvo

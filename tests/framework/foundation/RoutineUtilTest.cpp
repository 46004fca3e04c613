/*
 * Checks the awaitable waits of RoutineUtil by running routines against a hand-driven clock.
 * Frames steps time and the scheduler, the routines write progress, frame numbers or labels into
 * containers owned by the test, and the test compares them with what it expects. The routines keep
 * raw pointers to those containers, so the containers must outlive the frames that are run. SetUp
 * runs one frame, so a routine started straight afterwards begins in frame 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/RoutineUtil.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

using Engine::Routine;

class RoutineUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Frames(1);
    }
    void TearDown() override { Engine::World::Reset(); }

    static void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Engine::Time::BeginFrame(dt);
            Engine::Scheduler::Update();
            Engine::Scheduler::EndOfFrame();
        }
    }
};

Routine Progress(float duration, std::vector<float>* calls, std::vector<std::int64_t>* frames, bool* ended) {
    RoutineUtil::ExecuteForSeconds wait(duration, [calls, frames](float progress) {
        calls->push_back(progress);
        frames->push_back(Engine::Time::frameCount());
    });
    co_await wait;
    *ended = true;
    frames->push_back(Engine::Time::frameCount());
}

TEST_F(RoutineUtilTest, ExecuteForSecondsReportsProgressOncePerFrameEndingAtOne) {
    std::vector<float> calls;
    std::vector<std::int64_t> frames;
    bool ended = false;
    Engine::Scheduler::Start(Progress(0.5f, &calls, &frames, &ended));
    Frames(10);
    ASSERT_EQ(calls.size(), 6u);
    // Each frame adds 0.1 of 0.5 seconds, a step of 0.2. The first call comes inside Start with 0,
    // so six calls cover frames 1 to 6 and the remaining frames add none.
    const float expected[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_NEAR(calls[i], expected[i], 1e-5f) << i;
    EXPECT_EQ(calls.back(), 1.0f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 6}));  // ends in the frame of the 1

    calls.clear();
    frames.clear();
    Engine::Scheduler::Start(Progress(0.0f, &calls, &frames, &ended));
    // No frame has run since Start: a zero duration reports 1 at once and never reports 0.
    EXPECT_EQ(calls, std::vector<float>{1.0f});

    // Reset starts over, with a new duration when given.
    RoutineUtil::ExecuteForSeconds wait(1.0f, nullptr);
    wait.KeepWaiting();
    wait.Reset(0.25f);
    EXPECT_EQ(wait.elapsed, 0.0f);
    EXPECT_EQ(wait.duration, 0.25f);
}

Routine UseShared(std::vector<std::string>* trace, const char* name) {
    co_await RoutineUtil::waitForMilliseconds100;
    trace->push_back(std::string(name) + " game@" + std::to_string(Engine::Time::frameCount()));
    co_await RoutineUtil::waitForMilliseconds500RT;
    trace->push_back(std::string(name) + " real@" + std::to_string(Engine::Time::frameCount()));
    co_await RoutineUtil::waitForEndOfFrame;
    trace->push_back(std::string(name) + " end@" + std::to_string(Engine::Time::frameCount()));
}

TEST_F(RoutineUtilTest, SharedWaitsServeManyRoutinesAtOnce) {
    std::vector<std::string> trace;
    Engine::Time::SetTimeScale(0.5f);
    Engine::Scheduler::Start(UseShared(&trace, "a"));
    Frames(1);
    Engine::Scheduler::Start(UseShared(&trace, "b"));
    Frames(12);
    // Game time gains 0.05 seconds a frame at half scale, so 100 ms take two frames: a goes from 1
    // to 3. Real time ignores the scale, so 500 ms take five: 3 to 8. The end-of-frame wait
    // finishes within frame 8. b starts one frame later and stays exactly one behind.
    EXPECT_EQ(trace, (std::vector<std::string>{"a game@3", "b game@4", "a real@8", "a end@8", "b real@9",
                                               "b end@9"}));
}

Routine Funcs(std::vector<std::string>* trace, Engine::Ref<Engine::Object> target) {
    int asked = 0;
    // On each check the getters run left to right before the predicate, and the wait lasts while
    // the predicate is true: 0 and 1 wait on, 2 ends it.
    RoutineUtil::WaitForFunc<int, std::string> two(
        [trace](int n, std::string text) {
            trace->push_back(text + std::to_string(n));
            return n < 2;
        },
        [trace, &asked] {
            trace->push_back("T");
            return asked++;
        },
        [trace] {
            trace->push_back("U");
            return std::string("u");
        });
    co_await two;
    // asked is 3 by now: 3 < 4 waits on, 4 < 4 ends the wait.
    RoutineUtil::WaitForFunc<> none([&asked] { return asked++ < 4; });
    co_await none;
    RoutineUtil::WaitForNotNull present(target);
    co_await present;
    trace->push_back("present");
    RoutineUtil::WaitForNull gone(target);
    co_await gone;
    trace->push_back("gone");
}

TEST_F(RoutineUtilTest, FunctionAndObjectWaits) {
    std::vector<std::string> trace;
    auto target = std::make_unique<Engine::Object>();
    Engine::Scheduler::Start(Funcs(&trace, target.get()));
    Frames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"T", "U", "u0", "T", "U", "u1", "T", "U", "u2", "present"}));
    // The routine holds only a Ref, so it can notice that the object is gone.
    target.reset();
    Frames(1);
    EXPECT_EQ(trace.back(), "gone");
}

}  // namespace
}  // namespace Korvo

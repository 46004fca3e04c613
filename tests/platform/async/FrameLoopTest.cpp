/*
 * Runs the scheduler as part of a frame, once through FrameLoop::RunFrame and once with time,
 * tweens and scheduler stepped by hand. Trace entries carry the frame number, which World::Reset
 * puts back to 0, so a routine started after frame 1 first reports from frame 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/Async.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace Engine {
namespace {

using Trace = std::vector<std::string>;

std::string At(const char* what) {
    return std::string(what) + "@" + std::to_string(Time::frameCount());
}

Routine Phases(Trace* trace) {
    co_await WaitForNextFrame{};
    trace->push_back(At("update"));
    co_await WaitForEndOfFrame{};
    trace->push_back(At("end"));
}

TEST(SchedulerInTheFrameLoop, RunsInItsPhases) {
    World::Reset();
    Trace trace;
    FrameLoop::RunFrame(0.1f);
    Scheduler::Start(Phases(&trace));
    FrameLoop::RunFrame(0.1f);
    FrameLoop::RunFrame(0.1f);
    EXPECT_EQ(trace, (Trace{"update@2", "end@2"}));
    World::Reset();
}

Task<> AwaitsTween(Trace* trace) {
    // The last argument puts the call on unscaled time, so it finishes although the time scale is
    // 0: 0.2 seconds at 0.1 per frame end in frame 2.
    Tween tween = TweenManager::DelayedCall(
        0.2f, [] {}, true);
    co_await tween;
    trace->push_back(At("tween done"));
}

TEST(SchedulerInTheFrameLoop, ATweenCanBeAwaited) {
    World::Reset();
    Time::SetTimeScale(0.0f);
    Trace trace;
    Task<> task = AwaitsTween(&trace);
    for (int i = 0; i < 6; ++i) {
        Time::BeginFrame(0.1f);
        TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
        Scheduler::Update();
        Scheduler::EndOfFrame();
    }
    EXPECT_TRUE(task.IsDone());
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0], "tween done@2");
    World::Reset();
}

}  // namespace
}  // namespace Engine

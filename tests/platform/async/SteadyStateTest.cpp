/*
 * Checks that fifty routines and fifty tasks, waiting in different ways, allocate nothing once
 * they have settled. After a warm-up of 40 frames the allocation count is taken, and 120 further
 * frames must leave it unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/async/Async.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "tests/support/CountingAllocator.h"

namespace Engine {
namespace {

// Ten of the fifty routines wait on this one object, so a single wait object has to serve several
// waits at once.
const WaitForSeconds shared(0.25f);

struct EveryThirdAsk : CustomWait {
    // Asks 1 and 2 keep waiting and ask 3 ends the wait; the count carries on, so the next wait
    // ends at ask 6.
    bool KeepWaiting() override { return ++asked % 3 != 0; }
    int asked = 0;
};

Routine Busy(int kind, CancellationToken token) {
    EveryThirdAsk custom;
    while (true) {
        switch (kind % 5) {
            case 0:
                co_await WaitForNextFrame{token};
                break;
            case 1:
                co_await shared;
                break;
            case 2:
                co_await WaitForEndOfFrame{token};
                break;
            case 3:
                co_await custom;
                break;
            default:
                co_await WaitUntil([] { return Time::frameCount() % 3 == 0; }, token);
                co_await WaitForNextFrame{token};  // the predicate still holds: it would go on at once
                break;
        }
    }
}

Task<> BusyTask(CancellationToken token) {
    while (true) {
        co_await Async::Delay(0.15f, token);
        co_await Async::NextFrame(token);
        co_await Async::EndOfFrame(token);
    }
}

TEST(SteadyState, WaitingAllocatesNothingFromFrameToFrame) {
    World::Reset();
    CancellationSource source;
    auto owner = std::make_unique<Object>();
    for (int i = 0; i < 50; ++i) {
        Scheduler::Start(Busy(i, source.Token()), i % 2 == 0 ? Ref<Object>(owner.get()) : Ref<Object>());
        BusyTask(source.Token()).Forget();
    }
    for (int i = 0; i < 40; ++i) {  // let the lists reach their size
        Time::BeginFrame(0.1f);
        Scheduler::Update();
        Scheduler::EndOfFrame();
    }
    const std::uint64_t before = CountingAllocator::Count();
    for (int i = 0; i < 120; ++i) {
        Time::BeginFrame(0.1f);
        Scheduler::Update();
        Scheduler::EndOfFrame();
    }
    EXPECT_EQ(CountingAllocator::Count() - before, 0u);
    // The zero above says something only if everything is still running, since routines or tasks
    // that had ended would allocate nothing either.
    EXPECT_EQ(Scheduler::RoutineCount(), 50u);
    EXPECT_EQ(Scheduler::TaskCount(), 50u);
    // Resets while source and owner still exist; a source that goes away cancels its tokens.
    World::Reset();
}

}  // namespace
}  // namespace Engine

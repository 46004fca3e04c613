/*
 * Checks how tasks hand results, exceptions and cancellation to whoever awaits them, and what
 * becomes of tasks that nobody reads. A task's body runs inside the call that creates it until it
 * meets an unfinished wait; after that it moves on in Frame, which advances Time and then calls
 * Scheduler::Update and Scheduler::EndOfFrame. SetUp already runs one frame, so a test starts in
 * frame 1. The listener collects exception messages from the log, where a failure that no one read
 * ends up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Async.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

using Trace = std::vector<std::string>;

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::SetEchoLevel(Log::Level::Exception);
        listener = Log::AddListener([this](Log::Level level, std::string_view message, std::string_view) {
            if (level == Log::Level::Exception)
                exceptions.emplace_back(message);
        });
        Frame();
    }
    void TearDown() override {
        World::Reset();
        Log::RemoveListener(listener);
        EXPECT_EQ(Scheduler::TaskCount(), 0u);
    }

    static void Frame(float dt = 0.1f) {
        Time::BeginFrame(dt);
        Scheduler::Update();
        Scheduler::EndOfFrame();
    }

    std::uint64_t listener = 0;
    std::vector<std::string> exceptions;
};

Task<int> Answer(Trace* trace, int frames) {
    trace->push_back("answer starts");
    co_await Async::DelayFrame(frames);
    trace->push_back("answer ends");
    co_return 42;
}

Task<int> Twice(Trace* trace) {
    int first = co_await Answer(trace, 0);  // completes at once: no frame passes
    int second = co_await Answer(trace, 2);
    trace->push_back("twice at frame " + std::to_string(Time::frameCount()));
    co_return first + second;
}

// The task starts in frame 1 and waits two frames for the second Answer, so it ends in frame 3
// with 42 + 42 = 84.
TEST_F(TaskTest, ATaskRunsAtOnceAndItsResultReachesTheAwaiter) {
    Trace trace;
    Task<int> task = Twice(&trace);
    EXPECT_EQ(trace, (Trace{"answer starts", "answer ends", "answer starts"}));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    Frame();
    EXPECT_FALSE(task.IsDone());
    Frame();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(trace.back(), "twice at frame 3");
    EXPECT_EQ(task.GetResult(), 84);
}

// With 0 frames it has already failed when the call returns; the exception stays in the task
// instead of leaving the call.
Task<int> Broken(int frames) {
    co_await Async::DelayFrame(frames);
    throw std::runtime_error("task broke");
}

Task<std::string> Catches() {
    try {
        co_await Broken(1);
    } catch (const std::runtime_error& error) {
        co_return std::string("caught ") + error.what();
    }
    co_return "nothing";
}

Routine AwaitsFromARoutine(Trace* trace) {
    std::string text = co_await Catches();
    trace->push_back(text + " at frame " + std::to_string(Time::frameCount()));
    // Nothing catches this one, so it ends the routine and is logged as the routine's failure.
    co_await Broken(0);
    trace->push_back("never");
}

TEST_F(TaskTest, ExceptionsReachTheAwaiterOrTheLogButAreNeverLost) {
    Trace trace;
    Scheduler::Start(AwaitsFromARoutine(&trace));
    Frame();
    EXPECT_EQ(trace, Trace{"caught task broke at frame 2"});
    EXPECT_EQ(exceptions, std::vector<std::string>{"task broke (in routine)"});

    exceptions.clear();
    Broken(1).Forget();
    { auto dropped = Broken(0); }  // completed, failed, never read
    Task<int> held = Broken(0);
    EXPECT_EQ(held.Status(), TaskStatus::Faulted);
    EXPECT_THROW(held.GetResult(), std::runtime_error);  // read: not reported again
    held = Task<int>();
    Frame();
    // Two entries for three failures: the forgotten task and the dropped one. GetResult handed
    // held's exception to the caller, so releasing held adds nothing.
    EXPECT_EQ(exceptions, (std::vector<std::string>{"task broke (in task)", "task broke (in task)"}));
}

Task<> Delayed(float seconds, Async::Clock clock, CancellationToken token, Trace* trace) {
    try {
        co_await Async::Delay(seconds, clock, token);
        trace->push_back("done at frame " + std::to_string(Time::frameCount()));
    } catch (const OperationCanceled&) {
        trace->push_back("cancelled at frame " + std::to_string(Time::frameCount()));
        // Rethrown so that the task ends as Canceled; swallowing the exception here would let it
        // end as Succeeded.
        throw;
    }
}

TEST_F(TaskTest, CancellationThrowsIntoTheWaitingTask) {
    Trace trace;
    CancellationSource source;
    Task<> task = Delayed(10.0f, Async::Clock::Game, source.Token(), &trace);
    Frame();
    source.Cancel();
    EXPECT_TRUE(trace.empty());  // the wait ends at the scheduler's next step
    Frame();
    EXPECT_EQ(trace, Trace{"cancelled at frame 3"});
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_THROW(task.GetResult(), OperationCanceled);

    // Already cancelled: the await throws at once.
    Task<> early = Delayed(1.0f, Async::Clock::Game, source.Token(), &trace);
    EXPECT_EQ(early.Status(), TaskStatus::Canceled);
    early.Forget();
    EXPECT_TRUE(exceptions.empty());  // a cancellation is not a failure
}

TEST_F(TaskTest, LinkedTokensCallbacksAndObjectLifetime) {
    Trace trace;
    CancellationSource first, second;
    auto linked = CancellationSource::CreateLinked({first.Token(), second.Token()});
    int calls = 0;
    // The registration has to be kept: when one goes out of scope its callback is removed, which
    // is why the dropped one below does not add its 100.
    auto kept = linked.Token().Register(Delegate<void()>::Lambda([&calls] { ++calls; }));
    {
        auto dropped = linked.Token().Register(Delegate<void()>::Lambda([&calls] { calls += 100; }));
    }
    Task<> task = Delayed(10.0f, Async::Clock::Real, linked.Token(), &trace);
    // Cancellation passes from a source to those linked to it, not back to the other sources:
    // first stays as it was.
    second.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(first.IsCancellationRequested());
    EXPECT_EQ(calls, 1);
    // Cancelling again does not run the callbacks a second time.
    second.Cancel();
    EXPECT_EQ(calls, 1);

    // A source that goes away cancels: nothing could cancel its tokens any more.
    CancellationToken orphan;
    bool orphanCalled = false;
    CancellationRegistration orphanCall;
    {
        CancellationSource gone;
        orphan = gone.Token();
        orphanCall = orphan.Register(Delegate<void()>::Lambda([&orphanCalled] { orphanCalled = true; }));
    }
    EXPECT_TRUE(orphan.IsCancellationRequested());
    EXPECT_TRUE(orphanCalled);
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());

    auto object = std::make_unique<Object>();
    CancellationSource watching;
    watching.CancelWhenDestroyed(object.get());
    bool fired = false;
    auto registration = watching.Token().Register(Delegate<void()>::Lambda([&fired] { fired = true; }));
    Frame();
    EXPECT_FALSE(fired);
    object.reset();
    Frame();  // nobody asked the token: the scheduler's update fires it
    EXPECT_TRUE(fired);
    // The cancellation came in frame 1, but the waiting task learned of it in the next Frame,
    // which is frame 2.
    EXPECT_EQ(trace, Trace{"cancelled at frame 2"});
    // Disposing is also tried after the callbacks have run, and for orphanCall even after its
    // source is gone.
    registration.Dispose();
    orphanCall.Dispose();
    kept.Dispose();
}

// Has no base class: WaitUntilDone accepts it for its IsDone method.
struct Job {
    bool done = false;
    bool IsDone() const { return done; }
};

Task<> WaitsForJob(const Job* job, Trace* trace) {
    co_await Async::WaitUntilDone(*job);
    trace->push_back("job done at frame " + std::to_string(Time::frameCount()));
    co_await Async::WaitUntil([job] { return job->done; });  // holds already: no frame passes
    co_await Async::EndOfFrame();
    trace->push_back("end of frame " + std::to_string(Time::frameCount()));
}

TEST_F(TaskTest, PolledOperationsAndEndOfFrame) {
    Trace trace;
    Job job;
    Task<> task = WaitsForJob(&job, &trace);
    Frame();
    job.done = true;
    // Frame is taken apart here so that the trace can be read between the update and the end of
    // frame 3.
    Time::BeginFrame(0.1f);
    Scheduler::Update();
    EXPECT_EQ(trace, Trace{"job done at frame 3"});
    Scheduler::EndOfFrame();
    EXPECT_EQ(trace, (Trace{"job done at frame 3", "end of frame 3"}));
    EXPECT_TRUE(task.IsDone());
}

Task<int> Slow() {
    co_await Async::DelayFrame(3);
    co_return 7;
}

Routine AwaitsSlow(int* result) {
    *result = co_await Slow();
}

TEST_F(TaskTest, ATaskAwaitedByAStoppedRoutineRunsOnAndIsReleased) {
    auto owner = std::make_unique<Object>();
    int result = 0;
    // Slow needs three frames from frame 1 and ends in frame 4. The routine is gone in frame 3, so
    // nothing is left to store the 7 and result stays 0.
    RoutineHandle routine = Scheduler::Start(AwaitsSlow(&result), owner.get());
    EXPECT_EQ(Scheduler::TaskCount(), 1u);
    Frame();
    owner.reset();
    Frame();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Scheduler::TaskCount(), 1u);  // the task goes on by itself
    Frame();
    Frame();
    EXPECT_EQ(Scheduler::TaskCount(), 0u);
    EXPECT_EQ(result, 0);
}

Task<> Endless(CancellationToken token) {
    while (true)
        co_await Async::NextFrame(token);
}

Task<> AwaitsEndless() {
    co_await Endless({});
}

TEST_F(TaskTest, ResetDestroysWaitingTasksAndTheirObjectsReadAsCancelled) {
    Task<> held = AwaitsEndless();
    Endless({}).Forget();
    Frame();
    // The three are AwaitsEndless, the Endless it awaits and the forgotten one.
    EXPECT_EQ(Scheduler::TaskCount(), 3u);
    World::Reset();
    EXPECT_EQ(Scheduler::TaskCount(), 0u);
    // The Task object outlives its destroyed coroutine and still answers: it counts as done, and
    // asking for the result throws.
    EXPECT_TRUE(held.IsDone());
    EXPECT_EQ(held.Status(), TaskStatus::Canceled);
    EXPECT_THROW(held.GetResult(), OperationCanceled);
}

}  // namespace
}  // namespace Engine

/*
 * Checks when routines resume, how they stop and where their exceptions go, by stepping frames by
 * hand. The fixture's Frame advances Time, then calls Scheduler::Update, then
 * Scheduler::EndOfFrame, and routines append to a trace that is compared afterwards.
 * Scheduler::Start runs a routine up to its first unfinished wait before it returns. Routines
 * write through pointers to a test's locals, so they have to be finished, stopped or destroyed by
 * World::Reset before those locals go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Scheduler.h"
#include "platform/async/TaskHandle.h"
#include "platform/async/Waits.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

using Trace = std::vector<std::string>;

// Counts the frames that are alive, so that a test can see a routine's frame destroyed.
struct FrameProbe {
    // Lives in a coroutine's frame as a local, so its destructor runs whether the routine returns,
    // throws or is destroyed while it waits.
    explicit FrameProbe(int* alive) : alive(alive) { ++*alive; }
    ~FrameProbe() { --*alive; }
    int* alive;
};

struct Owner : Object {
    bool canRun = true;
    bool CanRunRoutines() const override { return canRun; }
};

class RoutineTest : public ::testing::Test {
protected:
    // Resetting puts the frame count back to 0, so the first Frame of a test is frame 1.
    void SetUp() override {
        World::Reset();
        Log::SetEchoLevel(Log::Level::Exception);
        listener = Log::AddListener([this](Log::Level level, std::string_view message, std::string_view) {
            if (level == Log::Level::Exception)
                exceptions.emplace_back(message);
        });
    }
    void TearDown() override {
        World::Reset();
        Log::RemoveListener(listener);
        EXPECT_EQ(Scheduler::RoutineCount(), 0u);
    }

    // One frame as the frame loop runs it, with a mark of where the frame stands.
    void Frame(Trace& trace, float dt = 0.1f) {
        Time::BeginFrame(dt);
        trace.push_back("F" + std::to_string(Time::frameCount()));
        Scheduler::Update();
        trace.push_back("draw");
        Scheduler::EndOfFrame();
    }

    std::uint64_t listener = 0;
    std::vector<std::string> exceptions;
};

Routine Steps(Trace* trace) {
    trace->push_back("start");
    co_await WaitForNextFrame{};
    trace->push_back("next frame");
    // A delay of 0 still gives up the frame: awaited in frame 2, it ends in frame 3.
    co_await WaitForSeconds(0.0f);
    trace->push_back("delay 0");
    // Awaited during the update of frame 3, this ends with that same frame. The one after it is
    // awaited while the end of frame 3 is being handled, so it lasts until the end of frame 4.
    co_await WaitForEndOfFrame{};
    trace->push_back("end of frame");
    co_await WaitForEndOfFrame{};
    trace->push_back("end of next frame");
}

TEST_F(RoutineTest, StepsFallIntoTheRightFrames) {
    Trace trace;
    Frame(trace);
    Scheduler::Start(Steps(&trace));
    trace.push_back("after start");
    Scheduler::Update();  // a second update in the same frame resumes nothing
    Frame(trace);
    Frame(trace);
    Frame(trace);
    Frame(trace);
    EXPECT_EQ(trace, (Trace{"F1", "draw", "start", "after start", "F2", "next frame", "draw", "F3", "delay 0",
                            "draw", "end of frame", "F4", "draw", "end of next frame", "F5", "draw"}));
}

// Takes name and custom by value, so both live in the coroutine's frame for as long as the wait
// needs them. Just the default branch dereferences custom; a caller that picks another branch may
// pass null.
Routine Waiting(std::string name, std::unique_ptr<CustomWait> custom, int which, Trace* trace) {
    switch (which) {
        case 0:
            co_await WaitForSeconds(0.25f);
            break;
        case 1:
            co_await WaitForSecondsRealtime(0.25f);
            break;
        case 2:
            co_await WaitForFrames(3);
            break;
        case 3:
            co_await WaitUntil([] { return Time::frameCount() >= 4; });
            break;
        case 4:
            co_await WaitWhile([] { return Time::frameCount() < 4; });
            break;
        default:
            co_await *custom;
            break;
    }
    trace->push_back(name + "@" + std::to_string(Time::frameCount()));
}

struct UntilFrame : CustomWait {
    // True means go on waiting, the reverse of a WaitUntil predicate, so this wait ends in frame
    // 5.
    bool KeepWaiting() override { return Time::frameCount() < 5; }
};

// With 0.1 seconds per frame, 0.25 seconds take three frames after frame 1 and end in frame 4. At
// half speed a frame adds 0.05, so five are needed and the wait ends in frame 6. Real time ignores
// the scale and ends in frame 4 even at scale 0.
TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    struct Case {
        const char* name;
        int which;
        float timeScale;
        const char* expected;
    };
    // Started in frame 1 at 10 frames per second.
    const Case cases[] = {
        {"seconds", 0, 1.0f, "seconds@4"},   {"seconds half speed", 0, 0.5f, "seconds half speed@6"},
        {"realtime", 1, 0.0f, "realtime@4"}, {"frames", 2, 1.0f, "frames@4"},
        {"until", 3, 1.0f, "until@4"},       {"while", 4, 1.0f, "while@4"},
        {"custom", 5, 1.0f, "custom@5"},
    };
    for (const auto& c : cases) {
        World::Reset();
        Time::SetTimeScale(c.timeScale);
        Trace frames, trace;
        Frame(frames);
        Scheduler::Start(Waiting(c.name, std::make_unique<UntilFrame>(), c.which, &trace));
        for (int i = 0; i < 8; ++i)
            Frame(frames);
        EXPECT_EQ(trace, Trace{c.expected}) << c.name;
    }
}

TEST_F(RoutineTest, APredicateThatHoldsAlreadyGoesOnAtOnce) {
    Trace frames, trace;
    Frame(frames);
    Scheduler::Start(Waiting("until", nullptr, 3, &trace));  // frame 1: not yet
    Frame(frames);
    Frame(frames);
    Frame(frames);
    Scheduler::Start(Waiting("at once", nullptr, 3, &trace));  // frame 4: holds
    // No frame has run since the second Start: its predicate held when first asked, so the routine
    // finished inside that call.
    EXPECT_EQ(trace, (Trace{"until@4", "at once@4"}));
}

// Counts one step when started and one more for a frame that resumes it, so after n frames steps
// has grown by n + 1 if it is still running.
Routine Forever(int* alive, int* steps) {
    FrameProbe probe(alive);
    while (true) {
        ++*steps;
        co_await WaitForNextFrame{};
    }
}

// Counts the same way but is resumed by EndOfFrame instead of Update, so stopping is checked for
// both phases.
Routine ForeverAtEnd(int* alive, int* steps) {
    FrameProbe probe(alive);
    while (true) {
        ++*steps;
        co_await WaitForEndOfFrame{};
    }
}

TEST_F(RoutineTest, OwnerGoneOrInactiveStopsItsRoutinesForGood) {
    Trace frames;
    auto owner = std::make_unique<Owner>();
    auto other = std::make_unique<Owner>();
    int alive = 0, ownerSteps = 0, endSteps = 0, otherSteps = 0;
    Frame(frames);
    RoutineHandle a = Scheduler::Start(Forever(&alive, &ownerSteps), owner.get());
    RoutineHandle b = Scheduler::Start(ForeverAtEnd(&alive, &endSteps), owner.get());
    RoutineHandle c = Scheduler::Start(Forever(&alive, &otherSteps), other.get());
    Frame(frames);
    EXPECT_EQ(ownerSteps, 2);
    EXPECT_EQ(endSteps, 2);

    owner->canRun = false;
    Frame(frames);
    owner->canRun = true;  // coming back does not revive them
    Frame(frames);
    EXPECT_EQ(ownerSteps, 2);
    EXPECT_EQ(endSteps, 2);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    // Reporting that they no longer run is not enough: the frames of both stopped routines are
    // destroyed too, which leaves the one with the other owner.
    EXPECT_EQ(alive, 1);

    other.reset();
    EXPECT_FALSE(c.IsRunning());  // asking after the owner went stops it at once
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(otherSteps, 4);

    // An inactive owner cannot start one.
    owner->canRun = false;
    EXPECT_FALSE(Scheduler::Start(Forever(&alive, &ownerSteps), owner.get()).IsRunning());
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, StopAllOfAnOwnerAndStaleHandles) {
    Trace frames;
    auto owner = std::make_unique<Owner>();
    int alive = 0, steps = 0;
    Frame(frames);
    RoutineHandle first = Scheduler::Start(Forever(&alive, &steps), owner.get());
    Scheduler::Start(Forever(&alive, &steps), owner.get());
    RoutineHandle free = Scheduler::Start(Forever(&alive, &steps));
    Scheduler::StopAll(owner.get());
    // StopAll destroys the two owned frames at once, without waiting for an update, and spares the
    // routine started without an owner.
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(first.IsRunning());

    // The stale handle must not reach a new routine in the reused slot.
    RoutineHandle reused = Scheduler::Start(Forever(&alive, &steps));
    first.Stop();
    first.Stop();
    EXPECT_TRUE(reused.IsRunning());
    EXPECT_TRUE(free.IsRunning());
    free.Stop();
    reused.Stop();
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(RoutineHandle().IsRunning());
}

Routine StopsItself(RoutineHandle* self, Trace* trace) {
    // This wait must come before self is used: Start runs the body up to here before it returns,
    // and the caller's handle is assigned after that.
    co_await WaitForNextFrame{};
    // The body is running at this moment, so its frame cannot be destroyed yet; the stop takes
    // effect when it next suspends.
    self->Stop();
    trace->push_back("goes on to its next wait");
    co_await WaitForNextFrame{};
    trace->push_back("never");
}

TEST_F(RoutineTest, StoppingFromInsideEndsAtTheNextWait) {
    Trace frames, trace;
    Frame(frames);
    RoutineHandle handle;
    handle = Scheduler::Start(StopsItself(&handle, &trace));
    Frame(frames);
    Frame(frames);
    EXPECT_EQ(trace, Trace{"goes on to its next wait"});
    EXPECT_FALSE(handle.IsRunning());
}

Routine Fails(int* alive, bool inPredicate) {
    FrameProbe probe(alive);
    co_await WaitForNextFrame{};
    if (inPredicate)
        co_await WaitUntil([]() -> bool { throw std::runtime_error("predicate broke"); });
    throw std::runtime_error("routine broke");
}

Routine Inner(Trace* trace, bool fail) {
    trace->push_back("inner starts");
    co_await WaitForNextFrame{};
    if (fail)
        throw std::runtime_error("inner broke");
    trace->push_back("inner ends");
}

// The first Inner ends in frame 2, where Outer goes on and starts the second, and that one throws
// in frame 3. Because the exception is caught here, it does not appear in the log.
Routine Outer(Trace* trace) {
    co_await Inner(trace, false);
    trace->push_back("outer goes on in the same frame " + std::to_string(Time::frameCount()));
    try {
        co_await Inner(trace, true);
    } catch (const std::exception& error) {
        trace->push_back(std::string("outer caught ") + error.what());
    }
}

TEST_F(RoutineTest, ExceptionsEndOnlyTheirRoutineAndReachAnAwaitingOne) {
    Trace frames, trace;
    int alive = 0, steps = 0;
    Frame(frames);
    Scheduler::Start(Fails(&alive, false));
    Scheduler::Start(Fails(&alive, true));
    Scheduler::Start(Forever(&alive, &steps));
    Scheduler::Start(Outer(&trace));
    Frame(frames);
    Frame(frames);
    Frame(frames);
    EXPECT_EQ(exceptions,
              (std::vector<std::string>{"routine broke (in routine)", "predicate broke (in routine)"}));
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(trace, (Trace{"inner starts", "inner ends", "outer goes on in the same frame 2", "inner starts",
                            "outer caught inner broke"}));
    World::Reset();  // before the counters go
}

// Waits once more after step 2, so its end comes a frame later than its last trace entry.
Routine Counter(Trace* trace, int* alive) {
    FrameProbe probe(alive);
    for (int i = 0; i < 3; ++i) {
        trace->push_back("step " + std::to_string(i));
        co_await WaitForNextFrame{};
    }
}

TEST_F(RoutineTest, TaskRunnerPausesResumesStopsAndReportsItsEnd) {
    Trace frames, trace;
    int alive = 0;
    std::vector<bool> finished;
    // The flag tells the two endings apart: true after Stop, false when the routine ran to its end
    // by itself.
    auto onFinished =
        TaskHandle::FinishedHandler::Lambda([&finished](bool manual) { finished.push_back(manual); });
    Frame(frames);
    TaskHandle task = TaskHandle::Start(Counter(&trace, &alive), onFinished);
    EXPECT_EQ(trace, Trace{"step 0"});
    EXPECT_TRUE(task.Running());
    task.Pause();
    Frame(frames);
    Frame(frames);
    EXPECT_TRUE(task.Running());
    EXPECT_TRUE(task.Paused());
    EXPECT_EQ(trace.size(), 1u);
    task.Resume();
    for (int i = 0; i < 4; ++i)
        Frame(frames);
    EXPECT_EQ(trace, (Trace{"step 0", "step 1", "step 2"}));
    EXPECT_FALSE(task.Running());
    EXPECT_FALSE(task.Paused());
    task.Stop();  // after its end: nothing
    EXPECT_EQ(finished, std::vector<bool>{false});

    TaskHandle stopped = TaskHandle::Start(Counter(&trace, &alive), onFinished);
    // Copies refer to the same run, so stopping through both reports the end once.
    TaskHandle copy = stopped;
    copy.Stop();
    stopped.Stop();
    EXPECT_FALSE(stopped.Running());
    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, ResetDestroysEveryRoutine) {
    Trace frames;
    int alive = 0, steps = 0;
    bool called = false;
    Frame(frames);
    RoutineHandle routine = Scheduler::Start(Forever(&alive, &steps));
    TaskHandle task =
        TaskHandle::Start(ForeverAtEnd(&alive, &steps),
                          TaskHandle::FinishedHandler::Lambda([&called](bool) { called = true; }));
    World::Reset();
    EXPECT_EQ(alive, 0);
    // A reset destroys the routine without reporting an end to its handler.
    EXPECT_FALSE(called);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(task.Running());
    Frame(frames);  // the scheduler comes back to life after a reset
    Scheduler::Start(Forever(&alive, &steps));
    EXPECT_EQ(alive, 1);
    // Must come before alive and steps go out of scope, since the probe in the destroyed frame
    // still decrements alive. The reset in TearDown would be too late.
    World::Reset();
}

}  // namespace
}  // namespace Engine

/*
 * Resumes suspended coroutines once per frame phase and keeps the tables that say which routines
 * and task frames still exist. A coroutine that suspends puts its wait on one of two lists through
 * Register; Pass polls each eligible wait and resumes it, through Step for a routine or directly
 * for a task. Routines end in Finish, while task entries go when their promise is destroyed. Both
 * tables reuse entries through free lists and raise a generation on release, so an old index and
 * generation pair stops matching. All of this lives in the single State returned by S(), without
 * locking.
 */
#include "platform/async/Scheduler.h"

#include <deque>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/device/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

// An entry for one started routine, reused after it ends. Generations start at 1, so the 0 in a
// default handle matches no slot. hasOwner is kept beside owner because a routine without an owner
// may run, while one whose owner has been destroyed must stop.
struct RoutineSlot {
    Routine::Handle root;
    Ref<Object> owner;
    Delegate<void(bool)> onFinished;
    std::uint32_t generation = 1;
    bool live = false;
    bool hasOwner = false;
    bool running = false;  // inside one of its steps now
    bool stopRequested = false;
    bool paused = false;
};

// Refers to a task's frame without tracking who owns it. Clear uses the stored handle to destroy
// frames that are still alive.
struct TaskFrame {
    std::coroutine_handle<> frame;
    std::uint32_t generation = 1;
    bool live = false;
};

struct State {
    // Deques keep references stable while routines start routines.
    std::deque<RoutineSlot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t liveRoutines = 0;

    std::deque<TaskFrame> tasks;
    std::vector<std::uint32_t> freeTasks;
    std::size_t liveTasks = 0;

    // While a wait is listed, its index equals its position here. A removed wait leaves a null
    // entry until Compact closes the gap.
    std::vector<detail::PendingWait*> updateWaits;
    std::vector<detail::PendingWait*> endWaits;
    bool inEndOfFrame = false;
    bool hooked = false;
};

// The frame loop's phase hooks outlive world resets, so they are added once per process.
void HookIntoFrameLoop() {
    static const bool hooked = [] {
        FrameLoop::AddPhaseHook(FrameLoop::Phase::Routines, [] { Scheduler::Update(); });
        FrameLoop::AddPhaseHook(FrameLoop::Phase::EndOfFrame, [] { Scheduler::EndOfFrame(); });
        return true;
    }();
    (void)hooked;
}

// The first use, and the first use after each world reset, adds a reset hook. The hook clears the
// flag only after Clear has finished, so the S() calls made during clearing do not add a second
// one.
State& S() {
    static State state;
    if (!state.hooked) {
        HookIntoFrameLoop();
        state.hooked = true;
        World::AddResetHook([] {
            Scheduler::Clear();
            S().hooked = false;
        });
    }
    return state;
}

std::vector<detail::PendingWait*>& ListOf(detail::WaitPhase phase) {
    return phase == detail::WaitPhase::Update ? S().updateWaits : S().endWaits;
}

bool OwnerAllows(const RoutineSlot& slot) {
    if (!slot.hasOwner)
        return true;
    Object* owner = slot.owner.Get();
    return owner != nullptr && owner->CanRunRoutines();
}

void LogEscaped(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& escaped) {
        Log::Exception(escaped.what(), "routine");
    } catch (...) {
        Log::Exception("unknown exception", "routine");
    }
}

// Ends a routine: the slot is given back first, so that whatever the frame's destructors do
// (stop or start routines, ask handles) sees a consistent table.
void Finish(std::uint32_t index, bool stoppedManually, bool notify) {
    auto& state = S();
    RoutineSlot& slot = state.slots[index];
    Routine::Handle root = std::exchange(slot.root, {});
    auto onFinished = std::move(slot.onFinished);
    slot.onFinished = {};
    slot.owner.Reset();
    slot.live = false;
    slot.running = slot.stopRequested = slot.paused = slot.hasOwner = false;
    // From here on, handles to the ended routine are stale, even before another routine takes the
    // slot.
    ++slot.generation;
    state.freeSlots.push_back(index);
    --state.liveRoutines;

    // The exception lives in the promise, so it must be copied out before the frame is destroyed.
    // A routine stopped at a wait is not done and has no outcome to read.
    std::exception_ptr error = root.done() ? root.promise().error : nullptr;
    root.destroy();
    if (error)
        LogEscaped(error);
    // The callback comes last, when the slot is already free, so it may start a routine that
    // reuses this very index.
    if (notify && onFinished) {
        try {
            onFinished(stoppedManually);
        } catch (const std::exception& escaped) {
            Log::Exception(escaped.what(), "task finished callback");
        } catch (...) {
            Log::Exception("unknown exception", "task finished callback");
        }
    }
}

// Resumes the innermost waiting coroutine, which may be a nested routine, whereas completion is
// judged on the outermost one. The running flag makes Stop leave a mark instead of destroying a
// frame that is executing. If the routine reaches its end in the same step in which a stop was
// requested, completion wins and the callback receives false.
void Step(std::uint32_t index, std::coroutine_handle<> next) {
    S().slots[index].running = true;
    next.resume();
    RoutineSlot& slot = S().slots[index];
    slot.running = false;
    if (slot.root.done())
        Finish(index, false, true);
    else if (slot.stopRequested)
        Finish(index, true, true);
}

// An update wait begun in frame 10 can end in frame 11 at the earliest. An end-of-frame wait begun
// earlier in frame 10 can end in that frame's closing pass, but one begun during that pass has
// begunAtEnd set and is held until frame 11.
bool Eligible(const detail::PendingWait& wait, bool endPhase) {
    std::int64_t frame = Time::frameCount();
    if (!endPhase)
        return wait.frame < frame;
    return wait.frame < frame || !wait.begunAtEnd;
}

// Closes the gaps without changing the order and renumbers the waits: A, null, B becomes A at 0
// and B at 1, with size 2.
void Compact(std::vector<detail::PendingWait*>& list) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == nullptr)
            continue;
        list[i]->index = static_cast<std::int32_t>(kept);
        list[kept++] = list[i];
    }
    list.resize(kept);
}

// One pass over a wait list. Entries may be removed (set to null) and appended while it runs;
// only those present when it began are considered, and nothing is held across a resumption.
void Pass(detail::WaitPhase phase) {
    auto& state = S();
    const bool endPhase = phase == detail::WaitPhase::EndOfFrame;
    auto& list = ListOf(phase);
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Entries are read by index on each turn because a resumed coroutine may append a wait and
        // make the vector reallocate.
        detail::PendingWait* wait = list[i];
        if (wait == nullptr || !Eligible(*wait, endPhase))
            continue;
        const std::uint32_t routine = wait->routine;
        if (routine != detail::noRoutine) {
            RoutineSlot& slot = state.slots[routine];
            // The owner is checked before the pause flag, so a paused routine still ends when its
            // owner goes. Finish destroys the frame that holds this wait, and the wait's
            // destructor clears its list entry, so it must not be touched afterwards.
            if (!OwnerAllows(slot)) {
                Finish(routine, true, true);
                continue;
            }
            // A paused routine is not polled at all: neither its condition nor its cancellation
            // token is looked at until it is unpaused.
            if (slot.paused || !wait->Poll())
                continue;
            // The wait is unlisted before resuming because it may be destroyed as soon as the
            // coroutine goes on; index -1 tells its destructor that there is nothing to
            // unregister.
            list[i] = nullptr;
            wait->index = -1;
            Step(routine, wait->handle);
        } else {
            // A task has no slot, owner or pause flag, and its own final suspension deals with
            // completion, so nothing needs finishing after the resume.
            if (!wait->Poll())
                continue;
            list[i] = nullptr;
            wait->index = -1;
            wait->handle.resume();
        }
    }
    Compact(list);
}

}  // namespace

namespace detail {

void Register(PendingWait& wait) {
    auto& state = S();
    wait.frame = Time::frameCount();
    wait.begunAtEnd = state.inEndOfFrame;
    auto& list = ListOf(wait.phase);
    wait.index = static_cast<std::int32_t>(list.size());
    list.push_back(&wait);
}

// Leaves a null instead of erasing, since a pass may be walking the list and the other waits rely
// on their positions. The identity check covers a stale index: Clear empties the lists without
// resetting the waits.
void Unregister(PendingWait& wait) {
    auto& list = ListOf(wait.phase);
    if (wait.index >= 0 && static_cast<std::size_t>(wait.index) < list.size() && list[wait.index] == &wait)
        list[wait.index] = nullptr;
    wait.index = -1;
}

std::uint32_t AddTaskFrame(std::coroutine_handle<> frame, std::uint32_t& generation) {
    auto& state = S();
    std::uint32_t index;
    if (state.freeTasks.empty()) {
        index = static_cast<std::uint32_t>(state.tasks.size());
        state.tasks.emplace_back();
    } else {
        index = state.freeTasks.back();
        state.freeTasks.pop_back();
    }
    TaskFrame& entry = state.tasks[index];
    entry.frame = frame;
    entry.live = true;
    generation = entry.generation;
    ++state.liveTasks;
    return index;
}

void RemoveTaskFrame(std::uint32_t index) {
    auto& state = S();
    if (index >= state.tasks.size() || !state.tasks[index].live)
        return;
    TaskFrame& entry = state.tasks[index];
    entry.live = false;
    entry.frame = {};
    ++entry.generation;
    state.freeTasks.push_back(index);
    --state.liveTasks;
}

// The index alone is not enough. If entry 3 is released at generation 1 and reused at 2, a task
// object still holding 3 and 1 is told that its frame has gone.
bool IsTaskFrameAlive(std::uint32_t index, std::uint32_t generation) {
    auto& state = S();
    return index < state.tasks.size() && state.tasks[index].live &&
           state.tasks[index].generation == generation;
}

void ReportUnobserved(const std::exception_ptr& error, const char* where) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& escaped) {
        Log::Exception(escaped.what(), where);
    } catch (...) {
        Log::Exception("unknown exception", where);
    }
}

// The error must not be null, as std::rethrow_exception requires; Task::Status tests for that
// first.
bool IsCanceled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace detail

RoutineHandle Scheduler::Start(Routine routine, Ref<Object> owner) {
    return StartRoutine(std::move(routine), owner, {});
}

RoutineHandle Scheduler::StartRoutine(Routine routine, Ref<Object> owner, Delegate<void(bool)> onFinished) {
    if (!routine)
        return {};
    auto& state = S();
    // The owner is tested on a temporary slot so that a refusal leaves the table unchanged. The
    // routine parameter still owns the unstarted frame then and destroys it on return.
    RoutineSlot probe;
    probe.owner = owner;
    probe.hasOwner = owner.WasAssigned();
    if (!OwnerAllows(probe)) {
        Log::Warning("Scheduler::Start:: the routine's owner is gone or may not run routines; not started");
        return {};
    }
    std::uint32_t index;
    if (state.freeSlots.empty()) {
        index = static_cast<std::uint32_t>(state.slots.size());
        state.slots.emplace_back();
    } else {
        index = state.freeSlots.back();
        state.freeSlots.pop_back();
    }
    RoutineSlot& slot = state.slots[index];
    slot.root = routine.Release();
    // Must be set before the first step: each wait copies this index when it suspends, and nested
    // routines inherit it from their parent.
    slot.root.promise().slot = index;
    slot.owner = owner;
    slot.hasOwner = probe.hasOwner;
    slot.onFinished = std::move(onFinished);
    slot.live = true;
    ++state.liveRoutines;
    // Taken before the step because the routine may end within it, which raises the slot's
    // generation. A handle built afterwards could match the slot's next routine.
    RoutineHandle handle(index, slot.generation);
    Step(index, slot.root);
    return handle;
}

// The size is read again on each turn, since stopping a routine can run a finished callback that
// starts another one. A routine that is inside its own step is only marked here.
void Scheduler::StopAll(const Ref<Object>& owner) {
    auto& state = S();
    for (std::uint32_t i = 0; i < state.slots.size(); ++i) {
        RoutineSlot& slot = state.slots[i];
        if (slot.live && slot.hasOwner && slot.owner == owner)
            Stop(i, slot.generation);
    }
}

void Scheduler::Update() {
    // Comes before the pass so that waits cancelled by a vanished object end in this same update.
    detail::PollCancellationWatches();
    Pass(detail::WaitPhase::Update);
}

void Scheduler::EndOfFrame() {
    auto& state = S();
    // Register copies this flag into begunAtEnd, which Eligible reads.
    state.inEndOfFrame = true;
    Pass(detail::WaitPhase::EndOfFrame);
    state.inEndOfFrame = false;
}

// Stops after 16 rounds, so destructors that keep starting new work cannot hold it here forever.
void Scheduler::Clear() {
    auto& state = S();
    // Destroying frames runs their destructors, which may end or even start further work;
    // go round until nothing is left.
    for (int round = 0; round < 16 && (state.liveRoutines > 0 || state.liveTasks > 0); ++round) {
        for (std::uint32_t i = 0; i < state.slots.size(); ++i) {
            if (state.slots[i].live)
                Finish(i, true, false);
        }
        // Indices are collected with their generations first, because destroying one frame may
        // destroy others or let an entry be reused; the check before each destroy skips those. The
        // promise's destructor removes the entry and lowers liveTasks.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> frames;
        for (std::uint32_t i = 0; i < state.tasks.size(); ++i) {
            if (state.tasks[i].live)
                frames.emplace_back(i, state.tasks[i].generation);
        }
        for (auto [index, generation] : frames) {
            if (detail::IsTaskFrameAlive(index, generation))
                state.tasks[index].frame.destroy();
        }
    }
    state.updateWaits.clear();
    state.endWaits.clear();
    state.inEndOfFrame = false;
}

std::size_t Scheduler::RoutineCount() {
    return S().liveRoutines;
}

std::size_t Scheduler::TaskCount() {
    return S().liveTasks;
}

// Asking can have an effect: if the owner no longer allows the routine, it is stopped here, which
// may run its finished callback. A routine marked to stop already reads as ended, though its frame
// lives until the step returns.
bool Scheduler::IsRunning(std::uint32_t index, std::uint32_t generation) {
    auto& state = S();
    if (index >= state.slots.size())
        return false;
    RoutineSlot& slot = state.slots[index];
    if (!slot.live || slot.generation != generation || slot.stopRequested)
        return false;
    if (!OwnerAllows(slot)) {
        Stop(index, generation);
        return false;
    }
    return true;
}

void Scheduler::Stop(std::uint32_t index, std::uint32_t generation) {
    auto& state = S();
    if (index >= state.slots.size())
        return;
    RoutineSlot& slot = state.slots[index];
    if (!slot.live || slot.generation != generation || slot.stopRequested)
        return;
    if (slot.running) {
        slot.stopRequested = true;
        return;
    }
    Finish(index, true, true);
}

bool Scheduler::IsPaused(std::uint32_t index, std::uint32_t generation) {
    auto& state = S();
    return index < state.slots.size() && state.slots[index].live &&
           state.slots[index].generation == generation && state.slots[index].paused;
}

// Takes effect at the next pass, so a routine that pauses itself still runs on to its next wait. A
// stale handle changes nothing.
void Scheduler::SetPaused(std::uint32_t index, std::uint32_t generation, bool paused) {
    auto& state = S();
    if (index < state.slots.size() && state.slots[index].live && state.slots[index].generation == generation)
        state.slots[index].paused = paused;
}

void RoutineHandle::Stop() const {
    Scheduler::Stop(slot, generation);
}

bool RoutineHandle::IsRunning() const {
    return Scheduler::IsRunning(slot, generation);
}

}  // namespace Engine

/*
 * Queues callbacks with the frame they fall due and runs them from a hook at the start of a frame.
 * The first `Post` makes the state, which installs `RunDue` as that hook; `RunDue` then moves the
 * due calls out of the queue before it runs them.
 */
#include "platform/publisher/PublisherDispatch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/publisher/StandInState.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Engine {
namespace {

struct Pending {
    std::int64_t dueFrame;
    std::function<void()> call;
};

struct State {
    std::vector<Pending> pending;
};

void RunDue();

State& TheState() {
    return StandInState<State>::Get(RunDue);
}

void RunDue() {
    State& state = TheState();
    const std::int64_t now = Time::frameCount();
    // A call may post further calls; take the due ones out first, in the order they came.
    std::vector<Pending> due;
    auto split = std::stable_partition(state.pending.begin(), state.pending.end(),
                                       [now](const Pending& entry) { return entry.dueFrame > now; });
    std::move(split, state.pending.end(), std::back_inserter(due));
    state.pending.erase(split, state.pending.end());
    // `due` is a local, so a callback that posts again, and so may reallocate `pending`, does not
    // disturb this loop.
    for (auto& entry : due)
        FrameLoop::Guard("publisher callback", entry.call);
}

}  // namespace

void PublisherDispatch::Post(std::function<void()> call, int frames) {
    // `Post(call, 0)` in frame 10 is due in frame 11, the same as with 1.
    TheState().pending.push_back(Pending{Time::frameCount() + std::max(frames, 1), std::move(call)});
}

int PublisherDispatch::PendingCount() {
    // `Find` rather than `Get`, so that asking neither makes the state nor installs the hook.
    const State* state = StandInState<State>::Find();
    return state != nullptr ? static_cast<int>(state->pending.size()) : 0;
}

}  // namespace Engine

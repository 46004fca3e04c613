#include "platform/input/ApplicationEvents.h"

#include <deque>

#include "platform/scene/World.h"

namespace Engine {
namespace {

struct ApplicationState {
    std::deque<bool> pending;
    bool paused = false;
    Signal<void(bool)> pause;
};

ApplicationState& State() {
    return WorldState<ApplicationState>::Get();
}

}  // namespace

void ApplicationEvents::PushPause(bool paused) {
    State().pending.push_back(paused);
}

Signal<void(bool)>& ApplicationEvents::OnPause() {
    return State().pause;
}

bool ApplicationEvents::IsPaused() {
    return State().paused;
}

void ApplicationEvents::DeliverPending() {
    auto& state = State();
    // Take the list first: a handler may push another notice, which waits for the next frame.
    if (state.pending.empty())
        return;
    auto pending = std::move(state.pending);
    state.pending.clear();
    for (bool paused : pending) {
        state.paused = paused;
        state.pause.Raise(paused);
    }
}

}  // namespace Engine

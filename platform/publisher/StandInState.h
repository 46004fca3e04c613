#pragma once

#include <memory>

#include "platform/scene/FrameLoop.h"
#include "platform/scene/World.h"

namespace Engine {

/// The process-wide state of one of the publisher's stand-ins. It is made on first use,
/// optionally with a hook that then runs at the start of every frame (the frame loop's input
/// phase), and a world reset removes the hook and drops the state.
template <class State>
class StandInState {
public:
    StandInState() = delete;

    /// The state, made on first use; `tick`, when given, is hooked in at that moment.
    static State& Get(void (*tick)() = nullptr) {
        Slot& slot = Held();
        if (!slot.state) {
            slot.state = std::make_unique<State>();
            if (tick != nullptr)
                slot.hook = FrameLoop::AddPhaseHook(FrameLoop::Phase::Input, tick);
            World::AddResetHook([] {
                Slot& held = Held();
                if (held.state && held.hook != 0)
                    FrameLoop::RemovePhaseHook(held.hook);
                held = Slot{};
            });
        }
        return *slot.state;
    }

    /// The state when it has been made, else null; makes nothing.
    static State* Find() { return Held().state.get(); }

private:
    struct Slot {
        std::unique_ptr<State> state;
        int hook = 0;
    };

    static Slot& Held() {
        static Slot slot;
        return slot;
    }
};

}  // namespace Engine

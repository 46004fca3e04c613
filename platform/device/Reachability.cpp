#include "platform/device/Reachability.h"

#include "platform/scene/World.h"

namespace Engine {
namespace {

struct State {
    bool offline = false;
    bool hooked = false;
};

State& TheState() {
    static State state;
    if (!state.hooked) {
        state.hooked = true;
        World::AddResetHook([] { TheState() = State{}; });
    }
    return state;
}

}  // namespace

bool Reachability::IsReachable() {
    return !TheState().offline;
}

void Reachability::SetOffline(bool offline) {
    TheState().offline = offline;
}

}  // namespace Engine

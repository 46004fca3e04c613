/*
 * Keeps a single offline flag in the world's state; it starts false, so IsReachable answers true
 * until SetOffline(true).
 */
#include "platform/device/Reachability.h"

#include "platform/scene/World.h"

namespace Engine {
namespace {

struct State {
    bool offline = false;
};

State& TheState() {
    return WorldState<State>::Get();
}

}  // namespace

bool Reachability::IsReachable() {
    return !TheState().offline;
}

void Reachability::SetOffline(bool offline) {
    TheState().offline = offline;
}

}  // namespace Engine

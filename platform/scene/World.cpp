#include "platform/scene/World.h"

#include <vector>

#include "platform/scene/Resources.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Time.h"

namespace Engine {
namespace {

std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void World::AddResetHook(std::function<void()> hook) {
    Hooks().push_back(std::move(hook));
}

void World::Reset() {
    // A hook may bring another service to life and add its own hook; take the list first.
    auto hooks = std::move(Hooks());
    Hooks().clear();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        (*it)();
    SceneRuntime::Reset();
    Resources::Clear();
    Time::Reset();
}

}  // namespace Engine

#include "game/core/links/ServiceLinks.h"

#include "platform/scene/World.h"

namespace Tallyplunk {
namespace {

struct Held {
    ServiceLinks links;
    bool hooked = false;
};

Held& TheHeld() {
    static Held held;
    if (!held.hooked) {
        held.hooked = true;
        Engine::World::AddResetHook([] { TheHeld() = Held{}; });
    }
    return held;
}

}  // namespace

ServiceLinks& ServiceLinks::Get() {
    return TheHeld().links;
}

}  // namespace Tallyplunk

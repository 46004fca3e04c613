/*
 * Keeps one set of links in each world's state, so start-up and readers share it.
 */
#include "game/core/links/ServiceLinks.h"

#include "platform/scene/World.h"

namespace Tallyplunk {
namespace {

struct Held {
    ServiceLinks links;
};

Held& TheHeld() {
    return Engine::WorldState<Held>::Get();
}

}  // namespace

ServiceLinks& ServiceLinks::Get() {
    return TheHeld().links;
}

}  // namespace Tallyplunk

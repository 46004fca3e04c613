#include "game/core/board/BoardUnit.h"

#include "platform/scene/World.h"

namespace Tallyplunk {
namespace {

struct Counters {
    std::int32_t hash = 1;
    std::int32_t action = 1;
};

Counters& TheCounters() {
    return Engine::WorldState<Counters>::Get();
}

}  // namespace

std::int32_t UnitStamps::HASH_ID() {
    return TheCounters().hash;
}

std::int32_t UnitStamps::ACTION_ID() {
    return TheCounters().action;
}

std::int32_t UnitStamps::NextHash() {
    return TheCounters().hash++;
}

std::int32_t UnitStamps::NextActionId() {
    return TheCounters().action++;
}

void UnitStamps::ResetInitialHash() {
    TheCounters().hash = 1;
    TheCounters().action = 1;
}

void UnitStamps::ResetActionId(std::int32_t actionId) {
    TheCounters().action = actionId;
}

}  // namespace Tallyplunk

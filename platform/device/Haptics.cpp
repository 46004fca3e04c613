/*
 * Keeps the played patterns and a count of cancels in one record; cancelling removes nothing from
 * the list, and `Played` hands out the list itself, not a copy.
 */
#include "platform/device/Haptics.h"

#include "platform/scene/World.h"

namespace Engine {
namespace {

struct Record {
    std::vector<Haptics::Pattern> played;
    int cancels = 0;
};

Record& TheRecord() {
    return WorldState<Record>::Get();
}

}  // namespace

void Haptics::Play(Pattern pattern) {
    TheRecord().played.push_back(pattern);
}

void Haptics::Cancel() {
    ++TheRecord().cancels;
}

const std::vector<Haptics::Pattern>& Haptics::Played() {
    return TheRecord().played;
}

int Haptics::CancelCount() {
    return TheRecord().cancels;
}

}  // namespace Engine

#include "platform/device/Haptics.h"

#include "platform/scene/World.h"

namespace Engine {
namespace {

struct Record {
    std::vector<Haptics::Pattern> played;
    int cancels = 0;
    bool hooked = false;
};

Record& TheRecord() {
    static Record record;
    if (!record.hooked) {
        record.hooked = true;
        World::AddResetHook([] { TheRecord() = Record{}; });
    }
    return record;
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

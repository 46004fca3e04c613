#include "platform/device/Random.h"

namespace Engine {
namespace {

Random::State state{123456789u, 362436069u, 521288629u, 88675123u};

}  // namespace

void Random::InitState(std::uint32_t seed) {
    // Spread the seed over the four words with the usual linear step, so that nearby seeds
    // give unrelated sequences.
    state.x = seed;
    state.y = state.x * 1812433253u + 1u;
    state.z = state.y * 1812433253u + 1u;
    state.w = state.z * 1812433253u + 1u;
}

Random::State Random::GetState() {
    return state;
}
void Random::SetState(State newState) {
    state = newState;
}

std::uint32_t Random::Next() {
    std::uint32_t t = state.x ^ (state.x << 11);
    state.x = state.y;
    state.y = state.z;
    state.z = state.w;
    state.w = state.w ^ (state.w >> 19) ^ t ^ (t >> 8);
    return state.w;
}

float Random::Value() {
    // 23 bits spread over [0, 1] with both ends reachable.
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    float t = Value();
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Next() % span);
}

}  // namespace Engine

#pragma once

#include <cstdint>

namespace Engine {

/// The engine's global generator (xorshift128), the same sequence on every machine for
/// one seed. The host seeds it at start; uniform choices and shuffles draw from it.
class Random {
public:
    struct State {
        std::uint32_t x, y, z, w;
    };

    static void InitState(std::uint32_t seed);
    static State GetState();
    static void SetState(State state);

    /// Next raw 32-bit value.
    static std::uint32_t Next();
    /// A float in [0, 1], both ends included.
    static float Value();
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// An int in [min, max); min when max <= min.
    static int Range(int min, int max);
};

}  // namespace Engine

/*
 * Times five random number generators, each seeded with 1, and logs for each its relative time and
 * its share of repeated values. `Start` runs them one after another, and the first to be measured
 * sets the time base for the rest, so their order matters.
 */
#include "framework/foundation/TestPRNG.h"

#include <chrono>
#include <unordered_set>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/IRandomNumberGenerator.h"
#include "platform/device/Log.h"

namespace Korvo {

ENGINE_COMPONENT(TestPRNG);

void TestPRNG::Start() {
    EngineRandom engine(1);
    SystemRandom system(1);
    MersenneTwister twister(1);
    Xor128 xor128(1);
    XorshiftPlus plus(1);
    Bench(engine);
    Bench(system);
    Bench(twister);
    Bench(xor128);
    Bench(plus);
}

std::int64_t TestPRNG::Measure(IRandomNumberGenerator& rng, std::string_view name) {
    using Clock = std::chrono::steady_clock;
    Clock::duration elapsed{};
    std::unordered_set<float> distinct;
    for (std::int32_t i = 0; i < count; ++i) {
        auto start = Clock::now();
        float value = rng.Next();
        elapsed += Clock::now() - start;
        if (value <= 0.0f) {
            Engine::Log::Info(name);
            break;
        }
        distinct.insert(value);
    }
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(elapsed)
            .count();
    // Only a negative `maxTime` is replaced. With a base of 2000 ticks, a later generator that
    // needs 500 is logged as 25.00%.
    if (maxTime < 0)
        maxTime = ticks;
    double share = maxTime > 0 ? static_cast<double>(ticks) * 100.0 / static_cast<double>(maxTime) : 0.0;
    // 1000 draws with 990 distinct values give 1.00%; a `count` of 0 gives 0 instead of a division
    // by zero.
    double repeat = count > 0 ? (1.0 - static_cast<double>(distinct.size()) / count) * 100.0 : 0.0;
    Engine::Log::Info(
        Formatter::Format(" - {0}: {1:0.00}% / repeat={2:0.00}%", {std::string(name), share, repeat}));
    return ticks;
}

}  // namespace Korvo

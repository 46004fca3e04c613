#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace Korvo {

class IRandomNumberGenerator;

/// Measures the speed and the repeat rate of the pluggable generators when it starts, and logs
/// one line per generator, its time relative to the first one's.
class TestPRNG : public Engine::Component {
public:
    static void Describe(Engine::Fields<TestPRNG>& fields) { fields.Add("count", &TestPRNG::count); }

    std::int32_t count = 1000000;
    std::int64_t maxTime = -1;

    /// Draws `count` values with a stopwatch around each draw and logs
    /// " - {0}: {1:0.00}% / repeat={2:0.00}%"; a draw of 0 or less stops early. Returns the
    /// elapsed ticks (100 ns).
    template <class G>
    std::int64_t Bench(G& rng) {
        return Measure(rng, G::typeName);
    }

protected:
    void Start() override;

private:
    std::int64_t Measure(IRandomNumberGenerator& rng, std::string_view name);
};

}  // namespace Korvo

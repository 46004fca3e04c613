/*
 * Draws from the engine's generator; the bounds' type picks the overload, and so whether `max` is
 * possible.
 */
#include "framework/foundation/RandomRanges.h"

#include "platform/device/Random.h"

namespace Korvo {

std::int32_t IntRange::Get() const {
    return Engine::Random::Range(min, max);
}

float FloatRange::Get() const {
    return Engine::Random::Range(min, max);
}

}  // namespace Korvo

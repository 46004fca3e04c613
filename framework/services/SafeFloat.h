#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/services/SafeData.h"

namespace Korvo {

/// A float held masked in fixed point (1/100000 unless the precision is changed). Increments
/// go into a queue of ten slots whose sum is the value, so that small steps do not pile up
/// float rounding; when the queue is full it is folded into one slot and a new offset drawn.
/// Synced like `SafeInt`.
class SafeFloat {
public:
    explicit SafeFloat(float value = 0.0f, std::string key = {},
                       SafeData::SyncMode syncMode = SafeData::SyncMode::None);
    SafeFloat(std::string key, SafeData::SyncMode syncMode) : SafeFloat(0.0f, std::move(key), syncMode) {}

    float Get() const;
    float Reset(float n);
    /// Adds `n` and returns the new value.
    float Incr(float n);
    /// Whether the held units equal those of `n`.
    bool Equal(float n) const;
    /// Keeps the current value under a new precision.
    void SetPrecision(std::int32_t newPrecision);
    std::int32_t Precision() const { return precision; }

private:
    std::int32_t Units(float n) const;
    std::int32_t QueueSum() const;
    void Store();

    std::int32_t rnd = 0;
    std::int32_t fake = 0;
    std::int32_t tmp = 0;
    std::int32_t precision = 100000;
    std::array<std::int32_t, 10> queue{};
    std::int32_t queueIndex = 0;
    SafeData::SyncMode syncMode;
    std::string key;
};

}  // namespace Korvo

#pragma once

#include <cstdint>
#include <string>

#include "framework/services/SafeData.h"

namespace Korvo {

/// A double held to three decimals: its whole part masked like a `SafeInt` and its signed
/// thousandths beside it (1.05 is 1 and 50, −0.5 is 0 and −500). Stored as the "0.000" text.
/// Whole parts wrap modulo 2^32. Synced like `SafeInt`.
class SafeDouble {
public:
    explicit SafeDouble(double value = 0.0, std::string key = {},
                        SafeData::SyncMode syncMode = SafeData::SyncMode::None);
    SafeDouble(std::string key, SafeData::SyncMode syncMode) : SafeDouble(0.0, std::move(key), syncMode) {}

    double Get() const;
    /// Holds `n` rounded to three decimals (halves away from zero) and returns that.
    double Reset(double n);
    double Incr(double n) { return Reset(Get() + n); }
    bool Equal(double n) const { return Get() == n; }

private:
    std::int32_t rnd = 0;
    std::int32_t fake = 0;
    std::int32_t tmp = 0;
    std::int32_t p = 0;
    SafeData::SyncMode syncMode;
    std::string key;
};

}  // namespace Korvo

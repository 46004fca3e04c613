#pragma once

#include <cstdint>
#include <string>

#include "framework/services/SafeData.h"

namespace Korvo {

/// An int that is never held plainly in memory: it is kept shifted by a random offset that
/// is drawn again at every change. With a key and a sync mode other than `None`, the stored
/// value replaces the initial one when the holder is made (and is written back at once), and
/// every change is written through. Arithmetic wraps modulo 2^32.
class SafeInt {
public:
    explicit SafeInt(std::int32_t value = 0, std::string key = {},
                     SafeData::SyncMode syncMode = SafeData::SyncMode::None);
    SafeInt(std::string key, SafeData::SyncMode syncMode) : SafeInt(0, std::move(key), syncMode) {}

    std::int32_t Get() const;
    std::int32_t Reset(std::int32_t n);
    /// Adds `amount` (which may be negative) and returns the new value.
    std::int32_t Incr(std::int32_t amount);

private:
    std::int32_t rnd = 0;
    std::int32_t fake = 0;
    std::int32_t tmp = 0;
    SafeData::SyncMode syncMode;
    std::string key;
};

/// Wrapping 32-bit arithmetic of the safe values.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
/// Throws `std::invalid_argument` when a synced holder has no key.
void CheckSafeKey(const std::string& key, SafeData::SyncMode syncMode);

}  // namespace Korvo

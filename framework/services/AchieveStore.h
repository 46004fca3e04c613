#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvo {

/// The achievement progress counters, one per item hash, held masked in memory and written
/// to the tagged preference "_ACHIEVE_STORE" only by `Flush`, as "|{hash}:{counter}" for
/// every counter in the order its hash first entered the store ("|5:3|-7:0"; "" when empty).
///
/// The counters exist from the first `Load`; a counter operation before it loads first, so
/// that an early change can never overwrite the stored progress with an empty store.
/// Main thread only; a world reset forgets the counters.
class AchieveStore {
public:
    static constexpr std::string_view ACHIEVE_STORE = "_ACHIEVE_STORE";

    AchieveStore() = delete;

    static void Init() { Load(); }
    /// Replaces the counters by the stored ones. A missing or tampered record reads as none;
    /// a piece that is not two decimal integers around ":" is skipped; a later piece with the
    /// same hash replaces the counter of an earlier one.
    static void Load();
    static void Flush();
    /// Empties the counters; nothing is written.
    static void Clear();

    /// The counter under `hash`; 0 when it has none.
    static std::int32_t Get(std::int32_t hash);
    static bool Has(std::int32_t hash);
    /// Sets (or adds) the counter; returns `progress`.
    static std::int32_t Set(std::int32_t hash, std::int32_t progress);
    /// Adds `amount` (wrapping) and returns the new counter.
    static std::int32_t Incr(std::int32_t hash, std::int32_t amount);

    /// The record `Flush` would write.
    static std::string Format();
};

}  // namespace Korvo

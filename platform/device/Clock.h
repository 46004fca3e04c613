#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine {

/// The device's wall clock (UTC) and its local offset, as the host gives them. By default the
/// real clock; the headless host sets a source that advances with its virtual frames, and a
/// test can pin the time with an override.
class Clock {
public:
    /// Whole Unix seconds now (the precise time rounded down).
    static std::int64_t NowUnixSeconds();
    /// Unix seconds now, with fraction. An override wins over a source, a source over the
    /// real clock.
    static double NowUnixSecondsPrecise();

    /// Pins the clock to a whole second (tests); `std::nullopt` lets it go again.
    static void SetOverride(std::optional<std::int64_t> unixSeconds);
    /// Pins the clock to a precise time (tests of rounding); `std::nullopt` lets it go again.
    static void SetOverridePrecise(std::optional<double> unixSeconds);
    /// The host's clock, returning Unix seconds; an empty function restores the real clock.
    static void SetSource(std::function<double()> source);

    /// The local time's offset from UTC in seconds, east positive (from the system's zone
    /// unless overridden).
    static std::int64_t LocalOffsetSeconds();
    static void SetLocalOffsetOverride(std::optional<std::int64_t> offsetSeconds);
};

}  // namespace Engine

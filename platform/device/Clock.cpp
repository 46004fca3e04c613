/*
 * Gives the time from the first of three places that is set: a pinned value, a source function, or
 * the system clock. Whole seconds and the local offset both build on that choice, so pinning the
 * time affects them too.
 */
#include "platform/device/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/scene/World.h"

namespace Engine {
namespace {

struct ClockState {
    std::optional<double> pinned;
    std::function<double()> source;
    std::optional<std::int64_t> offset;
};

ClockState& State() {
    return WorldState<ClockState>::Get();
}

}  // namespace

double Clock::NowUnixSecondsPrecise() {
    auto& state = State();
    if (state.pinned)
        return *state.pinned;
    if (state.source)
        return state.source();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

std::int64_t Clock::NowUnixSeconds() {
    // Floor, not a plain cast, keeps rounding downward before 1970: -0.5 gives -1, where a cast
    // would give 0.
    return static_cast<std::int64_t>(std::floor(NowUnixSecondsPrecise()));
}

void Clock::SetOverride(std::optional<std::int64_t> unixSeconds) {
    if (unixSeconds)
        State().pinned = static_cast<double>(*unixSeconds);
    else
        State().pinned.reset();
}

void Clock::SetOverridePrecise(std::optional<double> unixSeconds) {
    State().pinned = unixSeconds;
}

void Clock::SetSource(std::function<double()> source) {
    State().source = std::move(source);
}

std::int64_t Clock::LocalOffsetSeconds() {
    auto& state = State();
    if (state.offset)
        return *state.offset;
    // The offset is the one in force at the clock's own time, so a pinned summer date can give
    // another offset than a winter one.
    std::time_t now = static_cast<std::time_t>(NowUnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

void Clock::SetLocalOffsetOverride(std::optional<std::int64_t> offsetSeconds) {
    State().offset = offsetSeconds;
}

}  // namespace Engine

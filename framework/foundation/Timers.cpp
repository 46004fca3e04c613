/*
 * Advances the timer kinds. Each `Update` first asks `Advance`, which refuses time while the timer
 * is over or paused, and then needs the delay strictly exceeded before it fires or touches a
 * counter of its own.
 */
#include "framework/foundation/Timers.h"

#include <algorithm>

namespace Korvo {

float TimerBase::remain() const {
    return over ? 0.0f : std::max(0.0f, delaySeconds - delayElapsed);
}

void TimerBase::Reset() {
    delayElapsed = 0.0f;
    over = false;
    paused = false;
}

bool TimerBase::Advance(float deltaTime) {
    if (over || paused)
        return false;
    delayElapsed += deltaTime;
    return true;
}

bool OnceTimer::Update(float deltaTime) {
    if (!Advance(deltaTime) || !DelayPassed())
        return false;
    Kill();
    return true;
}

bool ForeverTimer::Update(float deltaTime) {
    return Advance(deltaTime) && DelayPassed();
}

void RepeatTimer::Reset() {
    TimerBase::Reset();
    repeatElapsed = 0.0f;
}

bool RepeatTimer::Update(float deltaTime) {
    if (!Advance(deltaTime) || !DelayPassed())
        return false;
    // The update that crosses the delay counts here with its whole delta, not just the excess:
    // with delay 1 and repeat 2, a first update of 1.5 leaves 1.5 in both counters.
    repeatElapsed += deltaTime;
    if (repeatElapsed <= repeatSeconds)
        return false;
    repeatElapsed = 0.0f;
    return true;
}

void DurationTimer::Reset() {
    TimerBase::Reset();
    durationElapsed = 0.0f;
}

bool DurationTimer::Update(float deltaTime) {
    if (!Advance(deltaTime) || !DelayPassed())
        return false;
    durationElapsed += deltaTime;
    // If the crossing update's delta already exceeds the duration, the timer ends without having
    // fired at all.
    if (durationElapsed <= durationSeconds)
        return true;
    Kill();
    return false;
}

}  // namespace Korvo

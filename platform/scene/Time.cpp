/*
 * Advances the shared frame clock: a real delta is limited to between zero and the maximum, then
 * added to both times, scaled for game time.
 */
#include "platform/scene/Time.h"

namespace Engine {

void Time::BeginFrame(float realDelta) {
    if (realDelta < 0.0f)
        realDelta = 0.0f;
    if (realDelta > maximumDeltaTime)
        realDelta = maximumDeltaTime;
    unscaledDelta = realDelta;
    delta = realDelta * scale;
    realTime += realDelta;
    gameTime += delta;
    ++frames;
}

void Time::Reset() {
    delta = unscaledDelta = 0.0f;
    gameTime = realTime = 0.0;
    frames = 0;
    scale = 1.0f;
}

}  // namespace Engine

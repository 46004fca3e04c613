/*
 * Advances a frame index by elapsed time and reaches the frames only through the caller's
 * callbacks, keeping just the timing and the index between calls. At a wrap, complete runs before
 * the new frame's time is read and before show.
 */
#include "framework/ui/sprites/FrameStepper.h"

namespace Korvo {

void FrameStepper::Step(float elapsed, std::size_t frameCount, bool loop, bool& isPlaying,
                        const std::function<float(int)>& durationOf, const std::function<void()>& complete,
                        const std::function<void(int)>& show) {
    deltaTime += elapsed;
    const int count = static_cast<int>(frameCount);
    while (frameTime < deltaTime && isPlaying && count > 0) {
        const bool instant = !(frameTime > 0.0f);
        deltaTime = instant ? 0.0f : deltaTime - frameTime;
        idx += 1;
        if (idx >= count || idx < 0) {
            idx = 0;
            // This writes the caller's own flag, which the loop reads again after complete has
            // run.
            isPlaying = loop;
            // A run that ends keeps none of the time gathered past its end.
            if (!isPlaying)
                deltaTime = 0.0f;
            if (complete)
                complete();
        }
        if (durationOf)
            frameTime = durationOf(idx);
        if (isPlaying && show)
            show(idx);
        if (instant)
            break;
    }
}

}  // namespace Korvo

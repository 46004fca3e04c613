#pragma once

#include <cstddef>
#include <functional>

namespace Korvo {

/// The frame stepping shared by the sprite and widget frame animations: time gathers
/// towards the next frame change, several frames may pass in one update, and the end of a
/// pass wraps the index to 0 and raises the completion.
///
/// A frame time of 0 or less (a zero duration, a speed of 0 or below) cannot be waited
/// for: such a frame passes at once, at most one frame per update, and drops the gathered
/// time, so the stepping never spins. A run that does not loop stops stepping at its
/// completion, however much time was gathered, and keeps none of it.
struct FrameStepper {
    float frameTime = 0.0f;
    float deltaTime = 0.0f;
    int idx = 0;

    /// Steps by `elapsed` seconds. `frameCount` frames; `durationOf(i)` gives frame i's
    /// time when frames have their own (empty: the frame time stays); `complete` runs at
    /// each wrap; `show(i)` runs for each frame passed while still playing.
    void Step(float elapsed, std::size_t frameCount, bool loop, bool& isPlaying,
              const std::function<float(int)>& durationOf, const std::function<void()>& complete,
              const std::function<void(int)>& show);
};

}  // namespace Korvo

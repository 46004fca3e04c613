#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock. The frame loop writes it at the start of every frame; everything else
/// reads it. Game time is real time scaled by `timeScale`; real time ignores the scale.
/// The headless host drives it from a virtual clock, so a run is the same every time.
class Time {
public:
    /// Game seconds of this frame (real delta × timeScale).
    static float deltaTime() { return delta; }
    /// Real seconds of this frame.
    static float unscaledDeltaTime() { return unscaledDelta; }
    /// Game seconds since start.
    static double time() { return gameTime; }
    /// Real seconds since start.
    static double unscaledTime() { return realTime; }
    static double realtimeSinceStartup() { return realTime; }
    /// Frames begun since start; the first frame is 1.
    static std::int64_t frameCount() { return frames; }
    static float timeScale() { return scale; }
    static void SetTimeScale(float value) { scale = value < 0.0f ? 0.0f : value; }
    /// The fixed step, in game seconds.
    static float fixedDeltaTime() { return fixedDelta; }
    /// A real delta larger than this is clamped (after a pause, a stall or a debugger stop).
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    /// Called by the frame loop only: starts a frame of `realDelta` seconds.
    static void BeginFrame(float realDelta);
    /// Back to the state of a fresh process (tests).
    static void Reset();

private:
    static inline float delta = 0.0f;
    static inline float unscaledDelta = 0.0f;
    static inline double gameTime = 0.0;
    static inline double realTime = 0.0;
    static inline std::int64_t frames = 0;
    static inline float scale = 1.0f;
    static inline float fixedDelta = 0.02f;
};

}  // namespace Engine

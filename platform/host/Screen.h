#pragma once

#include <functional>

namespace Engine {

/// The screen and quality settings that the game asks for. On the desktop the window is
/// the screen: a phone's request for a full-screen resolution is recorded and never
/// takes over the desktop.
class Screen {
public:
    /// The drawing area in pixels.
    static int width() { return outputWidth; }
    static int height() { return outputHeight; }
    /// Set by the host whenever the drawing area changes size.
    static void SetOutputSize(int width, int height);

    /// A phone's resolution request; kept for what asks, applied to nothing.
    static void SetResolution(int width, int height, bool fullScreen);
    static int requestedWidth() { return askedWidth; }
    static int requestedHeight() { return askedHeight; }
    static bool fullScreen() { return false; }

    /// Frames a second the host aims at; 60 unless the game asks for another rate.
    static int targetFrameRate() { return frameRate; }
    static void SetTargetFrameRate(int value) { frameRate = value > 0 ? value : 60; }
    static int vSyncCount() { return vSync; }
    static void SetVSyncCount(int value) { vSync = value; }
    /// The screen's sleep time-out; negative values are the system's own setting.
    static int sleepTimeout() { return sleep; }
    static void SetSleepTimeout(int value) { sleep = value; }

    /// Asks the host to end the application after this frame.
    static void Quit();
    static bool QuitRequested() { return quitRequested; }
    /// The host's way to end its loop.
    static void SetQuitHandler(std::function<void()> handler);
    static void Reset();

private:
    static inline int outputWidth = 540;
    static inline int outputHeight = 960;
    static inline int askedWidth = 0;
    static inline int askedHeight = 0;
    static inline int frameRate = 60;
    static inline int vSync = 0;
    static inline int sleep = -2;
    static inline bool quitRequested = false;
};

}  // namespace Engine

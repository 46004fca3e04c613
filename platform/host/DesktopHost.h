#pragma once

#include <functional>

#include "platform/host/Host.h"

namespace Engine {

/// The desktop host: a portrait window that fits the screen, can be resized and stays
/// sharp on dense displays. Minimising it or leaving it pauses the application (no frames
/// run and no processor time is used); closing it quits. The mouse is the finger and
/// Escape is the back key. With no sound device the game runs silently; with no display
/// `Run` prints one line and fails.
class DesktopHost {
public:
    /// Runs until the window closes or the application asks to quit; the process's exit code.
    /// A `start` that throws (a game file missing or broken) prints one line and fails.
    static int Run(const HostOptions& options, const std::function<void()>& start);
    /// Ends the loop after the current frame (the application's quit).
    static void Quit();
};

}  // namespace Engine

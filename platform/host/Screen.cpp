/*
 * Keeps the requested screen settings and passes a quit request on to the host's handler.
 */
#include "platform/host/Screen.h"

#include "platform/device/Log.h"

namespace Engine {
namespace {

std::function<void()>& QuitHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void Screen::SetOutputSize(int width, int height) {
    // Zero or negative sizes become 1: 0 by 600 is kept as 1 by 600.
    outputWidth = width > 0 ? width : 1;
    outputHeight = height > 0 ? height : 1;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    askedWidth = width;
    askedHeight = height;
    if (fullScreen)
        Log::Info("Screen: a full-screen request stays a window on the desktop");
}

void Screen::Quit() {
    // The flag is set even without a handler, so polling QuitRequested works too.
    quitRequested = true;
    if (auto& handler = QuitHandler())
        handler();
}

void Screen::SetQuitHandler(std::function<void()> handler) {
    QuitHandler() = std::move(handler);
}

void Screen::Reset() {
    // The output size and the quit handler outlast a reset.
    askedWidth = askedHeight = 0;
    frameRate = 60;
    vSync = 0;
    sleep = -2;
    quitRequested = false;
}

}  // namespace Engine

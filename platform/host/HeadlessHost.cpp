/*
 * Runs frames without a window: the constructor installs a clock source and a draw hook around the
 * shared services, Step moves time and runs the frame loop, and Shot and Draw rasterise on
 * request. Clock source and hook both capture this object, so the destructor takes them away
 * again.
 */
#include "platform/host/HeadlessHost.h"

#include <SDL.h>

#include "platform/device/Clock.h"
#include "platform/host/Screen.h"
#include "platform/net/NetworkAccess.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/atlas/Atlas.h"
#include "platform/render/scene/Graphics.h"
#include "platform/scene/FrameLoop.h"

namespace Engine {

HeadlessHost::HeadlessHost(const HostOptions& options) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A headless run talks to nothing but this machine.
    NetworkAccess::SetLoopbackOnly(true);
    device = RenderDevice::CreateHeadless(options.width, options.height);
    Screen::SetOutputSize(options.width, options.height);
    // Game time and the wall clock both follow the virtual clock.
    double start = options.now ? static_cast<double>(*options.now) : Clock::NowUnixSecondsPrecise();
    // Set before the services start, so they already read virtual time. Started at 1000, the
    // source answers about 1000.5 after 30 steps.
    Clock::SetSource([this, start] { return start + virtualSeconds; });
    HostOptions quiet = options;
    quiet.sound = false;
    started = HostServices::Start(quiet);
    // Nothing is shown but screenshots: pixels are made only for those.
    Graphics::GetAtlas().SetPixelsOnDemand(true);
    // After a failed start drawHook keeps its 0, and the destructor goes by `started` instead.
    if (started) {
        drawHook = FrameLoop::AddPhaseHook(
            FrameLoop::Phase::Draw, [this] { HostServices::BuildScenes(device->Width(), device->Height()); });
    }
}

HeadlessHost::~HeadlessHost() {
    if (started) {
        FrameLoop::RemovePhaseHook(drawHook);
        HostServices::Stop();
    }
    Graphics::GetAtlas().SetPixelsOnDemand(false);
    Clock::SetSource(nullptr);
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Time moves before the frame runs, so the first frame already sees 1/60 s.
        virtualSeconds += frameSeconds;
        ++frame;
        FrameLoop::RunFrame(frameSeconds);
    }
}

void HeadlessHost::Shot(const std::string& path) {
    // Forced, because an unchanged picture would otherwise not be drawn.
    HostServices::DrawScenes(*device, true);
    device->SavePng(path);
}

int HeadlessHost::Draw() {
    HostServices::DrawScenes(*device, true);
    return device->DrawCallsLastFrame();
}

int HeadlessHost::Width() const {
    return device->Width();
}
int HeadlessHost::Height() const {
    return device->Height();
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>

#include "platform/host/Host.h"

namespace Engine {

class RenderDevice;

/// The headless host: no window and no sound, a virtual clock at 1/60 s a frame, and a
/// picture only when one is asked for. A run with the same seed and input is the same
/// every time, and far faster than real time.
class HeadlessHost {
public:
    explicit HeadlessHost(const HostOptions& options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    bool Started() const { return started; }
    /// Runs `frames` frames of 1/60 s.
    void Step(int frames = 1);
    /// Draws the current frame and writes it as a PNG.
    void Shot(const std::string& path);
    /// Draws the current frame without writing it anywhere; answers the draw calls it took.
    int Draw();
    std::int64_t Frame() const { return frame; }
    int Width() const;
    int Height() const;

    static constexpr float frameSeconds = 1.0f / 60.0f;

private:
    bool started = false;
    int drawHook = 0;
    std::int64_t frame = 0;
    double virtualSeconds = 0.0;
    std::unique_ptr<RenderDevice> device;
};

}  // namespace Engine

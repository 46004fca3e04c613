#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class RenderDevice;

/// What a host is started with. The desktop host reads nothing from the command line;
/// the headless driver fills these from its options.
struct HostOptions {
    std::string title = "Tallyplunk";
    /// The data folder; empty for the user's own (XDG).
    std::string dataFolder;
    std::uint32_t seed = 1;
    /// Unix seconds of the virtual clock's start; empty for the real date.
    std::optional<std::int64_t> now;
    std::string locale;
    int width = 540;
    int height = 960;
    /// Whether to open a sound device; without one everything plays silently.
    bool sound = true;
};

/// The set-up that both hosts share: resources, the data folder and its store, the
/// generators, and the frame loop's draw phase. The game itself starts in `start`.
class HostServices {
public:
    /// False, with the reason on standard error, when the store cannot be opened
    /// (another copy of the game holds it).
    static bool Start(const HostOptions& options);
    static void Stop();
    /// Draws the active scenes into `device` when the picture changed (or when forced);
    /// the desktop host's draw phase.
    static void DrawScenes(RenderDevice& device, bool force = false);
    /// Builds the draw list without rasterising it; the headless host's draw phase.
    static void BuildScenes(int width, int height);
};

}  // namespace Engine

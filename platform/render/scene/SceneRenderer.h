#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

class DrawList;
class RenderDevice;
struct Image;

/// The frame loop's draw phase: walks the enabled cameras (by depth) and, for each, the
/// enabled renderers it sees, into one draw list, then draws it. A frame whose draw list
/// hashes as the one on screen is not drawn again, so an idle window costs a walk and a
/// hash, not a redraw.
class SceneRenderer {
public:
    struct FrameStats {
        int cameras = 0;
        int renderersDrawn = 0;
        int items = 0;
        /// Draw calls made: 0 when the frame was not drawn again.
        int drawCalls = 0;
        /// Draw calls the frame takes when drawn, whether or not it was.
        int batches = 0;
        /// False when the frame was the same as the one on screen and nothing was drawn.
        bool drawn = false;
        std::uint64_t contentHash = 0;
    };

    /// Something drawn outside the scene's renderers (debug overlays); it adds items with
    /// its own sort keys. `outputWidth` × `outputHeight` is the output in pixels.
    using Overlay = std::function<void(DrawList& list, int outputWidth, int outputHeight)>;
    static int AddOverlay(Overlay overlay);
    static void RemoveOverlay(int id);

    /// Builds this frame's draw list for an output of the given size and returns it.
    static DrawList& BuildFrame(int outputWidth, int outputHeight);
    /// Builds the frame and, when it differs from the one on screen (or `force`), draws
    /// and presents it on the device's output.
    static const FrameStats& DrawFrame(RenderDevice& device, bool force = false);
    /// Draws the frame, reads its pixels before presenting it (a window's back buffer is
    /// undefined afterwards) and returns them: screenshots for problem reports.
    static Image CaptureFrame(RenderDevice& device);
    /// What the last `DrawFrame` did; the benchmark reads the draw calls.
    static const FrameStats& LastFrame();
};

}  // namespace Engine

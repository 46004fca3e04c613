/*
 * Gathers what the cameras see, plus the overlays, into one draw list, and submits that list when
 * its hash differs from the one last presented or when drawing is forced. DrawFrame and
 * CaptureFrame take the same path: BuildFrame fills the list, the atlas makes its pixels, the list
 * is hashed, and DrawAndPresent submits it. List, overlays and statistics sit in one shared State,
 * so the references returned here point at storage that the next BuildFrame overwrites. An
 * exception from a renderer or an overlay is logged and the rest of the frame goes on.
 */
#include "platform/render/scene/SceneRenderer.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <vector>

#include "platform/device/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/atlas/Atlas.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/CommandBuffer.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/World.h"

namespace Engine {

namespace {

// The list and the camera vector are refilled by each BuildFrame, while overlays and their counter
// last from frame to frame. Ids start at 1 and are not handed out again after a removal.
struct State {
    DrawList list;
    std::vector<Camera*> cameras;
    std::vector<std::pair<int, SceneRenderer::Overlay>> overlays;
    int nextOverlay = 1;
    SceneRenderer::FrameStats stats;
};

State& TheState() {
    return WorldState<State>::Get();
}

// Shows wherever no camera clears or draws, since each camera's own clear covers just its
// viewport.
const Color kNoCamera = Color::FromRgba(0x000000FF);

// A camera's command lists join the frame's one sort: those before the renderers right after
// the camera's clear, those after them behind everything the camera draws.
void AddCommands(DrawList& list, const Camera& camera, CameraEvent event, const OrthoCamera& view,
                 int outputWidth, int outputHeight, std::int32_t order) {
    const std::vector<CommandBuffer*> buffers = camera.GetCommandBuffers(event);
    if (buffers.empty())
        return;
    SortKey key;
    key.camera = order;
    if (event == CameraEvent::BeforeRenderers) {
        key.layer = INT32_MIN;
        key.groupOrder = INT32_MIN + 1;
    } else {
        // Each field set here takes the largest value of its type, so no renderer's layer, group,
        // order or queue can exceed it.
        key.layer = INT32_MAX;
        key.groupOrder = INT32_MAX;
        key.group = UINT32_MAX;
        key.order = INT32_MAX;
        key.queue = INT32_MAX;
    }
    const CommandBuffer::Context context{view, outputWidth, outputHeight, order};
    for (CommandBuffer* buffer : buffers) {
        // The command runs when the list is submitted, later than this call. It therefore holds a
        // Ref and asks for the buffer again at that moment; a buffer that is gone by then gives
        // null and is skipped.
        list.AddCommand(key, [handle = Ref<CommandBuffer>(buffer), context](RenderDevice& device) {
            if (const CommandBuffer* live = handle.Get())
                live->Execute(device, context);
        });
    }
}

}  // namespace

// The entry is stored under the current counter, and the same number is returned before the
// counter moves on: the first call stores and returns 1 and leaves 2 for the next. Overlays are
// called in the order they were added.
int SceneRenderer::AddOverlay(Overlay overlay) {
    State& state = TheState();
    state.overlays.emplace_back(state.nextOverlay, std::move(overlay));
    return state.nextOverlay++;
}

// An id that is not in the list leaves it unchanged. An overlay must not add or remove overlays
// from inside its own call, because BuildFrame is walking this vector at that time.
void SceneRenderer::RemoveOverlay(int id) {
    auto& overlays = TheState().overlays;
    overlays.erase(std::remove_if(overlays.begin(), overlays.end(),
                                  [id](const auto& entry) { return entry.first == id; }),
                   overlays.end());
}

DrawList& SceneRenderer::BuildFrame(int outputWidth, int outputHeight) {
    State& state = TheState();
    state.list.Clear();
    // A fresh start of the atlas happens here, between frames, when no list holds its pages.
    Graphics::GetAtlas().BeginFrame();
    Camera::SetOutputSize(outputWidth, outputHeight);
    // Clears the draw results too: when DrawFrame then skips the submit, drawCalls stays 0 and
    // drawn stays false.
    state.stats = {};

    // Works on a copy, so sorting leaves the order held by Graphics alone. The strict comparison
    // below keeps cameras of equal depth in their given order: depths 1, 0, 0 end with the two
    // zeros first, still in the order they came.
    state.cameras.assign(Graphics::Cameras().begin(), Graphics::Cameras().end());
    // A stable insertion sort: there are few cameras, and it needs no scratch memory.
    for (std::size_t i = 1; i < state.cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && state.cameras[j]->depth < state.cameras[j - 1]->depth; --j)
            std::swap(state.cameras[j], state.cameras[j - 1]);
    const RectI output{0, 0, outputWidth, outputHeight};
    // Counts just the cameras that pass both skips below, so sort keys run 0, 1, 2 without gaps
    // and the final value is the number of cameras drawn.
    std::int32_t order = 0;
    for (Camera* camera : state.cameras) {
        if (!camera->IsActiveAndEnabled())
            continue;
        const OrthoCamera view = camera->View();
        const RectI viewport = view.PixelViewport(outputWidth, outputHeight);
        if (viewport.Empty())
            continue;
        // A viewport that covers the whole output needs no clip, so the pass gets null. Otherwise
        // it points at the local viewport, which lives until this camera's turn is over.
        RenderPass pass{state.list,
                        view,
                        view.WorldToOutput(outputWidth, outputHeight),
                        view.PixelsPerUnit(outputWidth, outputHeight),
                        outputWidth,
                        outputHeight,
                        order,
                        viewport == output ? nullptr : &viewport};
        // The clear goes in as an opaque rectangle over the viewport instead of a device clear. It
        // leaves alone what earlier cameras drew outside that viewport and takes its place in the
        // sort. A camera that does not clear draws over what is already there.
        if (view.clears) {
            SortKey first;
            first.camera = order;
            first.layer = INT32_MIN;
            first.queue = INT32_MIN;
            state.list.AddRect({static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                                static_cast<float>(viewport.w), static_cast<float>(viewport.h)},
                               view.clearColour, BlendMode::Opaque, first, pass.clip);
        }
        AddCommands(state.list, *camera, CameraEvent::BeforeRenderers, view, outputWidth, outputHeight,
                    order);
        const RectF seen = view.VisibleWorld(outputWidth, outputHeight);
        pass.seen = seen;
        for (Renderer* renderer : Graphics::Renderers()) {
            if (!view.Sees(renderer->entity().layer) || !renderer->IsActiveAndEnabled())
                continue;
            // Renderers that cull themselves compute their bounds inside Draw, so testing them
            // here would do that work twice. They report a cull through pass.culled.
            if (!renderer->CullsItself()) {
                const RectF bounds = renderer->WorldBounds();
                // Bounds without area mean the extent is not known, not that nothing is there, so
                // such a renderer is drawn. TextMesh relies on this: its bounds are empty until
                // its first Draw has laid the text out.
                if (bounds.w > 0.0f && bounds.h > 0.0f && !Overlaps(bounds, seen))
                    continue;
            }
            // One failing renderer must not cost the frame. Items it added before throwing stay in
            // the list, and it is not counted as drawn.
            try {
                // If Draw raises the counter, say from 3 to 4, the renderer culled itself and is
                // not counted. One that returns early without raising it, such as a sprite
                // renderer with no sprite, still counts.
                const int culled = pass.culled;
                renderer->Draw(pass);
                if (pass.culled == culled)
                    ++state.stats.renderersDrawn;
            } catch (const std::exception& error) {
                Log::Exception(error.what(), renderer->entity().Path());
            }
        }
        AddCommands(state.list, *camera, CameraEvent::AfterRenderers, view, outputWidth, outputHeight, order);
        ++order;
    }
    state.stats.cameras = order;
    // Overlays run once per frame, after all cameras, but where their items land is decided by the
    // sort keys they choose.
    for (auto& [id, overlay] : state.overlays) {
        try {
            overlay(state.list, outputWidth, outputHeight);
        } catch (const std::exception& error) {
            Log::Exception(error.what(), "draw overlay");
        }
    }
    // Counted last so that overlay items are included.
    state.stats.items = static_cast<int>(state.list.ItemCount());
    return state.list;
}

namespace {

/// Draws the list on the output and presents it, reading the pixels on the way when asked.
void DrawAndPresent(RenderDevice& device, DrawList& list, SceneRenderer::FrameStats& stats, Image* capture) {
    // Target and clip may be left over from earlier drawing, so both are reset before the clear.
    device.SetTarget(nullptr);
    device.SetClip(nullptr);
    device.Clear(kNoCamera);
    stats.drawCalls = list.Submit(device);
    if (capture != nullptr)
        *capture = device.ReadPixels();
    device.Present();
    // Gives the device the hash of what is now on screen, for the ChangedSinceLastPresent test in
    // DrawFrame. Captured frames pass through here too.
    device.MarkPresented(stats.contentHash);
    stats.drawn = true;
}

}  // namespace

// The result refers to the shared statistics, so a caller that compares frames has to copy it.
// Batches are counted even when the submit is skipped.
const SceneRenderer::FrameStats& SceneRenderer::DrawFrame(RenderDevice& device, bool force) {
    DrawList& list = BuildFrame(device.Width(), device.Height());
    // Pixels made on demand are made now, before the list's hash takes in the pages' changes.
    Graphics::GetAtlas().MakePixels();
    State& state = TheState();
    state.stats.contentHash = list.ContentHash();
    state.stats.batches = list.CountBatches();
    if (force || device.ChangedSinceLastPresent(state.stats.contentHash))
        DrawAndPresent(device, list, state.stats, nullptr);
    return state.stats;
}

// Draws and presents even when nothing changed, because the pixels can be read only from a frame
// that has just been drawn.
Image SceneRenderer::CaptureFrame(RenderDevice& device) {
    DrawList& list = BuildFrame(device.Width(), device.Height());
    Graphics::GetAtlas().MakePixels();
    State& state = TheState();
    state.stats.contentHash = list.ContentHash();
    state.stats.batches = list.CountBatches();
    Image image;
    DrawAndPresent(device, list, state.stats, &image);
    return image;
}

// CaptureFrame and a bare BuildFrame write the same statistics, so after either of them this
// returns theirs.
const SceneRenderer::FrameStats& SceneRenderer::LastFrame() {
    return TheState().stats;
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawMaterial.h"
#include "platform/render/Geometry.h"
#include "platform/render/Image.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class Texture;

/// Owns the renderer that everything is drawn with: on a window (hardware accelerated,
/// vertical sync off) for the desktop, or on a CPU surface with the software renderer for
/// headless runs, which need no video driver at all. Draws triangles, switches render
/// targets, reads pixels back and counts draw calls per frame.
///
/// Textures bound to a device are told when it goes away; CPU-backed ones upload again to
/// the next device, render targets become unusable.
class RenderDevice {
    struct Passkey {};

public:
    /// A software renderer on a surface of `width` × `height` pixels.
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);
    /// A renderer on a window the host made: accelerated without vertical sync when the
    /// system offers one, else the software renderer. Throws std::runtime_error on failure.
    static std::unique_ptr<RenderDevice> CreateForWindow(SDL_Window* window);

    /// Made only by the factories above.
    explicit RenderDevice(Passkey) {}
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Native() const { return renderer; }
    bool IsHeadless() const { return window == nullptr; }

    /// The size of the output in pixels (the window's drawable size, or the surface's).
    int Width() const;
    int Height() const;
    /// Gives a headless device a new surface; every texture uploads again, targets are lost.
    void ResizeHeadless(int width, int height);

    /// Draws into `target` from now on; null draws to the output again.
    void SetTarget(Texture* target);
    Texture* Target() const { return currentTarget; }

    /// Fills the current target (or its clip) with `colour`, alpha included.
    void Clear(const Color& colour);
    /// Limits drawing to `clip` in pixels of the current target; null lifts the limit.
    void SetClip(const RectI* clip);
    /// One draw call: indexed triangles from `texture` (null for plain colour).
    void DrawTriangles(Texture* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount);

    /// Shows the frame on a window; on a headless device the surface already holds it.
    void Present();
    /// Draw calls made since the last `Present` (or since creation).
    int DrawCallsThisFrame() const { return drawCalls; }
    /// Draw calls of the frame last presented; the benchmark reads it.
    int DrawCallsLastFrame() const { return lastDrawCalls; }
    /// Frames presented since creation: a host that skips unchanged frames presents none
    /// while nothing moves.
    std::uint64_t PresentCount() const { return presents; }

    /// Whether a frame whose draw list hashes to `contentHash` would differ from the one
    /// on screen: the window need not redraw an unchanged frame. A resize or a new target
    /// counts as a change.
    bool ChangedSinceLastPresent(std::uint64_t contentHash) const;
    /// Records the hash of the frame just presented.
    void MarkPresented(std::uint64_t contentHash);
    /// Forgets the presented frame so that the next one is drawn whatever its hash.
    void InvalidatePresented() { presentedValid = false; }

    /// The pixels of `area` of the current target (the whole of it by default).
    Image ReadPixels() const;
    Image ReadPixels(const RectI& area) const;
    /// Writes the current target's pixels as a PNG; throws naming the path on failure.
    void SavePng(const std::string& path) const;

private:
    friend class Texture;
    void Track(Texture* texture);
    void Forget(Texture* texture);
    void LoseTextures();
    /// The pixels of a device texture, read back through a scratch target; the target, the
    /// viewport, the clip and the texture's blend mode are as before afterwards.
    Image CopyOut(SDL_Texture* source, int width, int height);

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Texture* currentTarget = nullptr;
    std::vector<Texture*> bound;
    int drawCalls = 0;
    int lastDrawCalls = 0;
    std::uint64_t presents = 0;
    std::uint64_t presentedHash = 0;
    int presentedWidth = 0;
    int presentedHeight = 0;
    bool presentedValid = false;
};

}  // namespace Engine

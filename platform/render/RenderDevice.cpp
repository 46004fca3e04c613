/*
 * Drives an SDL renderer, made either for a window or for a memory surface the device owns.
 * Textures listed through Track are told by DeviceLost before their renderer is destroyed. A frame
 * chooses a target, clears, clips and draws, then ends with Present, which also closes the draw
 * call count. Present does not record what was shown: the caller passes the content hash to
 * MarkPresented, and ChangedSinceLastPresent compares later frames with it.
 */
#include "platform/render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/render/Texture.h"

namespace Engine {

namespace {

// DrawTriangles reinterprets Vertex arrays as SDL_Vertex, so a change to either layout has to stop
// the build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must have the renderer's vertex layout");
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, colour) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

std::runtime_error Failure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    auto device = std::make_unique<RenderDevice>(Passkey{});
    device->ResizeHeadless(width, height);
    return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(SDL_Window* window) {
    if (window == nullptr)
        throw std::invalid_argument("a window device needs a window");
    // SDL reads this hint while it creates a renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    auto device = std::make_unique<RenderDevice>(Passkey{});
    device->window = window;
    device->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Falls back to software when no accelerated renderer can be made. Both attempts ask for
    // target textures, which SetTarget and CopyOut rely on.
    if (device->renderer == nullptr)
        device->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (device->renderer == nullptr)
        throw Failure("cannot make a renderer for the window");
    SDL_SetRenderDrawBlendMode(device->renderer, SDL_BLENDMODE_BLEND);
    return device;
}

RenderDevice::~RenderDevice() {
    // The order matters: textures let go while the renderer still exists, and the renderer goes
    // before the surface it draws into. The window is left to its owner.
    LoseTextures();
    if (renderer != nullptr)
        SDL_DestroyRenderer(renderer);
    if (surface != nullptr)
        SDL_FreeSurface(surface);
}

void RenderDevice::LoseTextures() {
    std::vector<Texture*> lost;
    // Emptied before the calls, so a texture that calls Forget from DeviceLost cannot disturb the
    // loop.
    lost.swap(bound);
    for (Texture* texture : lost)
        texture->DeviceLost();
    currentTarget = nullptr;
}

int RenderDevice::Width() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return width;
}

int RenderDevice::Height() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return height;
}

void RenderDevice::ResizeHeadless(int width, int height) {
    if (window != nullptr)
        throw std::logic_error("a window device follows its window's size");
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a headless device needs a positive size");
    // The new surface and renderer are both made before the old ones are touched, so a failure
    // throws and leaves the device as it was.
    SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (fresh == nullptr)
        throw Failure("cannot make the headless surface");
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(fresh);
    if (software == nullptr) {
        SDL_FreeSurface(fresh);
        throw Failure("cannot make the software renderer");
    }
    LoseTextures();
    if (renderer != nullptr)
        SDL_DestroyRenderer(renderer);
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    surface = fresh;
    renderer = software;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The fresh surface shows nothing yet, so the next frame must count as changed even if size
    // and content are the same.
    presentedValid = false;
}

// Null sends drawing back to the window or the headless surface.
void RenderDevice::SetTarget(Texture* target) {
    SDL_Texture* handle = target != nullptr ? target->Bind(*this) : nullptr;
    if (target != nullptr && !target->IsTarget())
        throw std::logic_error("only a render target can be drawn into");
    if (SDL_SetRenderTarget(renderer, handle) != 0)
        throw Failure("cannot switch the render target");
    // What is drawn into a target changes its content: frames that show it must redraw.
    if (target != nullptr)
        ++target->version;
    currentTarget = target;
}

void RenderDevice::Clear(const Color& colour) {
    const Rgba8 c = ToRgba8(colour);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

void RenderDevice::SetClip(const RectI* clip) {
    if (clip == nullptr) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect area{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer, &area);
}

void RenderDevice::DrawTriangles(Texture* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
    if (vertexCount <= 0)
        return;
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    // It is set for each draw because the previous one may have left another mode there.
    SDL_Texture* handle = nullptr;
    if (texture != nullptr) {
        handle = texture->Bind(*this);
        SDL_SetTextureBlendMode(handle, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer, ToSdl(blend));
    }
    // With null indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer, handle, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                       indices != nullptr ? indexCount : 0);
    ++drawCalls;
}

void RenderDevice::Present() {
    SDL_RenderPresent(renderer);
    ++presents;
    // The finished count is kept apart, so it stays readable while the next frame counts from 0.
    // Draws into targets are included.
    lastDrawCalls = drawCalls;
    drawCalls = 0;
}

bool RenderDevice::ChangedSinceLastPresent(std::uint64_t contentHash) const {
    // A resized output shows nothing useful until it is drawn again, whatever the content.
    return !presentedValid || contentHash != presentedHash || Width() != presentedWidth ||
           Height() != presentedHeight;
}

// Call it once the frame with this hash is on the output; marking a frame that was not shown would
// make ChangedSinceLastPresent report it as already there.
void RenderDevice::MarkPresented(std::uint64_t contentHash) {
    presentedHash = contentHash;
    presentedValid = true;
    presentedWidth = Width();
    presentedHeight = Height();
}

Image RenderDevice::ReadPixels() const {
    int width = 0;
    int height = 0;
    // SDL reads from the current target, so the full area is the target's size while one is set.
    if (currentTarget != nullptr) {
        width = currentTarget->Width();
        height = currentTarget->Height();
    } else {
        SDL_GetRendererOutputSize(renderer, &width, &height);
    }
    return ReadPixels({0, 0, width, height});
}

Image RenderDevice::ReadPixels(const RectI& area) const {
    Image image;
    // An empty area gives an image of size 0 and not an error, though SavePng refuses to write
    // one.
    if (area.Empty())
        return image;
    image.width = area.w;
    image.height = area.h;
    image.rgba.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) * 4u);
    const SDL_Rect rect{area.x, area.y, area.w, area.h};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), area.w * 4) != 0)
        throw Failure("cannot read pixels back");
    return image;
}

// SDL reads pixels only from the current render target, so the source is drawn into a scratch
// target and read from there. The copy stretches the whole source over width x height, so these
// must be the source's own size to get its texels unchanged.
Image RenderDevice::CopyOut(SDL_Texture* source, int width, int height) {
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (scratch == nullptr)
        throw Failure("cannot make a target to read a texture back");
    // It may happen in the middle of a frame: everything it changes is put back.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    // Kept apart from the rectangle, because setting any rectangle, even an empty one, would turn
    // clipping on.
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);

    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    // Without blending, colour and alpha are copied as they are; otherwise they would mix with the
    // scratch target's undefined content.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const bool read =
        SDL_SetRenderTarget(renderer, scratch) == 0 &&
        SDL_RenderCopy(renderer, source, nullptr, nullptr) == 0 &&
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) == 0;
    // Taken before the calls that restore the state, since those may replace SDL's error text.
    const std::string failure = read ? std::string() : SDL_GetError();
    SDL_SetTextureBlendMode(source, blend);
    // The target comes back before the viewport and clip, which would otherwise be applied to the
    // scratch target.
    SDL_SetRenderTarget(renderer, previous);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_DestroyTexture(scratch);
    if (!read)
        throw std::runtime_error("cannot read a texture back: " + failure);
    return image;
}

void RenderDevice::SavePng(const std::string& path) const {
    ReadPixels().SavePng(path);
}

void RenderDevice::Track(Texture* texture) {
    bound.push_back(texture);
}

// The order of `bound` carries no meaning, so the last entry fills the gap: forgetting B in A, B,
// C leaves A, C. A texture not in the list is ignored.
void RenderDevice::Forget(Texture* texture) {
    const auto at = std::find(bound.begin(), bound.end(), texture);
    if (at != bound.end()) {
        *at = bound.back();
        bound.pop_back();
    }
}

}  // namespace Engine

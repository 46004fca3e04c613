/*
 * Keeps an image as RGBA pixels in CPU memory and mirrors it into an SDL texture on whichever
 * device draws it. Painting goes through `PaintSurface` and then `Invalidate`, which records what
 * changed; `Bind` makes the device texture when the device is new and `Upload` sends the recorded
 * areas. After an upload the CPU pixels may be freed, and `RestorePixels` reads them back from the
 * device when the whole image is needed. Render targets skip this path: they hold only a device
 * texture and are tied to the device that made it.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/render/RenderDevice.h"

namespace Engine {

namespace {

// An empty rectangle adds nothing, so a running union can start from `{}`. The result is a
// bounding box and may cover ground that neither input does: (0,0,2,2) with (8,8,2,2) gives
// (0,0,10,10).
RectI Union(const RectI& a, const RectI& b) {
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width(width), height(height), name(std::move(name)) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a texture needs a positive size");
    MakeStorage();
    // The blank image counts as unsent, so a new device texture starts transparent instead of
    // undefined. `painted` stays empty, because nothing has been painted yet.
    dirty = {0, 0, width, height};
}

// The device is told first, so its list never points at a dead texture. Unlike `DeviceLost`,
// nothing is read back.
Texture::~Texture() {
    // Nothing needs to come back from the device of a texture that goes away.
    if (device != nullptr)
        device->Forget(this);
    if (handle != nullptr)
        SDL_DestroyTexture(handle);
    FreeStorage();
}

namespace {

// Large pixel blocks come straight from the system and go straight back to it. Through the
// heap, a freed block would raise the allocator's threshold for such blocks, and the next
// one would be taken from the heap and cleared page by page, all of it resident.
constexpr std::size_t kSystemBlock = 256u * 1024u;

// Zeroed memory from one of two sources, chosen by size: a 255 x 256 texture needs 261,120 bytes
// and comes from `calloc`, while 256 x 256 needs exactly 262,144 and is mapped. Null on failure in
// both cases.
void* ZeroedBlock(std::size_t bytes) {
    if (bytes < kSystemBlock)
        return std::calloc(1, bytes);
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

// `bytes` must be the size the block was made with, since the size alone tells which of the two
// sources it came from.
void FreeBlock(void* block, std::size_t bytes) {
    if (block == nullptr)
        return;
    if (bytes < kSystemBlock)
        std::free(block);
    else
        ::munmap(block, bytes);
}

/// Copies `image` (rows from the top) into `surface` of the same size.
void WriteRows(const Image& image, SDL_Surface* surface) {
    // Rows are copied one at a time because the surface's pitch may be wider than the tightly
    // packed rows of the image.
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4u;
    for (int row = 0; row < image.height; ++row)
        std::memcpy(
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch,
            image.rgba.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
}

}  // namespace

// The factors are widened before multiplying, so a large texture doesn't overflow `int`.
// `MakeStorage` and `FreeStorage` both depend on this giving the same answer, which it does as
// long as the size never changes.
std::size_t Texture::StorageBytes() const {
    return static_cast<std::size_t>(height) * static_cast<std::size_t>(width) * 4u;
}

void Texture::MakeStorage() const {
    // Zeroed memory from the system: the parts of a large texture that nothing paints into
    // (most of a fresh atlas page) take no memory until they are written.
    const int pitch = width * 4;
    void* made = ZeroedBlock(StorageBytes());
    if (made == nullptr)
        throw std::runtime_error("cannot make texture pixels of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    // The surface only borrows `made`: SDL does not free pixels handed to it this way, which is
    // why the block is kept separately in `storage`.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(made, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        // The members are not set yet, so nothing else would release the block.
        FreeBlock(made, StorageBytes());
        throw std::runtime_error(std::string("cannot make texture pixels: ") + SDL_GetError());
    }
    // Blits that read from this surface then copy the alpha as it is instead of blending with it.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    storage = made;
    pixels = surface;
}

// The surface goes before the memory it points into. Calling this with nothing held is harmless;
// `partial` and `fresh` are left for the caller to settle.
void Texture::FreeStorage() const {
    if (pixels != nullptr)
        SDL_FreeSurface(pixels);
    FreeBlock(storage, StorageBytes());
    pixels = nullptr;
    storage = nullptr;
}

// Only sets a wish: the pixels go at the end of the next `Upload`, not here.
void Texture::ReleasePixelsOnceUploaded() {
    if (!target)
        releaseOnceUploaded = true;
}

// The pointer lasts only until the pixels are next let go or replaced, which a later `Bind` may
// do.
SDL_Surface* Texture::Surface() const {
    RestorePixels();
    return pixels;
}

SDL_Surface* Texture::PaintSurface() {
    if (target)
        return nullptr;
    if (pixels == nullptr) {
        MakeStorage();
        // Marks the blank parts of the new surface as missing rather than transparent, so that
        // `Upload` doesn't send them over the image the device holds.
        partial = true;
    }
    return pixels;
}

// Does nothing for a render target or when the whole image is already here. Otherwise the device
// texture is the only full copy, so the device must still be working when this is called.
void Texture::RestorePixels() const {
    if (target || (pixels != nullptr && !partial))
        return;
    if (device == nullptr || handle == nullptr)
        throw std::logic_error("texture " + name + " let its pixels go without a device to hold them");
    // What was painted since the last upload reaches the device first, so the image read
    // back is whole.
    for (const RectI& area : fresh)
        Send(area);
    // `dirty` is left set: the next upload may send that rectangle again, now from the whole
    // image, which changes nothing.
    fresh.clear();
    // The copy is taken before the old surface is freed, so a failure here leaves the texture as
    // it was.
    const Image image = device->CopyOut(handle, width, height);
    FreeStorage();
    MakeStorage();
    WriteRows(image, pixels);
    partial = false;
}

// Needs a device texture, CPU pixels and an area already clipped to the texture, as `Invalidate`
// makes it. The start is found by pitch: with 400 bytes a row, area (10, 3) begins at 3 * 400 + 10
// * 4 = 1240. The full pitch is passed on so that SDL steps over the texels beside the area.
void Texture::Send(const RectI& area) const {
    const SDL_Rect rect{area.x, area.y, area.w, area.h};
    SDL_UpdateTexture(handle, &rect,
                      static_cast<const std::uint8_t*>(pixels->pixels) +
                          static_cast<std::ptrdiff_t>(area.y) * pixels->pitch +
                          static_cast<std::ptrdiff_t>(area.x) * 4,
                      pixels->pitch);
}

void Texture::SampleOnlyWherePainted() {
    paintedOnly = true;
    // Drops the blank whole that the constructor marked for upload, leaving just what has been
    // painted.
    dirty = painted;
}

std::unique_ptr<Texture> Texture::FromFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
        throw std::runtime_error("cannot read image " + path + ": " + IMG_GetError());
    auto texture = std::make_unique<Texture>(loaded->w, loaded->h, path);
    texture->Paste(loaded, 0, 0);
    SDL_FreeSurface(loaded);
    return texture;
}

std::unique_ptr<Texture> Texture::FromMemory(const void* data, std::size_t size, std::string name) {
    // SDL takes the length as an `int`, so anything longer is refused before the cast below.
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX))
        throw std::runtime_error("no image data for " + name);
    // The final 1 makes the library close the stream itself, whether or not decoding succeeds.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (loaded == nullptr)
        throw std::runtime_error("cannot decode image " + name + ": " + IMG_GetError());
    auto texture = std::make_unique<Texture>(loaded->w, loaded->h, std::move(name));
    texture->Paste(loaded, 0, 0);
    SDL_FreeSurface(loaded);
    return texture;
}

std::unique_ptr<Texture> Texture::FromImage(const Image& image, std::string name) {
    auto texture = std::make_unique<Texture>(image.width, image.height, std::move(name));
    // The pixels are written directly, without `Paste`, so the area has to be invalidated by hand
    // afterwards. The image must hold width * height * 4 bytes.
    WriteRows(image, texture->pixels);
    texture->Invalidate({0, 0, image.width, image.height});
    return texture;
}

// Makes no CPU storage; `target` is what tells the other methods not to look for any.
Texture::Texture(RenderDevice& on, int width, int height, std::string name)
    : width(width), height(height), target(true), name(std::move(name)) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a render target needs a positive size");
    handle = SDL_CreateTexture(on.Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (handle == nullptr)
        throw std::runtime_error(std::string("cannot make a render target: ") + SDL_GetError());
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    // The device is recorded and told only once the handle exists, so a failed constructor leaves
    // no entry in its list.
    device = &on;
    on.Track(this);
}

std::unique_ptr<Texture> Texture::CreateTarget(RenderDevice& device, int width, int height,
                                               std::string name) {
    return std::make_unique<Texture>(device, width, height, std::move(name));
}

void Texture::Paste(SDL_Surface* source, int x, int y) {
    SDL_Surface* pixels = PaintSurface();
    if (pixels == nullptr)
        throw std::logic_error("a render target has no CPU pixels");
    SDL_BlendMode previous;
    SDL_GetSurfaceBlendMode(source, &previous);
    // Blending would alter what is stored: red 255 at alpha 128 pasted on transparent pixels would
    // come out as red of about 128. The source's own mode is put back afterwards.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect at{x, y, source->w, source->h};
    // The blit clips to the surface and overwrites `at` with the clipped rectangle, so the
    // original numbers are passed to `Invalidate`, which does its own clipping.
    SDL_BlitSurface(source, nullptr, pixels, &at);
    SDL_SetSurfaceBlendMode(source, previous);
    Invalidate({x, y, source->w, source->h});
}

RectI Texture::WholeUpload() const {
    return paintedOnly ? painted : RectI{0, 0, width, height};
}

// The area may stick out of the texture: at width 100, x = -5 with w = 20 becomes x = 0 with w =
// 15. If nothing is left after clipping, the version doesn't move either.
void Texture::Invalidate(const RectI& area) {
    const int x = std::max(area.x, 0);
    const int y = std::max(area.y, 0);
    const RectI clipped{x, y, std::min(area.Right(), width) - x, std::min(area.Bottom(), height) - y};
    if (clipped.Empty())
        return;
    dirty = Union(dirty, clipped);
    painted = Union(painted, clipped);
    // A partial surface needs the separate areas. The single box in `dirty` could span blank
    // ground between two of them, and sending that would erase good pixels on the device.
    if (partial)
        fresh.push_back(clipped);
    ++version;
}

// Variants are cached by `id` and remade in place, so a pointer returned earlier stays good and
// shows the new pixels. One is reused only if both the function and this texture's version match
// those it was made from.
Texture* Texture::Variant(std::uint16_t id, Rgba8 (*function)(Rgba8)) {
    if (target)
        return nullptr;
    Derived* found = nullptr;
    for (Derived& derived : variants)
        if (derived.id == id)
            found = &derived;
    if (found != nullptr && found->function == function && found->madeFrom == version)
        return found->texture.get();
    // From now on the pixels stay: every change of this texture remakes its variants.
    RestorePixels();
    if (found == nullptr) {
        variants.push_back(
            {id, function, 0, std::make_unique<Texture>(width, height, name + "#" + std::to_string(id))});
        // The 0 stored as `madeFrom` is a placeholder; the real version is written once the texels
        // are done.
        found = &variants.back();
    }
    Texture& made = *found->texture;
    // Only what is painted can be drawn from, of this texture and so of its variant.
    const RectI area = paintedOnly ? painted : RectI{0, 0, width, height};
    if (paintedOnly)
        made.SampleOnlyWherePainted();
    // Both textures have the same size, so one row and column index serves both, though each uses
    // its own pitch. The variant's pixels are written directly and must therefore be held on the
    // CPU side.
    for (int row = area.y; row < area.Bottom(); ++row) {
        const auto* from = static_cast<const Rgba8*>(
            static_cast<const void*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                     static_cast<std::ptrdiff_t>(row) * pixels->pitch));
        auto* to =
            static_cast<Rgba8*>(static_cast<void*>(static_cast<std::uint8_t*>(made.pixels->pixels) +
                                                   static_cast<std::ptrdiff_t>(row) * made.pixels->pitch));
        for (int column = area.x; column < area.Right(); ++column)
            to[column] = function(from[column]);
    }
    made.Invalidate(area);
    found->function = function;
    found->madeFrom = version;
    return &made;
}

// Returns the handle after bringing it up to date. A first use and a change of device take the
// same path, since `device` starts out null.
SDL_Texture* Texture::Bind(RenderDevice& on) {
    if (target) {
        if (device != &on)
            throw std::logic_error("a render target is drawn on the device that made it");
        return handle;
    }
    if (device != &on) {
        RestorePixels();  // from the device it leaves
        Unbind();
        handle =
            SDL_CreateTexture(on.Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (handle == nullptr)
            throw std::runtime_error("cannot make texture " + name + ": " + SDL_GetError());
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        // Set only after the handle was made: if that fails, both stay null and the next call
        // tries again from the start.
        device = &on;
        on.Track(this);
        // A new device texture has undefined contents, so earlier uploads count for nothing.
        dirty = WholeUpload();
    }
    Upload();
    return handle;
}

void Texture::Upload() {
    if (partial) {
        // Only the fresh areas hold anything: the rest of the surface is blank.
        for (const RectI& area : fresh)
            Send(area);
        fresh.clear();
    } else if (!dirty.Empty() && pixels != nullptr) {
        Send(dirty);
    }
    dirty = {};
    // Variants are computed from these pixels, so one variant is enough to keep them here.
    if (releaseOnceUploaded && variants.empty() && pixels != nullptr) {
        FreeStorage();
        partial = false;
    }
}

void Texture::Unbind() {
    // A handle is only ever made together with its device, so the rest is as when the
    // device goes away.
    if (device != nullptr)
        device->Forget(this);
    DeviceLost();
}

// Serves both a device that is going away and `Unbind`. The device's list is not touched here;
// whoever calls this takes care of that.
void Texture::DeviceLost() {
    // The device still stands: what only it holds comes back first.
    if (handle != nullptr && !target)
        RestorePixels();
    if (handle != nullptr)
        SDL_DestroyTexture(handle);
    // With both cleared, a regular texture can be bound again, while `Bind` on a render target
    // throws from now on.
    handle = nullptr;
    device = nullptr;
    // Whatever device comes next starts with nothing.
    if (pixels != nullptr)
        dirty = WholeUpload();
}

Image Texture::ReadImage() const {
    Image image;
    RestorePixels();
    if (pixels == nullptr)
        return image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    // The surface may pad its rows and the image doesn't, so each row is copied to its packed
    // place.
    for (int row = 0; row < height; ++row)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4u,
                    static_cast<const std::uint8_t*>(pixels->pixels) +
                        static_cast<std::ptrdiff_t>(row) * pixels->pitch,
                    static_cast<std::size_t>(width) * 4u);
    return image;
}

Color Texture::GetPixelBilinear(float u, float v) const {
    RestorePixels();
    if (pixels == nullptr || width <= 0 || height <= 0)
        return Color::Clear();
    // Texel centres sit at (i + 0.5) / size; rows count from the bottom here.
    const float x = u * static_cast<float>(width) - 0.5f;
    const float y = v * static_cast<float>(height) - 0.5f;
    // `floor` rather than a cast: a cast would turn -0.5 into 0 and make the weight negative.
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    const auto texel = [this](int column, int rowFromBottom) {
        column = std::clamp(column, 0, width - 1);
        // Storage runs from the top, so with height 4 the bottom row 0 is stored row 3.
        const int row = height - 1 - std::clamp(rowFromBottom, 0, height - 1);
        const auto* at = static_cast<const std::uint8_t*>(pixels->pixels) +
                         static_cast<std::ptrdiff_t>(row) * pixels->pitch +
                         static_cast<std::ptrdiff_t>(column) * 4;
        return Color{at[0] / 255.0f, at[1] / 255.0f, at[2] / 255.0f, at[3] / 255.0f};
    };
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const Color a = texel(x0, y0), b = texel(x0 + 1, y0), c = texel(x0, y0 + 1), d = texel(x0 + 1, y0 + 1);
    const auto mix = [](float p, float q, float t) { return p + (q - p) * t; };
    // Mixes along the row first, then between the lower pair `a`, `b` and the upper pair `c`, `d`.
    // Each channel is blended by itself, alpha included.
    const auto blend = [&](float Color::*channel) {
        return mix(mix(a.*channel, b.*channel, tx), mix(c.*channel, d.*channel, tx), ty);
    };
    return {blend(&Color::r), blend(&Color::g), blend(&Color::b), blend(&Color::a)};
}

}  // namespace Engine

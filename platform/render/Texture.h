#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/Image.h"
#include "platform/scene/Object.h"

struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class RenderDevice;

/// An image the renderer can draw from.
///
/// Most textures keep their pixels on the CPU side (RGBA, rows from the top) and upload
/// them to whichever device draws them, re-uploading only the rows that changed: atlas
/// pages grow glyph by glyph, and a lost or replaced device simply uploads again. A render
/// target lives on one device only; it is drawn into and then drawn from.
///
/// A texture may instead let its CPU pixels go once the device holds them (atlas pages and
/// the large images, which would otherwise be held twice). What is painted later goes to a
/// blank surface and is uploaded area by area; whatever needs the whole image again (a pixel
/// effect, a read, a device that goes away) reads it back from the device first.
class Texture : public Object {
public:
    /// A transparent CPU-side texture.
    Texture(int width, int height, std::string name = {});
    /// A render target of `device`, with no CPU pixels; see `CreateTarget`.
    Texture(RenderDevice& device, int width, int height, std::string name = {});
    ~Texture() override;

    /// Loads an image file (PNG and the other formats of the image library); throws
    /// std::runtime_error naming the path when it cannot.
    static std::unique_ptr<Texture> FromFile(const std::string& path);
    /// Decodes an image held in memory (a downloaded PNG or JPEG); throws
    /// std::runtime_error naming `name` when it cannot.
    static std::unique_ptr<Texture> FromMemory(const void* data, std::size_t size, std::string name);
    /// A texture with the pixels of `image`.
    static std::unique_ptr<Texture> FromImage(const Image& image, std::string name = {});
    /// A render target of the device; it has no CPU pixels.
    static std::unique_ptr<Texture> CreateTarget(RenderDevice& device, int width, int height,
                                                 std::string name = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsTarget() const { return target; }
    const std::string& GetName() const override { return name; }

    /// The CPU pixels, read back from the device first when they were let go; null for a
    /// render target.
    SDL_Surface* Surface() const;
    /// The CPU pixels to paint into, followed by `Invalidate` of what was painted. When the
    /// device alone holds the image this is a blank surface for the new areas: nothing else
    /// of it is read.
    SDL_Surface* PaintSurface();
    /// Copies `source` (any pixel format) into the CPU pixels at (x, y), without blending.
    void Paste(SDL_Surface* source, int x, int y);
    /// Lets the CPU pixels go each time the device has received them, unless a pixel effect
    /// needs them; see the class comment.
    void ReleasePixelsOnceUploaded();
    /// Whether the whole image is held on the CPU side now.
    bool HoldsPixels() const { return pixels != nullptr && !partial; }
    /// Says that the CPU pixels of `area` changed and must be uploaded again.
    void Invalidate(const RectI& area);
    /// Promises that nothing is ever drawn from outside the areas invalidated so far and
    /// from now on: a new device texture then receives only those areas, and the rest of
    /// it keeps whatever the device put there. Atlas pages, which are mostly empty, use it.
    void SampleOnlyWherePainted();
    /// The CPU pixels as an image (rows from the top); empty for a render target.
    Image ReadImage() const;
    /// The colour at normalised coordinates (u from the left, v from the bottom), blended
    /// between the four nearest texel centres; coordinates outside 0..1 clamp to the edge.
    /// Transparent black for a render target.
    Color GetPixelBilinear(float u, float v) const;

    /// Counts changes of content, so a draw list's hash changes with what it shows.
    std::uint32_t Version() const { return version; }

    /// This texture with `function` applied to every texel, made on first use and again
    /// after the pixels change; null for a render target. Pixel effects use it.
    Texture* Variant(std::uint16_t id, Rgba8 (*function)(Rgba8));

    /// The device texture, created and brought up to date on first use after a change.
    /// Throws std::runtime_error when the device cannot make it.
    SDL_Texture* Bind(RenderDevice& device);

private:
    friend class RenderDevice;
    void Unbind();
    /// The device goes away before the texture: drop the handle without telling it.
    void DeviceLost();
    /// What a fresh device texture must receive.
    RectI WholeUpload() const;
    /// Zeroed CPU pixels of the texture's size.
    void MakeStorage() const;
    std::size_t StorageBytes() const;
    void FreeStorage() const;
    /// Sends what changed to the device texture, then lets the pixels go if asked to.
    void Upload();
    /// Sends `area` of the CPU pixels to the device texture.
    void Send(const RectI& area) const;
    /// Brings the whole image back to the CPU side from the device, when it was let go.
    void RestorePixels() const;

    int width;
    int height;
    bool target = false;
    bool releaseOnceUploaded = false;
    std::string name;
    // The CPU pixels can be let go and read back without any change of content, so a const
    // read may bring them back.
    mutable void* storage = nullptr;
    mutable SDL_Surface* pixels = nullptr;
    /// The CPU pixels hold only `fresh`: the rest of the image is on the device alone.
    mutable bool partial = false;
    /// Areas painted into a partial surface and not uploaded yet.
    mutable std::vector<RectI> fresh;
    RenderDevice* device = nullptr;
    SDL_Texture* handle = nullptr;
    RectI dirty;
    /// Every area invalidated since the texture was made.
    RectI painted;
    bool paintedOnly = false;
    std::uint32_t version = 0;

    struct Derived {
        std::uint16_t id;
        Rgba8 (*function)(Rgba8);
        std::uint32_t madeFrom;
        std::unique_ptr<Texture> texture;
    };
    std::vector<Derived> variants;
};

}  // namespace Engine

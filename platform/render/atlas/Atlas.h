#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Geometry.h"
#include "platform/render/atlas/SkylinePacker.h"

struct SDL_Surface;

namespace Engine {

class Texture;

/// A nine-slice border in source units: how much of each edge keeps its size when a sliced
/// sprite is stretched.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    friend constexpr bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

/// What a sprite's file says about it: its size in source units (an SVG's view box, a
/// PNG's pixels), its pivot (0 to 1, x to the right, y up, (0.5, 0.5) the centre), its
/// nine-slice border and how many source units make one world unit.
///
/// An SVG declares pivot, border and scale on its root element as `data-pivot="x y"`,
/// `data-border="left bottom right top"` and `data-ppu="100"`.
struct SpriteInfo {
    std::string path;
    float width = 0.0f;
    float height = 0.0f;
    glm::vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    float pixelsPerUnit = 100.0f;
    bool vector = false;

    /// The size in world units.
    glm::vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

/// A rectangle of an atlas page and its texture coordinates.
struct AtlasRegion {
    Texture* page = nullptr;
    RectI rect;
    RectF uv;
};

/// A sprite as rasterised into the atlas at one size.
struct AtlasSprite {
    AtlasRegion region;
    const SpriteInfo* info = nullptr;
    /// Raster pixels per source unit.
    float scale = 1.0f;
};

using SpriteId = std::uint32_t;

/// Frees an image surface; for owning handles to one.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// The pixels of a reserved area: its top left shows `image` at (`x`, `y`), and whatever
/// of the area lies outside the image stays transparent. No image leaves it transparent.
struct AreaPixels {
    SurfaceHandle image;
    int x = 0;
    int y = 0;
};

/// Makes the pixels of a reserved area; it may throw std::runtime_error when it cannot.
using AreaPainter = std::function<AreaPixels()>;

/// How the size a sprite is drawn at stands to the last frame's.
enum class SizeChange {
    /// The same size as last frame: drawn from a raster of its own size.
    Held,
    /// Drawn for the first time: a raster at a nearby size may stand in for this frame;
    /// if there is none, one of its own size is made.
    First,
    /// An animation is scaling it: a raster at a nearby size stands in, and when there is
    /// none one a little larger is made, which the next sizes of a growth find.
    Moving,
};

/// Tells whether a size that is asked for each frame is changing (an animation scaling
/// something) or holds still, so that art in motion can be drawn from a raster at a nearby
/// size instead of rasterising every size it passes through. Each thing drawn keeps one;
/// the atlas also keeps in it the raster it answered for a size that held, so that asking
/// again for the same size is answered without a lookup (see `Atlas::Get`).
class SizeMotion {
public:
    /// How `size` stands to the last one given (a difference within rounding holds);
    /// remembers `size`.
    SizeChange Next(float size) {
        const SizeChange change = !seen                                             ? SizeChange::First
                                  : std::abs(size - last) <= 1e-4f * std::abs(size) ? SizeChange::Held
                                                                                    : SizeChange::Moving;
        if (change != SizeChange::Held)
            raster = nullptr;
        last = size;
        seen = true;
        return change;
    }

private:
    friend class Atlas;
    float last = 0.0f;
    bool seen = false;
    /// The raster answered for this size while it held, which sprite it is of, and the
    /// atlas's count of let-go rasters then: it stands while that count is the same.
    const AtlasSprite* raster = nullptr;
    SpriteId rasterOf = 0;
    std::uint64_t rasterEpoch = 0;
    std::uint64_t ownKey = 0;
};

/// The shared atlas: SVG art rasterised at the size it is shown, PNGs, and the glyphs of
/// every font, packed into a few large pages so that most of a frame draws from one
/// texture and batches.
///
/// A sprite is asked for at the pixel height it will have on screen; that height is
/// rounded up to a size bucket (steps of a quarter octave), so a window that grows or a
/// denser display gets sharp art while small changes reuse what is there. When the pages
/// run over their budget the atlas starts afresh at the next `BeginFrame`, and everything
/// in use is rasterised again at its current size.
///
/// Big pictures (a backdrop filling the screen) held at one size get a texture of their
/// own at exactly that size instead: they would take much of a page for a rounded-up size
/// they never show. Such a texture is let go once nothing has asked for it for a while.
///
/// References returned by `Get` and `Place` stay valid until the next `BeginFrame`;
/// callers ask again each frame (a hash lookup) rather than keep them.
///
/// Where nothing is shown unless asked for (the headless host, which draws only for a
/// screenshot), pixels are made on demand: every raster gets its place and size at once,
/// so layout and draw lists are what they would be, and its pixels are made only when
/// something is about to be drawn (`MakePixels`).
class Atlas {
public:
    /// Sprites are looked up under `root` (the resource folder).
    explicit Atlas(std::string root, int pageSize = 2048, int pageBudget = 4);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// The id of the sprite at `path` (relative to the root, or absolute), reading its
    /// description on first use. Throws std::runtime_error naming the path when the file
    /// is missing or unreadable.
    SpriteId Find(std::string_view path);
    const SpriteInfo& Info(SpriteId id) const;
    /// Replaces what the file says about pivot, border and scale.
    void Describe(SpriteId id, glm::vec2 pivot, const SpriteBorder& border, float pixelsPerUnit);

    /// The sprite rasterised for an on-screen height of `pixelHeight` (bitmaps keep their
    /// own size). Unless the size is `Held`, a raster made before at a nearby size (three
    /// steps smaller to eight larger) is returned rather than a new one; drawn scaled for a
    /// few frames of motion it is not told apart. A big picture gets a texture of its own (see
    /// `kOwnTextureSide`), rasterised at its exact size unless it is `Moving`.
    /// Throws std::runtime_error naming the file when rasterising fails.
    const AtlasSprite& Get(SpriteId id, float pixelHeight, SizeChange change = SizeChange::Held);
    /// The same for something drawn each frame: `motion` tells how its size changes (see
    /// `SizeMotion::Next`), and keeps what was answered for a size that holds.
    const AtlasSprite& Get(SpriteId id, float pixelHeight, SizeMotion& motion);
    /// The raster height that `pixelHeight` rounds up to.
    static int Bucket(float pixelHeight);
    /// Rasters whose longer side would be larger than this, and that would take more than
    /// `1 / kOwnTextureShare` of a page, get their own texture.
    static constexpr int kOwnTextureSide = 128;
    static constexpr int kOwnTextureShare = 64;
    /// Frames a picture with its own texture is kept after it was last asked for.
    static constexpr int kOwnTextureFrames = 120;

    /// Copies a small image into a page; throws when it is larger than a page.
    AtlasRegion Place(SDL_Surface* image);
    /// Reserves an area of `width` by `height` pixels in a page, whose pixels `paint` makes:
    /// at once, or when pixels are made on demand, at the next `MakePixels` (and not at all
    /// if the atlas starts afresh first). `owner` tells whose painters they are, for
    /// `CancelPending`. Throws when the area is larger than a page, and whatever `paint`
    /// throws when it paints at once.
    AtlasRegion Reserve(int width, int height, AreaPainter paint, const void* owner = nullptr);

    /// Makes pixels only when something is drawn (see above); off unless set.
    void SetPixelsOnDemand(bool onDemand);
    bool PixelsOnDemand() const { return onDemand; }
    /// Paints every area whose pixels wait; what fails to paint stays transparent and is
    /// logged. The renderer calls it before it draws. Art is rasterised on several threads
    /// when there is more than one picture to make.
    void MakePixels();
    /// Starts rasterising the art that waits on other threads, so that the pixels are ready
    /// or nearly so at the next `MakePixels`; the main thread goes on meanwhile (the desktop
    /// host starts its renderer).
    void PaintAhead();
    /// How many areas wait for their pixels.
    int PendingCount() const { return static_cast<int>(pending.size()); }
    /// Forgets the waiting painters of `owner`, which is going away.
    void CancelPending(const void* owner);
    /// A white texel, for plain rectangles that batch with sprites.
    const AtlasRegion& White();

    /// Starts afresh if the pages ran over their budget, and lets go of big pictures no
    /// longer asked for; the frame loop calls it.
    void BeginFrame();
    /// Drops every raster, and the pages over the budget; references taken before become
    /// invalid.
    void Clear();
    /// How many big pictures have a texture of their own now.
    int OwnTextureCount() const { return static_cast<int>(ownTextures.size()); }
    /// Counts fresh starts, so that caches of regions (glyphs) know when to drop theirs.
    std::uint32_t Generation() const { return generation; }

    int PageCount() const { return static_cast<int>(pages.size()); }
    Texture& Page(int index) const { return *pages.at(static_cast<std::size_t>(index)).texture; }
    int PageSize() const { return pageSize; }

private:
    struct PageSlot {
        std::unique_ptr<Texture> texture;
        SkylinePacker packer;
    };

    struct OwnTexture {
        std::unique_ptr<Texture> texture;
        std::uint64_t lastAsked = 0;
    };

    /// An area of a page, and the padding around it that filtering samples.
    struct Spot {
        Texture* texture = nullptr;
        RectI area;
        RectI padded;
    };

    /// An area whose pixels wait to be made.
    struct Pending {
        Spot spot;
        /// The atlas's start it belongs to; a fresh start makes it moot.
        std::uint32_t generation = 0;
        /// The picture's key when the area is a texture of its own, else 0.
        std::uint64_t ownKey = 0;
        const void* owner = nullptr;
        AreaPainter paint;
        /// The painter may run on any thread (it reads nothing that changes).
        bool anyThread = false;
    };

    /// Areas whose art other threads are rasterising, and what they made.
    struct Batch {
        std::vector<Pending> jobs;
        std::vector<AreaPixels> made;
        std::vector<std::string> failures;
        std::vector<std::thread> workers;
    };

    std::string Resolve(std::string_view path) const;
    /// Finds room for `width` by `height` pixels (and their padding) in a page.
    Spot Allocate(int width, int height);
    AtlasRegion RegionOf(const Spot& spot) const;
    /// Clears the spot, paints it and marks it for upload.
    static void Paint(const Spot& spot, const AreaPainter& paint);
    /// Paints now, or later when pixels are made on demand.
    void PaintOrDefer(const Spot& spot, AreaPainter paint, std::uint64_t ownKey, const void* owner,
                      bool anyThread = false);
    /// Whether a waiting area still belongs to a raster that is drawn.
    bool StillWanted(const Pending& job) const;
    /// Writes made pixels into their area, clearing its padding first.
    static void Blit(const Spot& spot, const AreaPixels& pixels);
    /// Moves the waiting art that may be rasterised anywhere into `ahead` and starts threads
    /// on it.
    void StartBatch();
    /// Waits for the threads and writes what they made.
    void FinishBatch();
    /// The painter of an SVG raster of `size`.
    AreaPainter SvgPainter(SpriteId id, int width, int height) const;
    AtlasSprite Rasterise(SpriteId id, int bucket);
    /// The picture at exactly `pixelHeight` in a texture of its own.
    const AtlasSprite& GetOwn(SpriteId id, int pixelHeight);

    std::string root;
    int pageSize;
    int pageBudget;
    std::uint32_t generation = 0;
    bool overflowed = false;
    std::vector<PageSlot> pages;
    std::deque<SpriteInfo> infos;
    /// The text of each SVG, kept so that rasterising at a new size reads no file.
    std::unordered_map<SpriteId, std::shared_ptr<const std::string>> svgTexts;
    std::unordered_map<std::string, SpriteId> byPath;
    std::unordered_map<std::uint64_t, AtlasSprite> rasters;
    /// The sizes each vector sprite has rasters at, as quarter-octave steps (index id - 1).
    std::vector<std::vector<int>> stepsMade;
    std::optional<AtlasRegion> white;
    /// Big pictures by raster key; their rasters are in `rasters` too.
    std::unordered_map<std::uint64_t, OwnTexture> ownTextures;
    std::uint64_t frame = 0;
    /// Counts the times rasters were let go of, after which a remembered one may be gone.
    std::uint64_t epoch = 0;
    /// The picture with its own texture that `Get` answered last, and its key.
    std::uint64_t lastOwnKey = 0;
    bool onDemand = false;
    std::vector<Pending> pending;
    std::unique_ptr<Batch> ahead;
};

}  // namespace Engine

/*
 * Turns sprite files and caller-painted pictures into texture regions, packed into shared pages
 * or, for big vector pictures, held in textures of their own. `Find` gives a file an id, and `Get`
 * picks or makes a raster near the wanted size. Painting runs at once or, on demand, waits in
 * `pending` until `MakePixels`; worker threads may rasterise, but the textures are written by the
 * calling thread. `BeginFrame` ages own textures and empties the pages after an overflow, so it
 * belongs between frames. `epoch` and `generation` tell stored pointers and waiting jobs that what
 * they refer to has gone.
 */
#include "platform/render/atlas/Atlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/device/Log.h"
#include "platform/render/Texture.h"

namespace Engine {

namespace {

// Empty pixels on each side of a picture, so that filtering at its edge doesn't pick up a
// neighbour. A 100 x 50 picture takes 104 x 54 on the page.
constexpr int kPadding = 2;
// The lowest raster height asked for directly, and the base from which the size steps are counted.
constexpr int kSmallestBucket = 8;

using SurfacePtr = SurfaceHandle;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("sprite file not found: " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Numbers separated by spaces or commas, read without regard to the locale.
std::vector<float> Numbers(std::string_view text) {
    // Stops at the first thing that isn't a number and returns what it has so far, so callers
    // check the count. "10px, 20px" gives 10 and 20.
    std::vector<float> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == ',' || text[at] == '\t' || text[at] == '\n'))
            ++at;
        if (at >= text.size())
            break;
        float value = 0.0f;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (error != std::errc())
            break;
        numbers.push_back(value);
        at = static_cast<std::size_t>(end - text.data());
        // Units such as "px" after a length are ignored.
        while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])))
            ++at;
    }
    return numbers;
}

/// The value of attribute `name` on the root element `tag`, if present.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // A plain text search, not an XML parser. The result points into `tag`, so the text behind it
    // must outlive it.
    std::size_t from = 0;
    while (true) {
        const std::size_t at = tag.find(name, from);
        if (at == std::string_view::npos)
            return std::nullopt;
        // Moves past this match first, so that each `continue` below resumes further on.
        from = at + name.size();
        // Keeps a search for `width` from stopping at `stroke-width`, where the character before
        // the match is a hyphen.
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t i = from;
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        if (!startsWord || i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            continue;
        const char quote = tag[i];
        const std::size_t end = tag.find(quote, i + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
}

// Fills `info` from the root element's attributes. The size comes from the viewBox if it has one,
// so "0 0 200 100" means 200 x 100; an optional data attribute that is present but malformed is an
// error instead of being ignored.
void ReadSvgRoot(const std::string& text, SpriteInfo& info) {
    const std::size_t start = text.find("<svg");
    const std::size_t end = start == std::string::npos ? std::string::npos : text.find('>', start);
    if (end == std::string::npos)
        throw std::runtime_error("not an SVG file: " + info.path);
    const std::string_view tag(text.data() + start, end - start);
    if (const auto box = Attribute(tag, "viewBox")) {
        const auto numbers = Numbers(*box);
        if (numbers.size() == 4) {
            info.width = numbers[2];
            info.height = numbers[3];
        }
    }
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    // A fallback for files whose viewBox is absent or gives no usable width; both attributes are
    // needed.
    if (info.width <= 0.0f && width && height) {
        const auto w = Numbers(*width);
        const auto h = Numbers(*height);
        if (!w.empty() && !h.empty()) {
            info.width = w[0];
            info.height = h[0];
        }
    }
    // Written as a negated test so that a NaN is rejected along with zero and negative sizes.
    if (!(info.width > 0.0f && info.height > 0.0f))
        throw std::runtime_error("SVG file without a size (viewBox or width and height): " + info.path);
    if (const auto pivot = Attribute(tag, "data-pivot")) {
        const auto numbers = Numbers(*pivot);
        if (numbers.size() != 2)
            throw std::runtime_error("data-pivot wants two numbers in " + info.path);
        info.pivot = {numbers[0], numbers[1]};
    }
    if (const auto border = Attribute(tag, "data-border")) {
        const auto numbers = Numbers(*border);
        if (numbers.size() != 4)
            throw std::runtime_error("data-border wants four numbers in " + info.path);
        info.border = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    if (const auto ppu = Attribute(tag, "data-ppu")) {
        const auto numbers = Numbers(*ppu);
        if (numbers.size() != 1 || !(numbers[0] > 0.0f))
            throw std::runtime_error("data-ppu wants one positive number in " + info.path);
        info.pixelsPerUnit = numbers[0];
    }
}

// Only `text` is lowered, so `tail` must be given in lower case: "Icon.SVG" ends with ".svg".
bool EndsWith(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size())
        return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - tail.size() + i])) != tail[i])
            return false;
    return true;
}

}  // namespace

void SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

// The budget is raised to at least one page. It is a soft limit: `Allocate` may go past it, and
// the next frame then starts over.
Atlas::Atlas(std::string root, int pageSize, int pageBudget)
    : root(std::move(root)), pageSize(pageSize), pageBudget(pageBudget < 1 ? 1 : pageBudget) {
    if (pageSize < 64)
        throw std::invalid_argument("atlas pages need at least 64 pixels a side");
}

// A thread destroyed while still joinable ends the program, and the workers write into the batch,
// so they are waited for. Their pictures are dropped.
Atlas::~Atlas() {
    if (ahead)
        for (std::thread& worker : ahead->workers)
            worker.join();
}

std::string Atlas::Resolve(std::string_view path) const {
    const std::filesystem::path given(path);
    if (given.is_absolute() || root.empty())
        return given.string();
    return (std::filesystem::path(root) / given).string();
}

// Ids are positions in `infos` plus one, which leaves 0 to mean no sprite. The cache is keyed by
// the path as given, so two spellings of one file get two ids. Nothing is recorded until the file
// has been read, so a failed lookup can be tried again.
SpriteId Atlas::Find(std::string_view path) {
    const std::string key(path);
    if (const auto found = byPath.find(key); found != byPath.end())
        return found->second;
    SpriteInfo info;
    info.path = Resolve(path);
    std::string svgText;
    if (EndsWith(info.path, ".svg")) {
        info.vector = true;
        svgText = ReadFile(info.path);
        ReadSvgRoot(svgText, info);
    } else {
        // The image is decoded here only for its size; `Rasterise` loads it again when its pixels
        // are wanted.
        SurfacePtr image(IMG_Load(info.path.c_str()));
        if (!image)
            throw std::runtime_error("cannot read sprite " + info.path + ": " + IMG_GetError());
        info.width = static_cast<float>(image->w);
        info.height = static_cast<float>(image->h);
    }
    infos.push_back(std::move(info));
    const auto id = static_cast<SpriteId>(infos.size());
    byPath.emplace(key, id);
    // The text is kept for rasterising at other sizes later, and shared so that a painter on
    // another thread can hold on to it.
    if (!svgText.empty())
        svgTexts.emplace(id, std::make_shared<const std::string>(std::move(svgText)));
    return id;
}

const SpriteInfo& Atlas::Info(SpriteId id) const {
    if (id == 0 || id > infos.size())
        throw std::out_of_range("unknown sprite id");
    return infos[id - 1u];
}

// Changes the entry in place. Sprites already handed out point at the same entry, so they see the
// new values without being made again. A `pixelsPerUnit` of zero or less keeps the old one.
void Atlas::Describe(SpriteId id, glm::vec2 pivot, const SpriteBorder& border, float pixelsPerUnit) {
    if (id == 0 || id > infos.size())
        throw std::out_of_range("unknown sprite id");
    SpriteInfo& info = infos[id - 1u];
    info.pivot = pivot;
    info.border = border;
    if (pixelsPerUnit > 0.0f)
        info.pixelsPerUnit = pixelsPerUnit;
}

namespace {

/// The quarter-octave step above the smallest bucket that `pixelHeight` rounds up to.
int StepOf(float pixelHeight) {
    // Negated so that a NaN also lands on the smallest step.
    if (!(pixelHeight > kSmallestBucket))
        return 0;
    // A height of 20 is log2(2.5) * 4 = 5.29 steps up, so step 6. The small subtraction keeps a
    // rounding error from pushing an exact size such as 16, which is step 4, up to step 5.
    return static_cast<int>(
        std::ceil(std::log2(pixelHeight / static_cast<float>(kSmallestBucket)) * 4.0f - 1e-4f));
}

// The pixel height of a step: 0 to 4 give 8, 10, 12, 14 and 16. Negative steps, which the search
// for nearby rasters can produce, give smaller heights, such as 7 for -1. The subtraction guards
// exact sizes from being rounded up.
int BucketOfStep(int step) {
    const double size = kSmallestBucket * std::exp2(static_cast<double>(step) / 4.0);
    return static_cast<int>(std::ceil(size - 1e-6));
}

// The id fills the upper 32 bits and the height the lower ones. A height is never negative, so bit
// 31 stays free for `kOwnKey`.
std::uint64_t RasterKey(SpriteId id, int bucket) {
    return (static_cast<std::uint64_t>(id) << 32) | static_cast<std::uint32_t>(bucket);
}

/// The size steps a raster made before may stand in for, from three smaller to eight
/// larger: the nearest first, larger before smaller, since drawn smaller a raster stays sharp.
constexpr int kNearSteps[] = {0, 1, -1, 2, 3, -2, 4, 5, -3, 6, 7, 8};

/// Keys of pictures with their own texture are told apart from those of buckets.
constexpr std::uint64_t kOwnKey = std::uint64_t{1} << 31;

/// The largest side of a picture's own texture; a larger one is rasterised smaller.
constexpr int kLargestOwnSide = 4096;

/// The size of a raster of `info` that is `height` pixels tall, shrunk so that neither side
/// is longer than `limit`.
SDL_Rect FitRaster(float height, const SpriteInfo& info, int limit) {
    float h = height;
    float w = h * info.width / info.height;
    // Both sides shrink by one factor, so the proportions hold: a 200 x 100 picture asked for at
    // height 3000 would be 6000 wide, and with a limit of 4096 it becomes 4096 x 2048.
    if (w > static_cast<float>(limit) || h > static_cast<float>(limit)) {
        const float shrink = static_cast<float>(limit) / std::max(w, h);
        w *= shrink;
        h *= shrink;
    }
    // A very thin picture could round to nothing, and `Allocate` refuses a side below one pixel.
    return {0, 0, std::max(1, static_cast<int>(std::lround(w))),
            std::max(1, static_cast<int>(std::lround(h)))};
}

}  // namespace

int Atlas::Bucket(float pixelHeight) {
    // Quarter-octave steps: the next step up is at most 19 % larger than asked for.
    return BucketOfStep(StepOf(pixelHeight));
}

// Finds or makes the raster for a size. `change` decides how exact it must be: a held size gets
// its own step or, for a big picture, its own pixel height, while otherwise an existing nearby
// raster is preferred to making a new one.
const AtlasSprite& Atlas::Get(SpriteId id, float pixelHeight, SizeChange change) {
    const SpriteInfo& info = Info(id);
    // A bitmap has just one raster, at the file's own size, stored under height 0 whatever size is
    // asked for.
    if (!info.vector) {
        if (const auto found = rasters.find(RasterKey(id, 0)); found != rasters.end())
            return found->second;
        return rasters.emplace(RasterKey(id, 0), Rasterise(id, 0)).first->second;
    }
    const int step = StepOf(pixelHeight);
    const int stepBucket = BucketOfStep(step);
    // A big picture gets a texture of its own, let go of soon after it is no longer shown,
    // so that what a screen shows once (a splash, a page of the first run, a popup's art)
    // does not hold page space for the rest of the game. Holding still it is drawn at its
    // exact size; in motion from a raster of a nearby step, as in the pages. Long strips
    // (a banner, a popup's side) stay in the pages, where they batch.
    const auto height = static_cast<float>(stepBucket);
    const float width = height * info.width / info.height;
    const auto page = static_cast<float>(pageSize);
    // Both tests must pass: a long side alone would also catch the strips, whose area is small.
    if (std::max(width, height) > static_cast<float>(kOwnTextureSide) &&
        width * height * static_cast<float>(kOwnTextureShare) > page * page) {
        if (change != SizeChange::Moving)
            return GetOwn(id, std::max(1, static_cast<int>(std::lround(pixelHeight))));
        for (const int offset : kNearSteps)
            if (const int near = step + offset;
                ownTextures.contains(RasterKey(id, BucketOfStep(near)) | kOwnKey))
                return GetOwn(id, BucketOfStep(near));
        // Made two steps larger than needed, about 1.41 times, to leave room for growth. A raster
        // made at step 12 then serves steps 4 to 15 through the offsets in `kNearSteps`.
        return GetOwn(id, BucketOfStep(step + 2));
    }
    if (const auto found = rasters.find(RasterKey(id, stepBucket)); found != rasters.end())
        return found->second;
    // One list of steps per sprite, at id - 1, grown when a sprite first needs it.
    if (stepsMade.size() < id)
        stepsMade.resize(id);
    std::vector<int>& made = stepsMade[id - 1u];
    if (change != SizeChange::Held) {
        // `at` relies on `made` and `rasters` agreeing: a step is listed only after its raster was
        // made, and `Clear` empties both together.
        for (const int offset : kNearSteps)
            if (const int near = step + offset; std::find(made.begin(), made.end(), near) != made.end())
                return rasters.at(RasterKey(id, BucketOfStep(near)));
    }
    const int madeStep = change == SizeChange::Moving ? step + 2 : step;
    const int bucket = BucketOfStep(madeStep);
    AtlasSprite sprite = Rasterise(id, bucket);
    // Comes after `Rasterise`, which may throw; otherwise the step would be listed without a
    // raster behind it.
    made.push_back(madeStep);
    return rasters.emplace(RasterKey(id, bucket), sprite).first->second;
}

namespace {

// The stream reads `text` in place, so the string must live through the call. This loader leaves
// the stream open, hence the explicit close. The result is null when rasterising fails.
SurfacePtr RasteriseSvg(const std::string& text, const SDL_Rect& size) {
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SurfacePtr image(IMG_LoadSizedSVG_RW(source, size.w, size.h));
    SDL_RWclose(source);
    return image;
}

}  // namespace

// The painter throws when the file can't be rasterised; `MakePixels` and the batch workers catch
// that and log it.
AreaPainter Atlas::SvgPainter(SpriteId id, int width, int height) const {
    // It holds what it reads, so that it may run on another thread.
    return [text = svgTexts.at(id), path = Info(id).path, width, height] {
        SurfacePtr image = RasteriseSvg(*text, SDL_Rect{0, 0, width, height});
        if (!image)
            throw std::runtime_error("cannot rasterise sprite " + path + ": " + IMG_GetError());
        return AreaPixels{std::move(image), 0, 0};
    };
}

// A shortcut for something drawn frame after frame at a held size: the earlier answer is returned
// without a lookup, provided the sprite and the epoch are the same. A changed epoch means that the
// stored pointer may no longer lead anywhere.
const AtlasSprite& Atlas::Get(SpriteId id, float pixelHeight, SizeMotion& motion) {
    const SizeChange change = motion.Next(pixelHeight);
    if (change == SizeChange::Held && motion.raster != nullptr && motion.rasterOf == id &&
        motion.rasterEpoch == epoch) {
        // The shortcut bypasses `GetOwn`, so the use is noted here; otherwise `BeginFrame` would
        // let go of a texture that is still being shown.
        if (motion.ownKey != 0)
            ownTextures.at(motion.ownKey).lastAsked = frame;
        return *motion.raster;
    }
    // `GetOwn` sets this if the lookup below goes through it, so a value still at 0 afterwards
    // means that the sprite lies on a page.
    lastOwnKey = 0;
    const AtlasSprite& sprite = Get(id, pixelHeight, change);
    if (change == SizeChange::Held) {
        // What a held size is answered stays the answer until rasters are let go of.
        motion.raster = &sprite;
        motion.rasterOf = id;
        motion.rasterEpoch = epoch;
        motion.ownKey = lastOwnKey;
    }
    return sprite;
}

// An own texture and its entry in `rasters` share one key and are added and removed together,
// which is what lets the lookup below use `at`.
const AtlasSprite& Atlas::GetOwn(SpriteId id, int pixelHeight) {
    const std::uint64_t key = RasterKey(id, pixelHeight) | kOwnKey;
    lastOwnKey = key;
    if (const auto found = ownTextures.find(key); found != ownTextures.end()) {
        found->second.lastAsked = frame;
        return rasters.at(key);
    }
    const SpriteInfo& info = Info(id);
    // The key keeps the height that was asked for even if the raster is capped here, so asking
    // again finds the same texture.
    const SDL_Rect size = FitRaster(static_cast<float>(pixelHeight), info, kLargestOwnSide);
    auto texture = std::make_unique<Texture>(size.w, size.h, info.path);
    texture->ReleasePixelsOnceUploaded();
    const RectI whole{0, 0, size.w, size.h};
    // The texture holds one picture, so there is no padding and the area is the whole of it. A
    // deferred job keeps only a plain pointer to the texture; `StillWanted` checks it before
    // anything is painted.
    PaintOrDefer(Spot{texture.get(), whole, whole}, SvgPainter(id, size.w, size.h), key, nullptr, true);
    AtlasSprite sprite;
    sprite.region = AtlasRegion{texture.get(), whole, RectF{0.0f, 0.0f, 1.0f, 1.0f}};
    sprite.info = &info;
    // Raster pixels per unit of the picture's own size: 250 pixels for a height of 100 gives 2.5.
    sprite.scale = static_cast<float>(size.h) / info.height;
    ownTextures.emplace(key, OwnTexture{std::move(texture), frame});
    return rasters.emplace(key, sprite).first->second;
}

AtlasSprite Atlas::Rasterise(SpriteId id, int bucket) {
    const SpriteInfo& info = Info(id);
    AtlasSprite sprite;
    sprite.info = &info;
    if (info.vector) {
        // The limit leaves room for the padding, so even the largest raster fits on a page: 1020
        // pixels on one of 1024.
        const SDL_Rect size = FitRaster(static_cast<float>(bucket), info, pageSize - 2 * kPadding);
        const Spot spot = Allocate(size.w, size.h);
        PaintOrDefer(spot, SvgPainter(id, size.w, size.h), 0, nullptr, true);
        sprite.region = RegionOf(spot);
        sprite.scale = static_cast<float>(size.h) / info.height;
        return sprite;
    }
    // Bitmaps are loaded and placed right away, even when pixels are otherwise made on demand.
    const SurfacePtr image(IMG_Load(info.path.c_str()));
    if (!image)
        throw std::runtime_error("cannot rasterise sprite " + info.path + ": " + IMG_GetError());
    sprite.region = Place(image.get());
    sprite.scale = static_cast<float>(image->h) / info.height;
    return sprite;
}

// Tries the pages in order and takes the first with room. When none has any, a page is added even
// beyond the budget, so regions already given out this frame stay valid; `overflowed` then makes
// the next `BeginFrame` start afresh.
Atlas::Spot Atlas::Allocate(int width, int height) {
    const int paddedWidth = width + 2 * kPadding;
    const int paddedHeight = height + 2 * kPadding;
    // Also ensures that an empty page can take the picture, so the insertion after adding one has
    // room.
    if (width < 1 || height < 1 || paddedWidth > pageSize || paddedHeight > pageSize)
        throw std::runtime_error("image larger than an atlas page");
    std::optional<RectI> spot;
    PageSlot* page = nullptr;
    for (PageSlot& candidate : pages) {
        spot = candidate.packer.Insert(paddedWidth, paddedHeight);
        if (spot) {
            page = &candidate;
            break;
        }
    }
    if (!spot) {
        if (static_cast<int>(pages.size()) >= pageBudget)
            overflowed = true;
        auto texture =
            std::make_unique<Texture>(pageSize, pageSize, "atlas page " + std::to_string(pages.size()));
        // A new page is blank, and this keeps the blank part from being uploaded.
        texture->SampleOnlyWherePainted();
        texture->ReleasePixelsOnceUploaded();
        pages.push_back(PageSlot{std::move(texture), SkylinePacker(pageSize, pageSize)});
        page = &pages.back();
        spot = page->packer.Insert(paddedWidth, paddedHeight);
    }
    // The picture sits inside its padding: a packed spot of (0, 0, 104, 54) gives the area (2, 2,
    // 100, 50).
    return Spot{page->texture.get(), RectI{spot->x + kPadding, spot->y + kPadding, width, height}, *spot};
}

// Divides by the page size, so it fits only spots on pages: x = 256 on a page of 1024 becomes
// 0.25.
AtlasRegion Atlas::RegionOf(const Spot& spot) const {
    const auto size = static_cast<float>(pageSize);
    const RectI& rect = spot.area;
    return AtlasRegion{spot.texture, rect,
                       RectF{static_cast<float>(rect.x) / size, static_cast<float>(rect.y) / size,
                             static_cast<float>(rect.w) / size, static_cast<float>(rect.h) / size}};
}

void Atlas::Blit(const Spot& spot, const AreaPixels& pixels) {
    SDL_Surface* target = spot.texture->PaintSurface();
    // The padding is sampled by filtering at the image's edges: it is cleared of whatever an
    // earlier start left there, and uploaded with the image.
    const SDL_Rect padded{spot.padded.x, spot.padded.y, spot.padded.w, spot.padded.h};
    SDL_FillRect(target, &padded, 0);
    // May come before the pixels are written, since it only records the area; the upload happens
    // when the texture is next bound.
    spot.texture->Invalidate(spot.padded);
    // No image means that the spot is only cleared. `Place` uses this, and so does a batch job
    // that failed.
    if (!pixels.image)
        return;
    // Only the area is written, whatever the image's size: the source is cut to the area
    // and to the image, and written where it lands.
    const int left = std::max(pixels.x, 0);
    const int top = std::max(pixels.y, 0);
    // `pixels.x` and `pixels.y` say where in the image the area starts, and may be negative. With
    // x = -2, an area 10 wide and an image 6 wide, columns 0 to 5 are copied and land 2 pixels
    // into the area.
    const int right = std::min(pixels.x + spot.area.w, pixels.image->w);
    const int bottom = std::min(pixels.y + spot.area.h, pixels.image->h);
    if (right <= left || bottom <= top)
        return;
    SDL_Rect from{left, top, right - left, bottom - top};
    SDL_Rect to{spot.area.x + left - pixels.x, spot.area.y + top - pixels.y, from.w, from.h};
    SDL_SetSurfaceBlendMode(pixels.image.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(pixels.image.get(), &from, target, &to);
}

void Atlas::Paint(const Spot& spot, const AreaPainter& paint) {
    Blit(spot, paint());
}

// A deferred job notes the current generation and, for an own texture, its key, so that it can be
// recognised later as out of date. `anyThread` says that the painter may run on a worker.
void Atlas::PaintOrDefer(const Spot& spot, AreaPainter paint, std::uint64_t ownKey, const void* owner,
                         bool anyThread) {
    if (onDemand)
        pending.push_back(Pending{spot, generation, ownKey, owner, std::move(paint), anyThread});
    else
        Paint(spot, paint);
}

// The region is final at once, but in on-demand mode its pixels come later, so whatever `paint`
// uses must last until then or be withdrawn through `CancelPending` with the same owner.
AtlasRegion Atlas::Reserve(int width, int height, AreaPainter paint, const void* owner) {
    const Spot spot = Allocate(width, height);
    PaintOrDefer(spot, std::move(paint), 0, owner);
    return RegionOf(spot);
}

// Always paints immediately, so `image` need not outlive the call.
AtlasRegion Atlas::Place(SDL_Surface* image) {
    const Spot spot = Allocate(image->w, image->h);
    Blit(spot, AreaPixels{});  // clears the spot and its padding
    spot.texture->Paste(image, spot.area.x, spot.area.y);
    return RegionOf(spot);
}

void Atlas::SetPixelsOnDemand(bool wanted) {
    // Jobs already queued are painted before the switch, so none is left waiting once painting is
    // immediate.
    if (!wanted)
        MakePixels();
    onDemand = wanted;
}

// Tells whether a job's destination still exists. The texture is compared as well as the key,
// because an own texture may have been let go of and made again under the same key since the job
// was queued.
bool Atlas::StillWanted(const Pending& job) const {
    if (job.generation != generation)
        return false;  // its page was started afresh
    if (job.ownKey != 0) {
        const auto own = ownTextures.find(job.ownKey);
        if (own == ownTextures.end() || own->second.texture.get() != job.spot.texture)
            return false;  // let go of before it was drawn
    }
    return true;
}

// Moves the jobs that may run anywhere out of `pending` and starts workers on them; the others
// stay in their order. Only one batch runs at a time, so a call during another leaves the queue
// alone.
void Atlas::StartBatch() {
    if (ahead)
        return;
    auto batch = std::make_unique<Batch>();
    for (auto at = pending.begin(); at != pending.end();) {
        if (at->anyThread) {
            batch->jobs.push_back(std::move(*at));
            at = pending.erase(at);
        } else {
            ++at;
        }
    }
    if (batch->jobs.empty())
        return;
    const std::size_t count = batch->jobs.size();
    // Sized before the threads start, so the slots they write to never move.
    batch->made.resize(count);
    batch->failures.resize(count);
    // The core count may be reported as 0, hence the floor of 2. One core is left to the caller:
    // with 8 cores and 10 pictures, min(10, 7, 4) = 4 threads, and the first takes pictures 0, 4
    // and 8.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min<std::size_t>({count, cores - 1, 4});
    // Each thread takes every `threads`-th picture; they write only their own slots.
    for (std::size_t first = 0; first < threads; ++first) {
        // The plain pointer stays good when `batch` is moved into `ahead`, since the object itself
        // doesn't move. Exceptions are turned into text because one leaving a thread would end the
        // program.
        batch->workers.emplace_back([job = batch.get(), first, threads, count] {
            for (std::size_t i = first; i < count; i += threads) {
                try {
                    job->made[i] = job->jobs[i].paint();
                } catch (const std::exception& error) {
                    job->failures[i] = error.what();
                }
            }
        });
    }
    ahead = std::move(batch);
}

// Waits for the workers, then copies their pictures into the textures on the calling thread.
void Atlas::FinishBatch() {
    if (!ahead)
        return;
    std::unique_ptr<Batch> batch = std::move(ahead);
    for (std::thread& worker : batch->workers)
        worker.join();
    for (std::size_t i = 0; i < batch->jobs.size(); ++i) {
        const Pending& job = batch->jobs[i];
        // Asked only now, since the pages may have been cleared or a texture let go of while the
        // workers ran.
        if (!StillWanted(job))
            continue;
        if (!batch->failures[i].empty())
            Log::Error(batch->failures[i]);
        // After a failure the slot holds no image, so the spot is cleared and shows as
        // transparent.
        Blit(job.spot, batch->made[i]);
    }
    // The pictures are freed first, so that the trim below can return their memory too.
    batch.reset();
    // What the threads' rasterisers allocated and freed stays with their heaps otherwise.
    malloc_trim(0);
}

// Returns without waiting; the pictures reach their textures in the next `MakePixels`.
void Atlas::PaintAhead() {
    StartBatch();
}

// Paints everything queued and collects any batch begun by `PaintAhead`. If such a batch is still
// running, `StartBatch` does nothing and the newer pictures are painted here instead.
void Atlas::MakePixels() {
    // More than one picture: rasterised on other threads while this one makes the rest.
    const auto pictures =
        std::count_if(pending.begin(), pending.end(), [](const Pending& job) { return job.anyThread; });
    if (pictures > 1)
        StartBatch();
    std::vector<Pending> jobs;
    // The queue is emptied before painting, so a painter that reserves another region adds to a
    // fresh queue instead of the list being walked; that job waits for the next call.
    jobs.swap(pending);
    for (const Pending& job : jobs) {
        if (!StillWanted(job))
            continue;
        try {
            Paint(job.spot, job.paint);
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
        }
    }
    // Comes last, so the workers run alongside the loop above.
    FinishBatch();
}

// A null `owner` removes nothing; otherwise it would match the jobs that were queued without one.
void Atlas::CancelPending(const void* owner) {
    std::erase_if(pending, [owner](const Pending& job) { return owner != nullptr && job.owner == owner; });
}

// A small white block for drawing plain colour from a page, placed on first use and again after
// `Clear`.
const AtlasRegion& Atlas::White() {
    if (!white) {
        SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 255));
        AtlasRegion region = Place(block.get());
        // Sample the middle only, so filtering never reaches the transparent padding.
        const auto size = static_cast<float>(pageSize);
        // With the 4 x 4 block at x = 2, its columns are 2 to 5 and u runs from 3.5 to 4.5 pixels:
        // the centres of the two inner columns.
        region.uv = {(static_cast<float>(region.rect.x) + 1.5f) / size,
                     (static_cast<float>(region.rect.y) + 1.5f) / size, 1.0f / size, 1.0f / size};
        white = region;
    }
    return *white;
}

// Call it before the frame's first lookup: it may empty the pages, after which regions from
// earlier frames no longer hold their pictures.
void Atlas::BeginFrame() {
    ++frame;
    if (overflowed) {
        Clear();
        return;
    }
    for (auto at = ownTextures.begin(); at != ownTextures.end();) {
        if (frame - at->second.lastAsked > static_cast<std::uint64_t>(kOwnTextureFrames)) {
            // Stored pointers can't be told apart by texture, so all of them go stale and are
            // looked up once more. The raster is erased first, while `at` still gives the key.
            ++epoch;
            rasters.erase(at->first);
            at = ownTextures.erase(at);
        } else {
            ++at;
        }
    }
}

// Empties pages and rasters but keeps what is known about the sprites, so ids stay valid. A
// running batch isn't stopped; its jobs fail the generation check when they are collected.
void Atlas::Clear() {
    ++epoch;
    pending.clear();
    rasters.clear();
    ownTextures.clear();
    // Must be emptied along with `rasters`, or `Get` would look for rasters that are gone.
    stepsMade.clear();
    white.reset();
    // Pages within the budget are kept, so their device textures stay; what was on them is
    // never drawn again, and each new placement clears its own area.
    if (static_cast<int>(pages.size()) > pageBudget)
        pages.erase(pages.begin() + pageBudget, pages.end());
    for (PageSlot& page : pages)
        page.packer.Reset();
    overflowed = false;
    // Unlike `epoch`, this moves only here: letting go of one own texture leaves the jobs for the
    // pages valid.
    ++generation;
}

}  // namespace Engine

/*
 * Resolves font names to files, maps each file into memory once and hands out small ids that index
 * the loaded faces. Every metric or glyph request goes through one chain: the supplier of the
 * character is chosen, a font handle for that size and outline is opened or reused, and the result
 * is cached under a packed key. Glyph pixels come later than glyph boxes: a region is reserved in
 * the atlas from metrics alone, with a callback that draws into it. Cached glyphs are tied to the
 * atlas generation, so they are dropped when it changes, while advances are kept.
 */
#include "platform/render/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <tuple>

#include "platform/device/Log.h"

namespace Engine {

namespace {

struct KnownFont {
    std::string_view name;
    std::string_view path;
    std::string_view package;
};

// A name may occur more than once, as DroidSansFallback does; the first entry whose file exists
// wins, so the order of such entries is their priority.
constexpr KnownFont kKnownFonts[] = {
    {"Quicksand", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"Quicksand-Bold", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"Quicksand-Medium", "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", "fonts-quicksand"},
    {"Quicksand-Regular", "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf", "fonts-quicksand"},
    {"Quicksand-Light", "/usr/share/fonts/truetype/quicksand/Quicksand-Light.ttf", "fonts-quicksand"},
    {"DroidSansFallback", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
     "fonts-droid-fallback"},
    {"DroidSansFallback", "/usr/share/fonts/truetype/droid/DroidSansFallback.ttf", "fonts-droid-fallback"},
    {"NanumSquareRound", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", "fonts-nanum"},
    {"NanumSquareRound-Regular", "/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf", "fonts-nanum"},
};

using SurfacePtr = SurfaceHandle;

// Packs the request into one integer: font in bits 48 to 63, size in 32 to 47, outline in 24 to
// 31, code point in 0 to 23. Font 1, size 32, outline 2 and 'A' (0x41) give 0x0001002002000041.
// The highest Unicode code point, 0x10FFFF, fits in the 24 bits.
std::uint64_t GlyphKey(FontId font, int pixelSize, int outline, char32_t codepoint) {
    return (static_cast<std::uint64_t>(font) << 48) | (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) |
           (static_cast<std::uint64_t>(outline & 0xFF) << 24) |
           (static_cast<std::uint64_t>(codepoint) & 0xFFFFFFu);
}

/// Maps the file at `path` read-only into memory.
std::pair<const void*, std::size_t> MapFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        throw std::runtime_error("cannot read font file " + path);
    struct stat status {};
    void* mapped = MAP_FAILED;
    // An empty file is turned down here because mmap refuses a length of zero; it then ends in the
    // same exception as a failed mapping. The descriptor can be closed straight afterwards, since
    // a mapping stays valid without it.
    if (::fstat(file, &status) == 0 && status.st_size > 0)
        mapped = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
    ::close(file);
    if (mapped == MAP_FAILED)
        throw std::runtime_error("cannot read font file " + path);
    return {mapped, static_cast<std::size_t>(status.st_size)};
}

}  // namespace

// Unmaps the file. Handles in `sizes` read from this memory, so they must be closed before the
// face is destroyed. `data` is still null when mapping the file threw.
FontLibrary::Face::~Face() {
    if (data != nullptr)
        ::munmap(const_cast<void*>(data), size);
}

// Takes the atlas generation at the start, so the glyph cache counts as current until the atlas
// reports another one.
FontLibrary::FontLibrary(Atlas& atlas, std::string root)
    : atlas(atlas), root(std::move(root)), atlasGeneration(atlas.Generation()) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

// The order matters. Pending atlas callbacks hold `this` and would open fonts, so they are
// cancelled first; the handles are closed while their mapped files still exist; the mappings go
// next, and the library is shut down last.
FontLibrary::~FontLibrary() {
    atlas.CancelPending(this);
    for (auto& face : faces)
        for (auto& [key, font] : face->sizes)
            TTF_CloseFont(font);
    faces.clear();
    TTF_Quit();
}

// A second path for the same name replaces the first, but a face already loaded under that name
// keeps its file, because Find looks at the loaded faces first.
void FontLibrary::Add(std::string name, std::string path) {
    added[std::move(name)] = std::move(path);
}

// Returns the index of the face as its id. Faces are appended and not removed before destruction,
// so an id stays valid for the life of the library. A name found once costs no further file
// access.
FontId FontLibrary::Find(std::string_view name) {
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (faces[i]->name == name)
            return static_cast<FontId>(i);

    std::vector<std::string> tried;
    std::string package;
    std::string path;
    // A registered path that does not exist is not an error by itself: it is noted in `tried` and
    // the search goes on to the resource folder and the system fonts.
    if (const auto found = added.find(std::string(name)); found != added.end()) {
        tried.push_back(found->second);
        if (std::filesystem::exists(found->second))
            path = found->second;
    }
    if (path.empty() && !root.empty()) {
        const auto local = (std::filesystem::path(root) / "fonts" / (std::string(name) + ".ttf")).string();
        tried.push_back(local);
        if (std::filesystem::exists(local))
            path = local;
    }
    for (const KnownFont& known : kKnownFonts) {
        // Once a path is found the remaining entries are passed over, so `package` is set only
        // when the search got as far as a system font of this name.
        if (!path.empty() || known.name != name)
            continue;
        tried.emplace_back(known.path);
        package = known.package;
        if (std::filesystem::exists(known.path))
            path = known.path;
    }
    if (path.empty()) {
        std::string message = "font \"" + std::string(name) + "\" not found; tried:";
        for (const auto& candidate : tried)
            message += " " + candidate;
        if (tried.empty())
            message += " (no file is known under this name)";
        if (!package.empty())
            message += " (install the Debian package " + package + ")";
        throw std::runtime_error(message);
    }
    // Ids are 16 bits wide, so the highest one given out is 0xFFFE; one more face is refused
    // rather than letting the cast wrap round.
    if (faces.size() >= 0xFFFF)
        throw std::runtime_error("too many fonts");
    auto face = std::make_unique<Face>();
    face->name = std::string(name);
    face->path = path;
    // Mapping can throw, and it happens before the face is appended, so a failed load leaves no
    // half-filled face and uses up no id.
    std::tie(face->data, face->size) = MapFile(path);
    faces.push_back(std::move(face));
    return static_cast<FontId>(faces.size() - 1);
}

// Resetting `fallbacks` makes the next missing character resolve the new names. Advances and
// glyphs must go too, as they may have come from a font of the old list.
void FontLibrary::SetFallbacks(std::vector<std::string> names) {
    fallbackNames = std::move(names);
    fallbacks.reset();
    advances.clear();
    glyphs.clear();
}

const std::string& FontLibrary::Name(FontId font) const {
    if (font >= faces.size())
        throw std::out_of_range("unknown font id");
    return faces[font]->name;
}

FontLibrary::Face& FontLibrary::FaceOf(FontId font) {
    if (font >= faces.size())
        throw std::out_of_range("unknown font id");
    return *faces[font];
}

// Returns the handle for one size and outline, opening it on first use. The face keeps ownership,
// so callers must not close it.
TTF_Font* FontLibrary::Open(FontId font, int pixelSize, int outline) {
    Face& face = FaceOf(font);
    pixelSize = std::clamp(pixelSize, 1, 4096);
    outline = std::clamp(outline, 0, 255);
    // The clamped outline fits in the low 8 bits, so pairs cannot collide: 24 pixels with outline
    // 2 gives 24 * 256 + 2 = 6146.
    const std::uint32_t key =
        (static_cast<std::uint32_t>(pixelSize) << 8) | static_cast<std::uint32_t>(outline);
    if (const auto found = face.sizes.find(key); found != face.sizes.end())
        return found->second;
    SDL_RWops* source = SDL_RWFromConstMem(face.data, static_cast<int>(face.size));
    // The 1 passes ownership of `source` to the library, which frees it even if opening fails. The
    // font goes on reading from the mapped file while it is open.
    TTF_Font* opened = TTF_OpenFontRW(source, 1, pixelSize);
    if (opened == nullptr)
        throw std::runtime_error("cannot open font " + face.path + ": " + TTF_GetError());
    // The outline is a state of the handle, which is why outlined and plain text use separate
    // handles instead of switching one back and forth.
    if (outline > 0)
        TTF_SetFontOutline(opened, outline);
    face.sizes.emplace(key, opened);
    return opened;
}

// Prefers the requested font, then the first fallback with the glyph. If none has it, the
// requested font is returned.
FontId FontLibrary::Supplier(FontId font, int pixelSize, char32_t codepoint) {
    if (TTF_GlyphIsProvided32(Open(font, pixelSize, 0), static_cast<Uint32>(codepoint)) != 0)
        return font;
    if (!fallbacks) {
        // The list is set before the names are looked up, so a fallback that cannot be loaded is
        // logged and left out once, not searched for again at each missing character.
        fallbacks.emplace();
        for (const std::string& name : fallbackNames) {
            try {
                fallbacks->push_back(Find(name));
            } catch (const std::runtime_error& error) {
                // Said once; the text then shows the font's missing-glyph box.
                Log::Error(error.what());
            }
        }
    }
    for (FontId fallback : *fallbacks)
        if (TTF_GlyphIsProvided32(Open(fallback, pixelSize, 0), static_cast<Uint32>(codepoint)) != 0)
            return fallback;
    return font;
}

// SDL_ttf reports the descent as a negative number below the baseline; the sign is turned to match
// LineMetrics.
FontLibrary::LineMetrics FontLibrary::Line(FontId font, int pixelSize) {
    TTF_Font* opened = Open(font, pixelSize, 0);
    return {TTF_FontAscent(opened), -TTF_FontDescent(opened), TTF_FontLineSkip(opened)};
}

int FontLibrary::Advance(FontId font, int pixelSize, char32_t codepoint) {
    const std::uint64_t key = GlyphKey(font, pixelSize, 0, codepoint);
    if (const auto found = advances.find(key); found != advances.end())
        return found->second;
    const FontId supplier = Supplier(font, pixelSize, codepoint);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // The advance is measured on the plain handle. A failure counts as 0 and is cached like any
    // other result.
    if (TTF_GlyphMetrics32(Open(supplier, pixelSize, 0), static_cast<Uint32>(codepoint), &minX, &maxX, &minY,
                           &maxY, &advance) != 0)
        advance = 0;
    advances.emplace(key, advance);
    return advance;
}

int FontLibrary::Kerning(FontId font, int pixelSize, char32_t previous, char32_t codepoint) {
    if (previous == 0)
        return 0;
    // Kerning pairs exist within one font, so two characters drawn from different fonts get none.
    const FontId supplier = Supplier(font, pixelSize, codepoint);
    if (supplier != Supplier(font, pixelSize, previous))
        return 0;
    const int kerning = TTF_GetFontKerningSizeGlyphs32(
        Open(supplier, pixelSize, 0), static_cast<Uint32>(previous), static_cast<Uint32>(codepoint));
    // A negative kerning larger than the font size is discarded: at 20 pixels, -25 becomes 0 while
    // -20 is kept.
    return kerning < 0 && kerning < -pixelSize ? 0 : kerning;
}

void FontLibrary::DropGlyphsIfAtlasRestarted() {
    if (atlasGeneration != atlas.Generation()) {
        glyphs.clear();
        atlasGeneration = atlas.Generation();
    }
}

// The generation is checked before the lookup, so a region from an earlier atlas generation is not
// returned. The reference survives later insertions into the map, but not a clearing of it by a
// new generation or SetFallbacks.
const FontLibrary::Glyph& FontLibrary::Get(FontId font, int pixelSize, int outline, char32_t codepoint) {
    DropGlyphsIfAtlasRestarted();
    const std::uint64_t key = GlyphKey(font, pixelSize, outline, codepoint);
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    return glyphs.emplace(key, Rasterise(font, pixelSize, outline, codepoint)).first->second;
}

// Returns the default, empty glyph for blanks, for failed metrics and for a box without area; the
// caller caches that as well, and the pen still moves by the advance.
FontLibrary::Glyph FontLibrary::Rasterise(FontId font, int pixelSize, int outline, char32_t codepoint) {
    Glyph glyph;
    if (codepoint == U' ' || codepoint == U'\n' || codepoint == U'\r' || codepoint == 0x3000 ||
        codepoint == U'\t')
        return glyph;
    const FontId supplier = Supplier(font, pixelSize, codepoint);
    TTF_Font* plain = Open(supplier, pixelSize, 0);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(plain, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) !=
            0 ||
        maxX <= minX || maxY <= minY)
        return glyph;
    outline = std::clamp(outline, 0, 255);
    // The glyph's box from its metrics, grown by the outline and by a pixel on each side for
    // the smoothing at its edges: every inked pixel lies within it. Its place and size are
    // known before any pixel is drawn.
    constexpr int kMargin = 1;
    // For minX 1, maxX 9, minY -2, maxY 12 and outline 2, `grow` is 3: the offset is (-2, -15) and
    // the region 14 by 20 pixels. Metrics count y upwards and offsets downwards, hence the minus
    // before maxY.
    const int grow = outline + kMargin;
    glyph.offsetX = minX - grow;
    glyph.offsetY = -maxY - grow;
    glyph.empty = false;
    const int ascent = TTF_FontAscent(plain);
    glyph.region = atlas.Reserve(
        maxX - minX + 2 * grow, maxY - minY + 2 * grow,
        [this, supplier, pixelSize, outline, codepoint, minX, ascent, offsetX = glyph.offsetX,
         offsetY = glyph.offsetY] {
            AreaPixels pixels;
            SurfacePtr rendered(TTF_RenderGlyph32_Blended(Open(supplier, pixelSize, outline),
                                                          static_cast<Uint32>(codepoint),
                                                          SDL_Color{255, 255, 255, 255}));
            if (!rendered)
                return pixels;
            // The renderer puts the pen at the left edge (moved right by any overhang to the
            // left) and the baseline at the ascent; an outline moves both by its width.
            const int originX = std::max(0, -minX) + outline;
            const int originY = ascent + outline;
            pixels.image.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
            // Gives the box's corner within the rendered surface. With minX -3 and outline 2, the
            // origin is 5 and the offset -6, so x is -1: the margin can reach one pixel outside
            // the surface.
            pixels.x = originX + offsetX;
            pixels.y = originY + offsetY;
            return pixels;
        },
        this);
    return glyph;
}

}  // namespace Engine

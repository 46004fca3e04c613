#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/atlas/Atlas.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace Engine {

using FontId = std::uint16_t;

/// The fonts by name, their metrics and their glyphs in the shared atlas.
///
/// A name is found among the fonts added by hand, then in the resource folder
/// (`fonts/NAME.ttf`), then among the system fonts the game depends on, at their Debian
/// paths: "Quicksand-Bold", "Quicksand-Medium", "Quicksand-Regular", "Quicksand-Light"
/// (and "Quicksand" for the bold cut) from fonts-quicksand, "DroidSansFallback" from
/// fonts-droid-fallback, "NanumSquareRound" (bold) and "NanumSquareRound-Regular" from
/// fonts-nanum. A glyph that a font lacks is taken from the first fallback font that has
/// it: kana and Han from the Droid font, Hangul (which Debian's cut of it lacks) from the
/// Nanum one; so one label can mix scripts.
///
/// Sizes are whole pixels. Glyphs are white with alpha, so vertex colours colour them;
/// an outlined glyph is the glyph grown by the outline width, drawn beneath the plain one.
class FontLibrary {
public:
    /// What a line of a font needs, in pixels: ascent above the baseline, descent below it
    /// (positive), and the distance from one baseline to the next.
    struct LineMetrics {
        int ascent = 0;
        int descent = 0;
        int lineSkip = 0;
    };

    /// A glyph in the atlas: its region and where its top left lies from the pen on the
    /// baseline (x right, y down). An empty glyph (a space) has no region.
    struct Glyph {
        AtlasRegion region;
        int offsetX = 0;
        int offsetY = 0;
        bool empty = true;
    };

    /// `atlas` receives the glyphs; `root` is the resource folder (may be empty).
    FontLibrary(Atlas& atlas, std::string root);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Makes `name` mean the font file at `path`.
    void Add(std::string name, std::string path);
    /// The font called `name`; throws std::runtime_error naming it, the paths tried and the
    /// package that provides it when no file is found.
    FontId Find(std::string_view name);
    /// The fonts that supply glyphs the others lack, tried in order;
    /// "DroidSansFallback" then "NanumSquareRound" unless changed.
    void SetFallbacks(std::vector<std::string> names);
    const std::string& Name(FontId font) const;

    LineMetrics Line(FontId font, int pixelSize);
    /// The advance of `codepoint` in pixels, from the fallback font when `font` lacks it.
    int Advance(FontId font, int pixelSize, char32_t codepoint);
    /// The kerning between two neighbours of the same font, in pixels.
    int Kerning(FontId font, int pixelSize, char32_t previous, char32_t codepoint);
    /// The glyph rasterised into the atlas, with an outline of `outline` pixels when
    /// above 0. Valid until the atlas starts afresh.
    const Glyph& Get(FontId font, int pixelSize, int outline, char32_t codepoint);

    Atlas& GetAtlas() const { return atlas; }

private:
    struct Face {
        Face() = default;
        Face(const Face&) = delete;
        Face& operator=(const Face&) = delete;
        ~Face();
        std::string name;
        std::string path;
        /// The font file mapped into memory: only the parts the font library reads (a few
        /// glyphs of a large fallback font) take memory.
        const void* data = nullptr;
        std::size_t size = 0;
        std::unordered_map<std::uint32_t, TTF_Font*> sizes;
    };

    TTF_Font* Open(FontId font, int pixelSize, int outline);
    /// The font that draws `codepoint`: `font` itself or the fallback.
    FontId Supplier(FontId font, int pixelSize, char32_t codepoint);
    Face& FaceOf(FontId font);
    Glyph Rasterise(FontId font, int pixelSize, int outline, char32_t codepoint);
    void DropGlyphsIfAtlasRestarted();

    Atlas& atlas;
    std::string root;
    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<std::string, std::string> added;
    std::vector<std::string> fallbackNames{"DroidSansFallback", "NanumSquareRound"};
    std::optional<std::vector<FontId>> fallbacks;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, std::int32_t> advances;
    std::uint32_t atlasGeneration;
};

}  // namespace Engine

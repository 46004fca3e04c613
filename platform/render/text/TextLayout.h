#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/text/FontLibrary.h"

namespace Engine {

class DrawList;
struct DrawMaterial;
struct SortKey;

enum class HorizontalAlign : std::uint8_t { Left, Centre, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// How a text is set. Sizes are in layout units (design pixels for the UI, world units
/// for world text); the layout turns them into pixels with its pixel scale.
struct TextStyle {
    FontId font = 0;
    float size = 32.0f;
    Color colour = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    /// A multiple of the font's own distance between baselines.
    float lineSpacing = 1.0f;
    /// Breaks lines that would leave the box: at spaces, between CJK characters, and
    /// inside a word that is wider than the box by itself.
    bool wrap = true;
    /// Makes the size smaller, down to `minimumSize`, until the text fits the box.
    bool shrinkToFit = false;
    float minimumSize = 8.0f;
    /// An outline around every glyph, drawn beneath the text; 0 for none.
    float outlineWidth = 0.0f;
    Color outlineColour = Color::Black();
};

/// One glyph to draw: where (layout units, x right and y down from the box's top left),
/// from which atlas region, in which colour.
struct GlyphQuad {
    RectF rect;
    RectF uv;
    Texture* page = nullptr;
    Rgba8 colour;
    /// The index of the character (code point) in the text that it shows.
    std::uint32_t character = 0;
    bool outline = false;
};

/// A set line: the characters (code point indices) [first, end) and its width.
struct TextLine {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    float width = 0.0f;
};

/// The result of setting a text: outline quads first, then the glyphs, in reading order.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    /// The size the text was set at (smaller than asked when shrunk to fit).
    float size = 0.0f;
    /// The extent of the set lines, in layout units.
    float width = 0.0f;
    float height = 0.0f;
    int lineCount = 0;
    /// True when the text is larger than its box even at the smallest size.
    bool overflows = false;

    /// Adds the quads to a draw list through `toOutput` (layout units to output pixels),
    /// one item per atlas page. `material`'s tint multiplies the glyph colours.
    void Draw(DrawList& list, const Affine2D& toOutput, const DrawMaterial& material, const SortKey& key,
              const RectI* clip = nullptr) const;
};

/// Sets texts: decodes UTF-8, breaks lines, aligns them in a box, shrinks them to fit and
/// places their glyphs from the atlas. It keeps its scratch memory, so setting a text
/// again allocates nothing once the vectors have grown.
class TextLayouter {
public:
    explicit TextLayouter(FontLibrary& fonts) : fonts(fonts) {}

    /// Sets `text` in a box of `boxWidth` × `boxHeight` layout units (0 or less: unbounded
    /// in that direction, the lines then align within their own extent). `pixelScale` is
    /// output pixels per layout unit. `colours`, when given, colours character i (a code
    /// point) with colours[i]; characters past its end take the style's colour.
    void Layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                float pixelScale, TextLayout& out, std::span<const Color> colours = {});
    /// The extent the text would take, without placing glyphs.
    TextLayout Measure(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                       float pixelScale);

private:
    struct Line {
        std::uint32_t first;  ///< index of the first character
        std::uint32_t end;    ///< one past the last drawn character
        int width;            ///< in pixels, trailing spaces left out
    };

    /// Breaks the decoded text into lines at `pixelSize`; true when no word had to be cut.
    bool BreakLines(int pixelSize, int maxWidth, bool wrap);
    /// The width of characters [first, end) set side by side, in pixels.
    int Span(std::uint32_t first, std::uint32_t end) const;
    int PixelSize(float size, float pixelScale) const;
    bool Fits(int pixelSize, const TextStyle& style, float boxWidth, float boxHeight, float pixelScale);
    int ChooseSize(const TextStyle& style, float boxWidth, float boxHeight, float pixelScale);
    void Measure(int pixelSize, const TextStyle& style, float pixelScale, TextLayout& out) const;

    FontLibrary& fonts;
    FontId font = 0;
    std::vector<char32_t> characters;
    std::vector<int> advances;
    std::vector<int> kerns;
    std::vector<Line> lines;
};

/// Decodes UTF-8; a malformed sequence becomes U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

/// Strips colour tags from a label's text: "[rrggbb]" or "[rrggbbaa]" starts a colour,
/// "[-]" goes back to the one before. Gives the plain text and a colour per character.
void ParseColourTags(std::string_view text, const Color& base, std::string& plain,
                     std::vector<Color>& colours);

}  // namespace Engine

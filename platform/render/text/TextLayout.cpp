/*
 * Turns UTF-8 text into positioned glyph quads and submits them for drawing. Text is decoded to
 * code points, a pixel size is chosen by trial, the lines are broken at that size, and the quads
 * are placed line by line. The layouter's `font`, `characters`, `advances`, `kerns` and `lines`
 * are shared working state: each trial overwrites the last three, so the chosen size must be tried
 * last before anything reads them. Breaking and placing work in whole pixels, and results are
 * divided by the pixel scale on the way out.
 */
#include "platform/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/render/DrawList.h"
#include "platform/render/DrawMaterial.h"

namespace Engine {

namespace {

// Newline is left out on purpose of the line breaker, which treats it as the end of a paragraph
// and not as a gap between words.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// The ranges include Hangul syllables and full-width forms, so lines may also break between those
// without a space.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

/// Characters that must not begin a line: closing marks, small kana, the prolonged sound mark.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U")]}>,.!?:;%"
        U"\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF01\uFF09\u300D\u300F\u3011\u3009\u300B\u3015"
        U"\u30FC\u2026\u30FB\u3005\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u30A1\u30A3\u30A5"
        U"\u30A7"
        U"\u30A9\u30C3\u30E3\u30E5\u30E7";
    return kClosing.find(c) != std::u32string_view::npos;
}

/// Characters that must not end a line: opening marks.
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{<\uFF08\u300C\u300E\u3010\u3008\u300A\u3014";
    return kOpening.find(c) != std::u32string_view::npos;
}

// One CJK neighbour is enough, so a break is allowed between a Latin letter and a Han character,
// but not before a closing mark or after an opening one. Spaces are excluded because the line
// breaker records them as break points itself.
bool BreakBetween(char32_t before, char32_t after) {
    return (IsCjk(before) || IsCjk(after)) && !NoBreakBefore(after) && !NoBreakAfter(before) &&
           !IsSpace(before) && !IsSpace(after);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// Each malformed byte becomes one U+FFFD and decoding resumes at the next byte, so bad input
// neither stops the loop nor swallows the valid characters after it. A sequence cut off after two
// of its three bytes yields two replacements.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07u;
        }
        // A stray continuation byte leaves `length` at 0 and is invalid at once; the size test
        // keeps the loop below from reading past the end.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            value = (value << 6) | (next & 0x3Fu);
        }
        // Indexed by sequence length, this is the smallest value that needs that many bytes. It
        // rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values above
        // 0x10FFFF are rejected with it.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)))
            valid = false;
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(value);
        i += static_cast<std::size_t>(length);
    }
}

/// The colour of a tag "[rrggbb]" or "[rrggbbaa]" at the start of `text`, and its length.
static std::optional<std::pair<Color, std::size_t>> ColourTag(std::string_view text) {
    // A form that does not match goes on to the next. "[ff8000]" fails as eight digits and matches
    // as six, and brackets around anything else stay ordinary text.
    for (std::size_t digits : {8u, 6u}) {
        if (text.size() < digits + 2 || text[0] != '[' || text[digits + 1] != ']')
            continue;
        std::uint32_t value = 0;
        bool hex = true;
        for (std::size_t k = 1; k <= digits && hex; ++k) {
            const int digit = HexDigit(text[k]);
            hex = digit >= 0;
            value = (value << 4) | static_cast<std::uint32_t>(hex ? digit : 0);
        }
        if (!hex)
            continue;
        // Six digits carry no alpha, so full alpha is appended: ff8000 becomes 0xFF8000FF.
        if (digits == 6)
            value = (value << 8) | 0xFFu;
        return std::pair{Color::FromRgba(value), digits + 2};
    }
    return std::nullopt;
}

// Removes the tags and records the colour in force for each character. With base white,
// "a[ff0000]b[-]c" gives "abc" and the colours white, red, white. For well-formed UTF-8 the
// colours line up with the code points that DecodeUtf8 produces from `plain`.
void ParseColourTags(std::string_view text, const Color& base, std::string& plain,
                     std::vector<Color>& colours) {
    plain.clear();
    colours.clear();
    // The open colours, kept from call to call: texts are parsed again whenever they change.
    thread_local std::vector<Color> stack;
    // Starts from the base alone, because colours left open by the previous text are still on the
    // kept stack.
    stack.assign(1, base);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, 3) == "[-]") {
            // The base colour stays at the bottom, so a surplus "[-]" is removed from the text
            // without effect and `back()` has an element to return.
            if (stack.size() > 1)
                stack.pop_back();
            i += 3;
            continue;
        }
        if (const auto tag = ColourTag(text.substr(i))) {
            stack.push_back(tag->first);
            i += tag->second;
            continue;
        }
        // One colour per code point: only lead bytes start a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            colours.push_back(stack.back());
        plain.push_back(text[i]);
        ++i;
    }
}

// Rounds to whole pixels, as fonts are opened at whole sizes: 13 at scale 1.5 is 19.5 and becomes
// 20. The upper limit stays below the 4096 at which the font library clamps.
int TextLayouter::PixelSize(float size, float pixelScale) const {
    const float pixels = std::nearbyint(size * pixelScale);
    return static_cast<int>(std::clamp(pixels, 1.0f, 2048.0f));
}

// The kerning of the first character is left out, since it refers to a neighbour that is not on
// this line. Advances 10 and 8 with a kerning of -1 between them give 17.
int TextLayouter::Span(std::uint32_t first, std::uint32_t end) const {
    int width = 0;
    for (std::uint32_t k = first; k < end; ++k)
        width += advances[k] + (k > first ? kerns[k] : 0);
    return width;
}

// Fills `lines` greedily and returns false if a line had to be cut where no break was allowed. A
// `maxWidth` of 0 means no limit; newlines still split the text then.
bool TextLayouter::BreakLines(int pixelSize, int maxWidth, bool wrap) {
    lines.clear();
    advances.resize(characters.size());
    kerns.resize(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        // A carriage return (from text written on another system) takes no room.
        advances[i] = c == U'\n' || c == U'\r' ? 0 : fonts.Advance(font, pixelSize, c);
        kerns[i] = i > 0 && c != U'\n' && characters[i - 1] != U'\n'
                       ? fonts.Kerning(font, pixelSize, characters[i - 1], c)
                       : 0;
    }
    bool whole = true;
    // Spaces at the end of a line are dropped before it is measured, so they affect neither its
    // width nor its alignment.
    const auto emit = [this](std::uint32_t first, std::uint32_t end) {
        while (end > first && IsSpace(characters[end - 1]))
            --end;
        lines.push_back({first, end, Span(first, end)});
    };
    const bool bounded = wrap && maxWidth > 0;
    const auto count = static_cast<std::uint32_t>(characters.size());
    std::uint32_t start = 0;
    // The test includes `count` so that empty text yields one empty line and "a\n" yields two.
    while (start <= count) {
        std::uint32_t paragraphEnd = start;
        while (paragraphEnd < count && characters[paragraphEnd] != U'\n')
            ++paragraphEnd;
        std::uint32_t lineStart = start;
        int width = 0;
        bool haveBreak = false;
        std::uint32_t breakEnd = 0;
        std::uint32_t breakNext = 0;
        for (std::uint32_t i = start; i < paragraphEnd; ++i) {
            const char32_t c = characters[i];
            if (IsSpace(c)) {
                // A space at the very start of a line is no break point, as breaking there would
                // emit an empty line.
                if (i > lineStart) {
                    haveBreak = true;
                    breakEnd = i;
                    breakNext = i + 1;
                }
                // Spaces add to the width without being tested against the limit; the next visible
                // character decides whether the line is too long.
                width += advances[i] + (i > lineStart ? kerns[i] : 0);
                continue;
            }
            if (i > lineStart && BreakBetween(characters[i - 1], c)) {
                haveBreak = true;
                breakEnd = i;
                breakNext = i;
            }
            // With advances of 10, no kerning and a limit of 35, "ab cd" reaches 'c' at width 30;
            // 40 is too wide, so "ab" is emitted and the line restarts at 'c'. The loop repeats
            // because the part moved down may still leave no room. It ends at the latest when the
            // line starts at `i`, so a character wider than the limit gets a line to itself.
            while (bounded && i > lineStart && width + kerns[i] + advances[i] > maxWidth) {
                if (haveBreak) {
                    emit(lineStart, breakEnd);
                    lineStart = breakNext;
                    while (lineStart < i && IsSpace(characters[lineStart]))
                        ++lineStart;
                } else {
                    emit(lineStart, i);
                    lineStart = i;
                    whole = false;
                }
                haveBreak = false;
                // Characters between the break and `i` have moved to the new line, so its width is
                // summed anew, without the kerning of its first character.
                width = Span(lineStart, i);
            }
            width += advances[i] + (i > lineStart ? kerns[i] : 0);
        }
        emit(lineStart, paragraphEnd);
        start = paragraphEnd + 1;
    }
    return whole;
}

// Reads `lines`, so BreakLines must have run at this same `pixelSize`. Three lines with ascent 24,
// descent 6, line skip 30 and spacing 1 take 2 * 30 + 30 = 90 pixels, or 45 units at scale 2.
void TextLayouter::Measure(int pixelSize, const TextStyle& style, float pixelScale, TextLayout& out) const {
    const FontLibrary::LineMetrics metrics = fonts.Line(font, pixelSize);
    int widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    const float advance = static_cast<float>(metrics.lineSkip) * style.lineSpacing;
    const float height = lines.empty() ? 0.0f
                                       : static_cast<float>(lines.size() - 1) * advance +
                                             static_cast<float>(metrics.ascent + metrics.descent);
    out.size = static_cast<float>(pixelSize) / pixelScale;
    out.width = static_cast<float>(widest) / pixelScale;
    out.height = height / pixelScale;
    out.lineCount = static_cast<int>(lines.size());
}

// Tries one size and leaves its line breaks and advances behind for the caller. A box side of 0 or
// less sets no limit. The width is checked as well as `whole`, which stays true for unwrapped text
// and for a single character that is too wide.
bool TextLayouter::Fits(int pixelSize, const TextStyle& style, float boxWidth, float boxHeight,
                        float pixelScale) {
    // The small addition keeps a product that falls just short of a whole number through float
    // rounding from losing a pixel.
    const int maxWidth = boxWidth > 0.0f ? static_cast<int>(std::floor(boxWidth * pixelScale + 1e-3f)) : 0;
    const bool whole = BreakLines(pixelSize, maxWidth, style.wrap);
    TextLayout extent;
    Measure(pixelSize, style, pixelScale, extent);
    const float slack = 1e-3f;
    return whole && (boxWidth <= 0.0f || extent.width <= boxWidth + slack) &&
           (boxHeight <= 0.0f || extent.height <= boxHeight + slack);
}

// Returns a size but not necessarily its line breaks: the last trial may have been another size,
// so callers run Fits again on the result.
int TextLayouter::ChooseSize(const TextStyle& style, float boxWidth, float boxHeight, float pixelScale) {
    const int largest = PixelSize(style.size, pixelScale);
    if (!style.shrinkToFit || Fits(largest, style, boxWidth, boxHeight, pixelScale))
        return largest;
    // A minimum above the wanted size is lowered to it, so shrinking cannot enlarge the text.
    const int smallest = std::min(largest, PixelSize(style.minimumSize, pixelScale));
    if (!Fits(smallest, style, boxWidth, boxHeight, pixelScale))
        return smallest;
    int fits = smallest;
    int fails = largest;
    // Binary search: `fits` has passed its trial and `fails` has not. Between 10 and 40, with 22
    // the largest that fits, it tries 25, 17, 21, 23 and 22, then stops as 23 - 22 is 1.
    while (fails - fits > 1) {
        const int middle = fits + (fails - fits) / 2;
        if (Fits(middle, style, boxWidth, boxHeight, pixelScale))
            fits = middle;
        else
            fails = middle;
    }
    return fits;
}

TextLayout TextLayouter::Measure(std::string_view text, const TextStyle& style, float boxWidth,
                                 float boxHeight, float pixelScale) {
    TextLayout out;
    font = style.font;
    DecodeUtf8(text, characters);
    const int pixelSize = ChooseSize(style, boxWidth, boxHeight, pixelScale);
    // This trial also rebuilds the lines at the chosen size, which the measuring below depends on.
    out.overflows = !Fits(pixelSize, style, boxWidth, boxHeight, pixelScale);
    Measure(pixelSize, style, pixelScale, out);
    return out;
}

void TextLayouter::Layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                          float pixelScale, TextLayout& out, std::span<const Color> colours) {
    // Written as a negation so that a NaN scale is replaced along with zero and negative ones.
    if (!(pixelScale > 0.0f))
        pixelScale = 1.0f;
    out.quads.clear();
    font = style.font;
    DecodeUtf8(text, characters);
    const int pixelSize = ChooseSize(style, boxWidth, boxHeight, pixelScale);
    // Besides setting the flag, this restores `lines`, `advances` and `kerns` for the chosen size;
    // the loops below read them.
    out.overflows = !Fits(pixelSize, style, boxWidth, boxHeight, pixelScale);
    Measure(pixelSize, style, pixelScale, out);
    out.lines.clear();
    for (const Line& line : lines)
        out.lines.push_back({line.first, line.end, static_cast<float>(line.width) / pixelScale});

    const FontLibrary::LineMetrics metrics = fonts.Line(font, pixelSize);
    // Without a box width, the widest line serves as the box, so centred and right-aligned lines
    // are still placed relative to one another.
    const float boxPixelsW = boxWidth > 0.0f ? boxWidth * pixelScale : out.width * pixelScale;
    const float boxPixelsH = boxHeight > 0.0f ? boxHeight * pixelScale : out.height * pixelScale;
    const float textPixelsH = out.height * pixelScale;
    float top = 0.0f;
    // Rounding keeps glyphs on whole pixels. Text taller than the box gets a negative top: 130
    // pixels in a box of 100 start at -15 and stick out equally at both ends.
    if (style.vertical == VerticalAlign::Middle)
        top = std::nearbyint((boxPixelsH - textPixelsH) * 0.5f);
    else if (style.vertical == VerticalAlign::Bottom)
        top = std::nearbyint(boxPixelsH - textPixelsH);
    const float lineAdvance = static_cast<float>(metrics.lineSkip) * style.lineSpacing;
    // A wanted outline does not vanish at small scales: 0.3 pixels would round to 0 and is raised
    // to 1.
    const int outline = style.outlineWidth > 0.0f
                            ? std::max(1, static_cast<int>(std::nearbyint(style.outlineWidth * pixelScale)))
                            : 0;
    const float inverse = 1.0f / pixelScale;

    // The outlines of the whole text come before its plain glyphs, so that an outline cannot cover
    // a neighbouring letter. Without an outline the first pass is skipped.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        const bool outlinePass = pass == 0;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const Line& line = lines[index];
            float pen = 0.0f;
            if (style.horizontal == HorizontalAlign::Centre)
                pen = std::nearbyint((boxPixelsW - static_cast<float>(line.width)) * 0.5f);
            else if (style.horizontal == HorizontalAlign::Right)
                pen = std::nearbyint(boxPixelsW - static_cast<float>(line.width));
            const float baseline = std::nearbyint(top + static_cast<float>(metrics.ascent) +
                                                  static_cast<float>(index) * lineAdvance);
            for (std::uint32_t i = line.first; i < line.end; ++i) {
                if (i > line.first)
                    pen += static_cast<float>(kerns[i]);
                // Another Get may clear the glyph cache, so what is needed from this reference is
                // copied into the quad before the next character.
                const FontLibrary::Glyph& glyph =
                    fonts.Get(font, pixelSize, outlinePass ? outline : 0, characters[i]);
                if (!glyph.empty) {
                    // Characters beyond the end of `colours` take the style's colour, so an empty
                    // span colours the whole text evenly.
                    Color colour = i < colours.size() ? colours[i] : style.colour;
                    if (outlinePass) {
                        const float alpha = colour.a;
                        colour = style.outlineColour;
                        // The outline takes over the character's alpha, so faded text does not
                        // keep a solid outline.
                        colour.a *= alpha;
                    }
                    GlyphQuad quad;
                    // Converts pixels back to layout units: pen 20 with offset -2 at scale 2 gives
                    // x = 9.
                    quad.rect = {(pen + static_cast<float>(glyph.offsetX)) * inverse,
                                 (baseline + static_cast<float>(glyph.offsetY)) * inverse,
                                 static_cast<float>(glyph.region.rect.w) * inverse,
                                 static_cast<float>(glyph.region.rect.h) * inverse};
                    quad.uv = glyph.region.uv;
                    quad.page = glyph.region.page;
                    quad.colour = ToRgba8(colour);
                    quad.character = i;
                    quad.outline = outlinePass;
                    out.quads.push_back(quad);
                }
                // Both passes move by the same plain advances; the outlined glyph's own offset,
                // further left and up, keeps it centred behind the letter.
                pen += static_cast<float>(advances[i]);
            }
        }
    }
}

// Submits one batch per run of neighbouring quads on the same atlas page. Quads are not sorted by
// page, since outlines must stay ahead of the plain glyphs: pages A, A, B, A make three batches.
void TextLayout::Draw(DrawList& list, const Affine2D& toOutput, const DrawMaterial& material,
                      const SortKey& key, const RectI* clip) const {
    static thread_local std::vector<Quad> run;
    std::size_t i = 0;
    while (i < quads.size()) {
        run.clear();
        Texture* page = quads[i].page;
        for (; i < quads.size() && quads[i].page == page; ++i) {
            Quad quad = Quad::Axis(quads[i].rect, quads[i].uv, quads[i].colour);
            quad.Transform(toOutput);
            run.push_back(quad);
        }
        list.AddQuads(page, material, key, run, clip);
    }
}

}  // namespace Engine

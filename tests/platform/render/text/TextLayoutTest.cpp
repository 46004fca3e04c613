/*
 * Lays out short texts with a real font and checks line breaks, alignment, sizes, colours and
 * glyph images. The layouter asks the font library for glyphs, and the library keeps their pixels
 * in an atlas; the tests look at this chain from both ends, through the quads of a TextLayout and
 * through the atlas pages. Box widths are mostly measured with the same font instead of written as
 * numbers, so the expected breaks do not hang on exact glyph widths. The last tests compare atlas
 * pixels with a direct SDL_ttf rendering and cover glyphs whose pixels are made later.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/render/DrawList.h"
#include "platform/render/DrawMaterial.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"
#include "platform/render/atlas/Atlas.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayout.h"

namespace Engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest() : atlas("", 1024), fonts(atlas, ""), layouter(fonts) {
        style.font = fonts.Find("Quicksand-Bold");
        style.size = 32.0f;
    }

    // Measures the text as one unwrapped line with no box. Works on a copy of the style, so the
    // wrapping of the fixture's own style is left alone.
    float Width(std::string_view text) {
        TextStyle single = style;
        single.wrap = false;
        return layouter.Measure(text, single, 0, 0, 1.0f).width;
    }

    // A line's first and end count decoded characters, not bytes, with end just past the last one.
    // The text is therefore decoded here before it is cut: a Japanese character is three bytes but
    // one step.
    std::vector<std::u32string> Lines(std::string_view text, float boxWidth, TextLayout& out) {
        layouter.Layout(text, style, boxWidth, 0, 1.0f, out);
        std::vector<char32_t> characters;
        DecodeUtf8(text, characters);
        std::vector<std::u32string> lines;
        for (const TextLine& line : out.lines)
            lines.emplace_back(characters.begin() + line.first, characters.begin() + line.end);
        return lines;
    }

    static RectF Bounds(const TextLayout& layout) {
        // The extremes start inside out so that the first quad replaces them all. A layout without
        // quads would give a negative size, so callers pass text that has ink.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const GlyphQuad& quad : layout.quads) {
            left = std::min(left, quad.rect.x);
            top = std::min(top, quad.rect.y);
            right = std::max(right, quad.rect.Right());
            bottom = std::max(bottom, quad.rect.Bottom());
        }
        return {left, top, right - left, bottom - top};
    }

    // The order of declaration matters: fonts is built on atlas and layouter on fonts. Members are
    // constructed in this order and destroyed in reverse, so each one outlives its user.
    Atlas atlas;
    FontLibrary fonts;
    TextLayouter layouter;
    TextStyle style;
};

TEST_F(TextLayoutTest, LinesBreakAtSpacesBetweenCjkCharactersAndInsideOverlongWords) {
    struct Case {
        std::string text;
        std::string fitsOnFirstLine;  // the box is just wide enough for this
        std::vector<std::u32string> lines;
        bool cut;
    };
    // The spaces at a break belong to neither line, however many there are, while a carriage
    // return stays on its line. Chinese and Japanese text may break between characters, Korean
    // here breaks at its space, and an empty text still has one empty line.
    const std::vector<Case> cases = {
        {"aa bb cc", "aa bb", {U"aa bb", U"cc"}, false},
        {"aa    bb", "aa", {U"aa", U"bb"}, false},
        {"abcdefgh", "abcd", {U"abcd", U"efgh"}, true},
        {"\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8",
         "\u65E5\u672C\u8A9E\u306E",
         {U"\u65E5\u672C\u8A9E\u306E", U"\u30C6\u30AD\u30B9\u30C8"},
         false},
        {"\uC810\uC218 \uB450\uBC30", "\uC810\uC218", {U"\uC810\uC218", U"\uB450\uBC30"}, false},
        {"one\ntwo three", "two three", {U"one", U"two three"}, false},
        {"one\r\ntwo", "one", {U"one\r", U"two"}, false},
        {"", "x", {U""}, false},
    };
    for (const Case& c : cases) {
        TextLayout out;
        // Half a unit of slack keeps rounding from pushing out the very text the box was measured
        // for.
        const auto lines = Lines(c.text, Width(c.fitsOnFirstLine) + 0.5f, out);
        EXPECT_EQ(lines, c.lines) << c.text;
        // Cutting inside a word counts as overflowing even though each piece fits; a break between
        // Japanese characters does not.
        EXPECT_EQ(out.overflows, c.cut) << c.text;
        for (const TextLine& line : out.lines)
            EXPECT_LE(line.width, Width(c.fitsOnFirstLine) + 0.5f) << c.text;
    }
}

TEST_F(TextLayoutTest, ClosingMarksNeverStartALine) {
    const std::string text = "\u4ECA\u65E5\u306F\u3002\u660E\u65E5\u3082\u3001\u305D\u3046";
    // The first and third widths end right before a full stop or a comma, where a plain break by
    // width would put the mark at the start of the next line.
    for (const char* fit :
         {"\u4ECA\u65E5\u306F", "\u4ECA\u65E5", "\u4ECA\u65E5\u306F\u3002\u660E\u65E5\u3082"}) {
        TextLayout out;
        for (const auto& line : Lines(text, Width(fit) + 0.5f, out)) {
            ASSERT_FALSE(line.empty());
            EXPECT_NE(line.front(), U'\u3002');
            EXPECT_NE(line.front(), U'\u3001');
        }
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsBox) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float blockX;  // where the line's extent starts, as a share of the free width
        float blockY;
    };
    const std::vector<Case> cases = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0.0f, 0.0f},
        {HorizontalAlign::Centre, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1.0f, 1.0f},
    };
    const float boxW = 300.0f;
    const float boxH = 120.0f;
    for (const Case& c : cases) {
        style.horizontal = c.horizontal;
        style.vertical = c.vertical;
        TextLayout out;
        layouter.Layout("Hello", style, boxW, boxH, 1.0f, out);
        ASSERT_EQ(out.lineCount, 1);
        const RectF ink = Bounds(out);
        const float blockLeft = (boxW - out.width) * c.blockX;
        const float blockTop = (boxH - out.height) * c.blockY;
        // The ink lies within the line's extent, give or take a side bearing.
        EXPECT_NEAR(ink.x, blockLeft, 4.0f);
        EXPECT_NEAR(ink.Right(), blockLeft + out.width, 4.0f);
        // Letters fill only part of the line's height, so vertically the ink is held between
        // limits instead of being matched to an edge.
        EXPECT_GE(ink.y, blockTop - 1.0f);
        EXPECT_LE(ink.Bottom(), blockTop + out.height + 1.0f);
    }
}

TEST_F(TextLayoutTest, ShrinkToFitTakesTheLargestSizeThatFits) {
    style.shrinkToFit = true;
    style.minimumSize = 6.0f;
    const std::string text = "Serve every guest before the board fills up";
    struct Case {
        float boxW;
        float boxH;
        bool wrap;
    };
    for (const Case& c : {Case{200, 60, true}, Case{150, 200, true}, Case{250, 100, false}}) {
        style.wrap = c.wrap;
        TextLayout out;
        layouter.Layout(text, style, c.boxW, c.boxH, 1.0f, out);
        EXPECT_LT(out.size, style.size);
        EXPECT_FALSE(out.overflows);
        EXPECT_LE(out.width, c.boxW);
        EXPECT_LE(out.height, c.boxH);
        TextStyle larger = style;
        larger.shrinkToFit = false;
        // One unit larger must no longer fit, which shows that the size found is the largest to
        // within one unit. Shrinking is off in this copy, or the measurement would pick a smaller
        // size again and report no overflow.
        larger.size = out.size + 1.0f;
        EXPECT_TRUE(layouter.Measure(text, larger, c.boxW, c.boxH, 1.0f).overflows) << c.boxW;
    }
    // A box too small even at the smallest size is reported, at the smallest size.
    TextLayout tiny;
    layouter.Layout(text, style, 20, 5, 1.0f, tiny);
    EXPECT_TRUE(tiny.overflows);
    EXPECT_FLOAT_EQ(tiny.size, style.minimumSize);
}

TEST_F(TextLayoutTest, PixelScaleSetsGlyphsInLayoutUnits) {
    TextLayout atOne;
    TextLayout atTwo;
    layouter.Layout("Goal 2048", style, 0, 0, 1.0f, atOne);
    layouter.Layout("Goal 2048", style, 0, 0, 2.0f, atTwo);
    // Advances are rounded differently at the two pixel sizes, so the widths agree only to within
    // 6 per cent.
    EXPECT_NEAR(atTwo.width, atOne.width, atOne.width * 0.06f);
    EXPECT_FLOAT_EQ(atTwo.size, atOne.size);
    // Rasterised at twice the pixels: sharper, not stretched.
    EXPECT_GT(atTwo.quads[0].uv.h, atOne.quads[0].uv.h * 1.5f);
}

TEST_F(TextLayoutTest, ColoursOutlinesAndFallbackGlyphs) {
    std::string plain;
    std::vector<Color> colours;
    // A tag opens a colour and [-] returns to the one before it, so they nest: b is red, c
    // half-clear green, d red again and e white.
    ParseColourTags("a[ff0000]b[00ff0080]c[-]d[-]e[-]\u4E2D", Color::White(), plain, colours);
    EXPECT_EQ(plain, "abcde\u4E2D");
    // One colour for each character, not each byte: the text has six characters in eight bytes.
    ASSERT_EQ(colours.size(), 6u);
    EXPECT_EQ(colours[1], Color::FromRgba(0xFF0000FF));
    EXPECT_EQ(colours[2], Color::FromRgba(0x00FF0080));
    EXPECT_EQ(colours[3], Color::FromRgba(0xFF0000FF));
    EXPECT_EQ(colours[4], Color::White());
    EXPECT_EQ(colours[5], Color::White());

    style.outlineWidth = 2.0f;
    style.outlineColour = Color::FromRgba(0x102030FF);
    TextLayout out;
    layouter.Layout(plain, style, 0, 0, 1.0f, out, colours);
    // Six outlines come first and then six fills, so quad i and quad i + 6 belong to the same
    // character, and no outline is drawn over a neighbour's fill.
    ASSERT_EQ(out.quads.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i) {
        const GlyphQuad& outline = out.quads[i];
        const GlyphQuad& fill = out.quads[i + 6];
        EXPECT_TRUE(outline.outline);
        EXPECT_FALSE(fill.outline);
        EXPECT_EQ(outline.character, fill.character);
        EXPECT_GT(outline.rect.w, fill.rect.w);
        EXPECT_LT(outline.rect.x, fill.rect.x);
        EXPECT_EQ(fill.colour, ToRgba8(colours[i]));
        EXPECT_EQ(outline.colour.r, 0x10);
    }
    EXPECT_EQ(out.quads[8].colour.a, 0x80);
    // Quads 2 and 8 are the outline and fill of c. The outline colour itself is opaque, so its
    // alpha here comes from the tag.
    EXPECT_EQ(out.quads[2].colour.a, 0x80);
    // The Han character comes from the fallback font, with real ink.
    EXPECT_GT(out.quads[11].rect.w, style.size * 0.5f);
}

TEST_F(TextLayoutTest, UnknownFontsAndMalformedTextAreHandled) {
    try {
        fonts.Find("NoSuchFont");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("NoSuchFont"), std::string::npos);
    }
    std::vector<char32_t> decoded;
    DecodeUtf8("a\xC3(\xE2\x82\xAC\xF0\x9F\x98\x80\xC0\xAF", decoded);
    // A lead byte without its continuation gives one replacement character and the bracket after
    // it is kept. The euro sign and the emoji decode whole, and the two bytes of the overlong form
    // at the end are replaced one by one.
    EXPECT_EQ(decoded, (std::vector<char32_t>{U'a', 0xFFFD, U'(', 0x20AC, 0x1F600, 0xFFFD, 0xFFFD}));
}

TEST_F(TextLayoutTest, DrawnTextShowsInkWhereItsQuadsAre) {
    auto device = RenderDevice::CreateHeadless(200, 60);
    device->Clear(Color::Black());
    style.colour = Color::FromRgba(0xFFCC00FF);
    TextLayout out;
    layouter.Layout("2048", style, 200, 60, 1.0f, out);
    DrawList list;
    // With an identity transform the layout's units are the output's pixels, so the quads' bounds
    // can be used as pixel positions below.
    out.Draw(list, Affine2D{}, DrawMaterial{}, SortKey{});
    EXPECT_EQ(list.Submit(*device), 1);
    const Image image = device->ReadPixels();
    int ink = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y).r > 128)
                ++ink;
    EXPECT_GT(ink, 200);
    const RectF bounds = Bounds(out);
    // Three pixels past the last glyph the row must still be the black of the clear.
    EXPECT_EQ(image.At(static_cast<int>(bounds.Right()) + 3, 30).r, 0);
}

// A glyph's area is set from its metrics before it is drawn; everything the font inks must
// land inside it, with an outline too.
TEST_F(TextLayoutTest, AGlyphsAreaHoldsAllItsInk) {
    auto alphaSum = [](SDL_Surface* surface, const RectI& area) {
        std::uint64_t sum = 0;
        for (int y = area.y; y < area.Bottom(); ++y)
            for (int x = area.x; x < area.Right(); ++x)
                sum += static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
        return sum;
    };
    // Has to be the same font file that the library uses for Quicksand-Bold, since the two
    // renderings are compared exactly.
    const char* path = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    for (const int size : {11, 32, 75}) {
        for (const int outline : {0, 3}) {
            TTF_Font* font = TTF_OpenFont(path, size);
            ASSERT_NE(font, nullptr);
            TTF_SetFontOutline(font, outline);
            // Built as a string so that the loop stops before the literal's closing null, which
            // has no ink.
            for (const char32_t codepoint : std::u32string(U"AgjQW@%2048y{|}_\u00C5\u00E7")) {
                const FontLibrary::Glyph& glyph = fonts.Get(style.font, size, outline, codepoint);
                ASSERT_FALSE(glyph.empty);
                SDL_Surface* drawn =
                    TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
                ASSERT_NE(drawn, nullptr);
                // Brings the rendering to the byte order that alphaSum reads, with alpha in the
                // fourth byte.
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
                const std::uint64_t ink = alphaSum(rgba, {0, 0, rgba->w, rgba->h});
                EXPECT_GT(ink, 0u);
                // The sums ignore where in its area a glyph sits, but ink cut off at an edge would
                // make the atlas's sum smaller.
                EXPECT_EQ(alphaSum(glyph.region.page->Surface(), glyph.region.rect), ink)
                    << "size " << size << " outline " << outline << " U+" << std::hex
                    << static_cast<std::uint32_t>(codepoint);
                SDL_FreeSurface(rgba);
                SDL_FreeSurface(drawn);
            }
            TTF_CloseFont(font);
        }
    }
}

// With pixels made on demand a glyph waits for them, and a font library going away takes
// its waiting glyphs with it.
TEST(FontLibraryTest, GlyphsOnDemandArePaintedWhenMadeAndForgottenWithTheirLibrary) {
    Atlas atlas("", 512);
    // Switched on before the first glyph is requested, so that W is given its area but waits for
    // its pixels.
    atlas.SetPixelsOnDemand(true);
    RectI area;
    {
        FontLibrary fonts(atlas, "");
        const FontLibrary::Glyph& glyph = fonts.Get(fonts.Find("Quicksand-Bold"), 40, 0, U'W');
        area = glyph.region.rect;
        EXPECT_EQ(atlas.PendingCount(), 1);
        atlas.MakePixels();
        std::uint64_t ink = 0;
        SDL_Surface* page = glyph.region.page->Surface();
        for (int y = area.y; y < area.Bottom(); ++y)
            for (int x = area.x; x < area.Right(); ++x)
                ink += static_cast<const std::uint8_t*>(page->pixels)[y * page->pitch + x * 4 + 3];
        EXPECT_GT(ink, 0u);
        fonts.Get(fonts.Find("Quicksand-Bold"), 40, 0, U'M');
        // W was painted by MakePixels, so only M is waiting. It is left unpainted on purpose until
        // the library goes away at the end of this block.
        EXPECT_EQ(atlas.PendingCount(), 1);
    }
    EXPECT_EQ(atlas.PendingCount(), 0);
    // With the library gone, this call must find no work left that refers to it.
    atlas.MakePixels();
}

}  // namespace
}  // namespace Engine

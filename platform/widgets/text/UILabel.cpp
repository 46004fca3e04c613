/*
 * Turns a label's text and settings into placed glyph quads and draws them, with a shadow if
 * asked. DrawWidget picks the scale and calls Layout, which returns at once while its stored
 * inputs still match; otherwise it parses the colour tags, sets the text in the form Style
 * describes, lets CutLines trim and space it, and resizes the widget in the modes where the text
 * decides the size. SetText and ProcessText reach the same Layout at scale 1, outside drawing.
 */
#include "platform/widgets/text/UILabel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/atlas/Atlas.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/text/FontLibrary.h"

namespace Engine {

ENGINE_COMPONENT(UILabel);

void UILabel::SetText(std::string value) {
    if (value != mText) {
        mText = std::move(value);
        MarkAsChanged();
        // In these modes the text decides the widget's size, so it is laid out now and the new
        // size can be read before the next draw.
        if (overflowMethod == Overflow::ResizeFreely || overflowMethod == Overflow::ResizeHeight)
            ProcessText();
    }
}

std::string UILabel::FontName() const {
    if (const UIFont* reference = font.Get())
        return reference->EffectiveName();
    return trueTypeFont;
}

TextStyle UILabel::Style() {
    TextStyle style;
    FontLibrary& fonts = Graphics::Fonts();
    style.font = fonts.Find(FontName());
    style.size = fontSize;
    // Glyphs are set in white and tinted when drawn, so a change of the widget's colour or alpha
    // needs no new layout.
    style.colour = Color::White();
    // Automatic alignment follows the pivot: x 0 gives left, 0.5 centre and 1 right. The vertical
    // alignment below is taken from the pivot in every case.
    const Alignment chosen = alignment != Alignment::Automatic ? alignment
                                                               : (pivot.x < 0.25f   ? Alignment::Left
                                                                  : pivot.x > 0.75f ? Alignment::Right
                                                                                    : Alignment::Center);
    style.horizontal = chosen == Alignment::Left    ? HorizontalAlign::Left
                       : chosen == Alignment::Right ? HorizontalAlign::Right
                                                    : HorizontalAlign::Centre;
    style.vertical = pivot.y > 0.75f   ? VerticalAlign::Top
                     : pivot.y < 0.25f ? VerticalAlign::Bottom
                                       : VerticalAlign::Middle;
    // spacingY is extra distance between lines, turned into a factor of the font's own line skip:
    // a skip of 40 with a spacingY of 10 gives 50 / 40 = 1.25. The floor of 0.1 keeps a large
    // negative value from collapsing or reversing the lines.
    if (spacingY != 0.0f) {
        const int skip =
            fonts.Line(style.font, std::max(1, static_cast<int>(std::nearbyint(fontSize)))).lineSkip;
        if (skip > 0)
            style.lineSpacing =
                std::max(0.1f, (static_cast<float>(skip) + spacingY) / static_cast<float>(skip));
    }
    style.wrap = multiLine && overflowMethod != Overflow::ResizeFreely;
    style.shrinkToFit = overflowMethod == Overflow::ShrinkContent;
    // A font size below 8 is its own minimum, so the lower limit never exceeds the size asked for.
    style.minimumSize = std::min(8.0f, fontSize);
    if (effectStyle == Effect::Outline || effectStyle == Effect::Outline8) {
        // The outline has a single width, so the larger of the two distances counts.
        style.outlineWidth = std::max(effectDistance.x, effectDistance.y);
        style.outlineColour = effectColor;
    }
    return style;
}

void UILabel::Layout(float pixelScale) {
    const bool freeWidth = overflowMethod == Overflow::ResizeFreely;
    const bool freeHeight = freeWidth || overflowMethod == Overflow::ResizeHeight;
    // An axis that the text sizes itself enters as zero, so the dimensions set at the end of this
    // method do not count as a change and cause another layout.
    const float boxW = freeWidth ? 0.0f : width;
    const float boxH = freeHeight ? 0.0f : height;
    const float numbers[10] = {
        fontSize,         boxW,    boxH,   pixelScale, spacingX, spacingY, effectDistance.x,
        effectDistance.y, pivot.x, pivot.y};
    const int flags[5] = {static_cast<int>(alignment), static_cast<int>(overflowMethod), multiLine ? 1 : 0,
                          maxLineCount, static_cast<int>(effectStyle)};
    // The quads refer to atlas pages by pointer and uv, so a new atlas generation makes a stored
    // layout useless even when the text is the same.
    const std::uint32_t generation = Graphics::GetAtlas().Generation();
    const UIFont* reference = font.Get();
    // The same choice as FontName, but by reference, so the check copies no string. The chain of
    // replacements is followed on each call, which is how a label notices that its font was
    // pointed elsewhere.
    const std::string& fontName = reference != nullptr ? reference->EffectiveName() : trueTypeFont;
    if (set.valid && set.text == mText && set.font == fontName && set.atlasGeneration == generation &&
        std::equal(std::begin(numbers), std::end(numbers), std::begin(set.numbers)) &&
        std::equal(std::begin(flags), std::end(flags), std::begin(set.flags)))
        return;
    set.text = mText;
    set.font = fontName;
    std::copy(std::begin(numbers), std::end(numbers), std::begin(set.numbers));
    std::copy(std::begin(flags), std::end(flags), std::begin(set.flags));
    set.atlasGeneration = generation;
    set.valid = true;
    ParseColourTags(mText, Color::White(), plain, colours);
    Graphics::Text().Layout(plain, Style(), boxW, boxH, pixelScale, mLayout, colours);
    // Runs before the resize, so a label that grows with its text takes the height of the lines
    // that remain.
    CutLines();
    if (freeWidth)
        SetDimensions(mLayout.width, mLayout.height);
    else if (freeHeight)
        SetDimensions(width, mLayout.height);
}

void UILabel::CutLines() {
    int visible = mLayout.lineCount;
    if (maxLineCount > 0)
        visible = std::min(visible, maxLineCount);
    if (overflowMethod == Overflow::ClampContent && mLayout.lineCount > 0 && height > 0.0f) {
        // Counts the whole lines that fit: a height of 70 with lines of 20 gives 3. The small
        // addition keeps an exact fit, such as 60, from losing a line to rounding. A box lower
        // than one line shows none.
        const float lineHeight = mLayout.height / static_cast<float>(mLayout.lineCount);
        if (lineHeight > 0.0f)
            visible =
                std::min(visible, std::max(0, static_cast<int>(std::floor(height / lineHeight + 1e-3f))));
    }
    if (visible < mLayout.lineCount && visible >= 0) {
        // Lines are dropped by character index: visible is also the index of the first hidden
        // line, and quads from its first character on are removed. The height shrinks in
        // proportion, so 3 of 5 lines with a height of 100 leave 60.
        const std::uint32_t cut = mLayout.lines[static_cast<std::size_t>(visible)].first;
        std::erase_if(mLayout.quads, [cut](const GlyphQuad& quad) { return quad.character >= cut; });
        const float lineHeight = mLayout.height / static_cast<float>(mLayout.lineCount);
        mLayout.lines.resize(static_cast<std::size_t>(visible));
        mLayout.lineCount = visible;
        mLayout.height = lineHeight * static_cast<float>(visible);
    }
    if (spacingX != 0.0f) {
        for (const TextLine& line : mLayout.lines) {
            // The number of gaps, one less than the characters. For a centred line of 5 characters
            // and a spacing of 2, the shift is -4: the first glyph moves by -4 and the last by -4
            // + 8 = 4, so the line stays centred.
            const float count = static_cast<float>(line.end > line.first ? line.end - line.first - 1 : 0);
            const TextStyle style = Style();
            const float shift = style.horizontal == HorizontalAlign::Left     ? 0.0f
                                : style.horizontal == HorizontalAlign::Centre ? -count * spacingX * 0.5f
                                                                              : -count * spacingX;
            for (GlyphQuad& quad : mLayout.quads)
                if (quad.character >= line.first && quad.character < line.end)
                    quad.rect.x += shift + spacingX * static_cast<float>(quad.character - line.first);
        }
    }
}

void UILabel::ProcessText() {
    Layout(1.0f);
}

// Fits the widget to its unwrapped text by laying it out once as ResizeFreely. The stored layout
// is invalidated before, to force that pass, and after, so that the next one is made under the
// restored mode.
void UILabel::MakePixelPerfect() {
    const Overflow kept = overflowMethod;
    overflowMethod = Overflow::ResizeFreely;
    set.valid = false;
    Layout(1.0f);
    overflowMethod = kept;
    set.valid = false;
}

void UILabel::DrawLayout(UIDrawContext& context, const Affine2D& toOutput, const DrawMaterial& material) {
    if (!context.soft) {
        mLayout.Draw(context.pass.list, toOutput, material, context.key, context.clip);
        return;
    }
    // Soft edges fade the glyphs' corners, so the quads are made here, a run per page.
    std::size_t i = 0;
    while (i < mLayout.quads.size()) {
        run.clear();
        Texture* page = mLayout.quads[i].page;
        for (; i < mLayout.quads.size() && mLayout.quads[i].page == page; ++i) {
            Quad quad = Quad::Axis(mLayout.quads[i].rect, mLayout.quads[i].uv, mLayout.quads[i].colour);
            quad.Transform(toOutput);
            run.push_back(quad);
        }
        ApplySoftClip(run, context.softClip);
        context.pass.list.AddQuads(page, material, context.key, run, context.clip);
    }
}

void UILabel::DrawWidget(UIDrawContext& context) {
    if (mText.empty())
        return;
    // While the label is scaling, the layout made at the size it had keeps being drawn,
    // scaled with it; it is set again at its own size once the scale holds still.
    if (scaleMotion.Next(context.pixelScale) != SizeChange::Moving || !(layoutScale > 0.0f))
        layoutScale = context.pixelScale;
    Layout(layoutScale);
    // A layout point (10, 5) lands at r.x + 10, r.Bottom() - 5.
    const RectF r = LocalRect();
    // Layout units run down from the box's top left; local units run up.
    const Affine2D layoutToLocal{1.0f, 0.0f, 0.0f, -1.0f, r.x, r.Bottom()};
    DrawMaterial material = DrawState();
    // The shadow is drawn first so that the text covers it. Its alpha is multiplied by the
    // widget's, so both fade together, and y is negated because local units run up: a positive
    // distance moves the shadow down.
    if (effectStyle == Effect::Shadow) {
        DrawMaterial shadow = material;
        shadow.tint = effectColor;
        shadow.tint.a *= context.colour.a;
        const Affine2D moved =
            context.toOutput.After(Affine2D::Translation(effectDistance.x, -effectDistance.y))
                .After(layoutToLocal);
        mLayout.Draw(context.pass.list, moved, shadow, context.key, context.clip);
    }
    // Brings in the widget's colour, which the white glyphs take on here; colours from tags are
    // multiplied by it.
    material.tint = material.tint * context.colour;
    mLayout.Draw(context.pass.list, context.toOutput.After(layoutToLocal), material, context.key,
                 context.clip);
}

}  // namespace Engine

/*
 * Lays out world text and draws it through the entity's transform. Draw picks a pixel scale,
 * Refresh sets the text at that scale unless the kept layout still serves, and AnchorOffset places
 * the block about the entity. The set members record what the kept layout was made from, and
 * WorldBounds reads that layout too, so it describes the text as last set.
 */
#include "platform/render/scene/TextMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "platform/render/atlas/Atlas.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(TextMesh);

namespace {

// glm matrices are indexed by column: columns 0 and 1 are the images of the x and y axes, and
// column 3 is the translation.
Affine2D Planar(const glm::mat4& m) {
    return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.colour == b.colour && a.horizontal == b.horizontal &&
           a.vertical == b.vertical && a.lineSpacing == b.lineSpacing && a.outlineWidth == b.outlineWidth &&
           a.outlineColour == b.outlineColour;
}

}  // namespace

TextStyle TextMesh::Style() {
    TextStyle style;
    if (!isSet || font != setFont) {
        setStyle.font = Graphics::Fonts().Find(font);
        setFont = font;
    }
    style.font = setStyle.font;
    style.size = size;
    style.colour = colour;
    style.horizontal = alignment;
    // The layout is always set from the top because AnchorOffset applies verticalAlignment
    // afterwards; changing it moves the block without setting the text again.
    style.vertical = VerticalAlign::Top;
    style.lineSpacing = lineSpacing;
    style.wrap = false;
    style.outlineWidth = outlineWidth;
    style.outlineColour = outlineColour;
    return style;
}

void TextMesh::Refresh(float pixelScale) {
    const TextStyle style = Style();
    // Laid-out glyphs refer to atlas pages, so a layout from another atlas generation cannot be
    // kept even when the text is the same.
    const std::uint32_t generation = Graphics::GetAtlas().Generation();
    if (isSet && text == setText && SameStyle(style, setStyle) && pixelScale == setScale &&
        generation == setGeneration)
        return;
    ParseColourTags(text, colour, plain, colours);
    Graphics::Text().Layout(plain, style, 0.0f, 0.0f, pixelScale, layout, colours);
    setText = text;
    setStyle = style;
    setScale = pixelScale;
    setGeneration = generation;
    isSet = true;
}

// Shares the parse buffers with Refresh but leaves the kept layout alone; Refresh parses again
// before it sets text. The lower bound on the scale keeps zero or negative values out of the
// measuring.
glm::vec2 TextMesh::Measure(float pixelsPerUnit) {
    ParseColourTags(text, colour, plain, colours);
    const TextLayout extent =
        Graphics::Text().Measure(plain, Style(), 0.0f, 0.0f, std::max(pixelsPerUnit, 1e-3f));
    return {extent.width, extent.height};
}

// A centred, middle-aligned block 4 wide and 2 high gives (2, 1).
std::pair<float, float> TextMesh::AnchorOffset() const {
    const float ax = alignment == HorizontalAlign::Left     ? 0.0f
                     : alignment == HorizontalAlign::Centre ? layout.width * 0.5f
                                                            : layout.width;
    const float ay = verticalAlignment == VerticalAlign::Top      ? 0.0f
                     : verticalAlignment == VerticalAlign::Middle ? layout.height * 0.5f
                                                                  : layout.height;
    return {ax, ay};
}

RectF TextMesh::WorldBounds() const {
    if (!isSet)
        return {};
    const auto [ax, ay] = AnchorOffset();
    // Local y runs up, so the rectangle starts at the block's bottom: with offset (2, 1) and size
    // 4 by 2 it is (-2, -1, 4, 2), centred on the entity.
    return Planar(transform().LocalToWorld())
        .MapBounds({-ax, ay - layout.height, layout.width, layout.height});
}

void TextMesh::Draw(RenderPass& pass) {
    if (text.empty() || colour.a <= 0.0f)
        return;
    const Affine2D toWorldOutput = pass.worldToOutput.After(Planar(transform().LocalToWorld()));
    // The length of the local y axis on the output, in pixels per unit: an axis of (0, -50) gives
    // 50, and rotation does not change it.
    const float pixelScale = std::hypot(toWorldOutput.c, toWorldOutput.d);
    // Written as a negation so that NaN is turned away along with zero.
    if (!(pixelScale > 0.0f))
        return;
    // While the text is scaling, the layout made at the size it had keeps being drawn,
    // scaled with it; it is set again at its own size once the scale holds still.
    if (scaleMotion.Next(pixelScale) != SizeChange::Moving || !(layoutScale > 0.0f))
        layoutScale = pixelScale;
    Refresh(layoutScale);
    const auto [ax, ay] = AnchorOffset();
    // Layout units run down from the block's top left; local space runs up from the anchor.
    const Affine2D layoutToLocal{1.0f, 0.0f, 0.0f, -1.0f, -ax, ay};
    // With offset (2, 1), the layout's corner (0, 0) lands at local (-2, 1) and its corner (4, 2)
    // at (2, -1), before the world and output mapping.
    layout.Draw(pass.list, toWorldOutput.After(layoutToLocal), DrawState(), KeyFor(pass), pass.clip);
}

}  // namespace Engine

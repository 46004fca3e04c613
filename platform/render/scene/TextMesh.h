#pragma once

#include <string>
#include <utility>

#include "platform/render/atlas/Atlas.h"
#include "platform/render/scene/ColorField.h"
#include "platform/render/scene/Renderer.h"
#include "platform/render/text/TextLayout.h"

namespace Engine {

/// Text in the game world at its entity's transform: `size` world units per em, lines
/// aligned by `alignment` and the block placed about the entity by `alignment` and
/// `verticalAlignment` (left: the block starts at the entity; centre: it is centred on
/// it; top: it hangs below it). `colour` tags in the text ("[ff0000]…[-]") colour parts.
/// Glyphs are rasterised at the size the text has on screen.
class TextMesh : public Renderer {
public:
    static void Describe(Fields<TextMesh>& fields) {
        Renderer::Describe(fields);
        fields.Add("text", &TextMesh::text);
        fields.Add("font", &TextMesh::font);
        fields.Add("size", &TextMesh::size);
        fields.Add("colour", &TextMesh::colour);
        fields.Add("alignment", &TextMesh::alignment);
        fields.Add("verticalAlignment", &TextMesh::verticalAlignment);
        fields.Add("lineSpacing", &TextMesh::lineSpacing);
        fields.Add("outlineWidth", &TextMesh::outlineWidth);
        fields.Add("outlineColour", &TextMesh::outlineColour);
    }

    std::string text;
    std::string font = "Quicksand-Bold";
    float size = 0.5f;
    Color colour = Color::White();
    HorizontalAlign alignment = HorizontalAlign::Centre;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    float lineSpacing = 1.0f;
    /// In world units; 0 for none.
    float outlineWidth = 0.0f;
    Color outlineColour = Color::Black();

    /// The set text as last drawn (empty before the first frame).
    const TextLayout& Layout() const { return layout; }
    /// The extent of the text in world units at the given pixels per unit (measuring).
    glm::vec2 Measure(float pixelsPerUnit);

    RectF WorldBounds() const override;
    void Draw(RenderPass& pass) override;

private:
    /// Sets the text again when it, its style or the pixel scale changed.
    void Refresh(float pixelScale);
    /// How far the laid-out block's top left lies left of and above the anchor point.
    std::pair<float, float> AnchorOffset() const;
    TextStyle Style();

    TextLayout layout;
    std::string plain;
    std::vector<Color> colours;
    std::string setText;
    TextStyle setStyle;
    std::string setFont;
    float setScale = 0.0f;
    std::uint32_t setGeneration = 0;
    bool isSet = false;
    SizeMotion scaleMotion;
    /// The pixel scale the drawn layout is made at.
    float layoutScale = 0.0f;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/atlas/Atlas.h"
#include "platform/render/text/TextLayout.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/text/UIFont.h"

namespace Engine {

/// A widget that shows text in its rectangle: in the font of its font reference (or
/// `trueTypeFont` by name without one), at `fontSize` design units, aligned, wrapped at
/// spaces, between CJK characters and inside words too long for a line, and coloured by
/// "[rrggbb]" tags. Glyphs a font lacks come from the fallback fonts.
///
/// `overflowMethod` says what happens when the text does not fit: shrink it, cut it off
/// (`ClampContent`), grow the rectangle to the text (`ResizeFreely`, one line unless
/// broken by hand) or grow only its height (`ResizeHeight`). `maxLineCount` (0: any)
/// cuts after that many lines. The effect adds a shadow or an outline.
///
/// Localization belongs to the framework: its localize component calls `SetText`.
class UILabel : public UIWidget {
public:
    enum class Alignment : std::uint8_t { Automatic, Left, Center, Right };
    enum class Overflow : std::uint8_t { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Effect : std::uint8_t { None, Shadow, Outline, Outline8 };

    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UIWidget::Describe(fields);
        fields.Add("text", &UILabel::mText);
        fields.Add("font", &UILabel::font);
        fields.Add("trueTypeFont", &UILabel::trueTypeFont);
        fields.Add("fontSize", &UILabel::fontSize);
        fields.Add("alignment", &UILabel::alignment);
        fields.Add("overflowMethod", &UILabel::overflowMethod);
        fields.Add("multiLine", &UILabel::multiLine);
        fields.Add("maxLineCount", &UILabel::maxLineCount);
        fields.Add("spacingX", &UILabel::spacingX);
        fields.Add("spacingY", &UILabel::spacingY);
        fields.Add("effectStyle", &UILabel::effectStyle);
        fields.Add("effectColor", &UILabel::effectColor);
        fields.Add("effectDistance", &UILabel::effectDistance);
        fields.Method("SetText", &UILabel::SetText);
    }

    Ref<UIFont> font;
    std::string trueTypeFont = "Quicksand-Bold";
    float fontSize = 40.0f;
    Alignment alignment = Alignment::Automatic;
    Overflow overflowMethod = Overflow::ShrinkContent;
    bool multiLine = true;
    int maxLineCount = 0;
    float spacingX = 0.0f;
    float spacingY = 0.0f;
    Effect effectStyle = Effect::None;
    Color effectColor = Color::Black();
    glm::vec2 effectDistance{2.0f, 2.0f};

    const std::string& text() const { return mText; }
    void SetText(std::string value);
    /// The font name drawn now, after the font reference's replacements.
    std::string FontName() const;

    /// Sets the text now (at one output pixel per design unit unless drawn already) and
    /// applies the resize modes; the frame does this by itself before drawing.
    void ProcessText();
    /// The last setting of the text: its lines, size and extent in design units.
    const TextLayout& layout() const { return mLayout; }
    /// The extent of the set text.
    glm::vec2 printedSize() const { return {mLayout.width, mLayout.height}; }
    /// Sizes the rectangle to the text.
    void MakePixelPerfect() override;

protected:
    void DrawWidget(UIDrawContext& context) override;

private:
    TextStyle Style();
    void Layout(float pixelScale);
    void CutLines();
    void DrawLayout(UIDrawContext& context, const Affine2D& toOutput, const DrawMaterial& material);

    std::string mText;
    TextLayout mLayout;
    std::string plain;
    std::vector<Color> colours;
    std::vector<Quad> run;
    /// What the last setting was made from; equal inputs reuse it without allocating.
    struct Inputs {
        std::string text;
        std::string font;
        float numbers[10] = {};
        int flags[5] = {};
        std::uint32_t atlasGeneration = 0;
        bool valid = false;
    };
    Inputs set;
    SizeMotion scaleMotion;
    /// The pixel scale the drawn layout is made at.
    float layoutScale = 0.0f;
};

template <>
struct EnumNames<UILabel::Alignment> {
    static const std::vector<std::pair<std::string_view, UILabel::Alignment>>* Table() {
        static const std::vector<std::pair<std::string_view, UILabel::Alignment>> table = {
            {"Automatic", UILabel::Alignment::Automatic},
            {"Left", UILabel::Alignment::Left},
            {"Center", UILabel::Alignment::Center},
            {"Centre", UILabel::Alignment::Center},
            {"Right", UILabel::Alignment::Right}};
        return &table;
    }
};

template <>
struct EnumNames<UILabel::Overflow> {
    static const std::vector<std::pair<std::string_view, UILabel::Overflow>>* Table() {
        static const std::vector<std::pair<std::string_view, UILabel::Overflow>> table = {
            {"ShrinkContent", UILabel::Overflow::ShrinkContent},
            {"ClampContent", UILabel::Overflow::ClampContent},
            {"ResizeFreely", UILabel::Overflow::ResizeFreely},
            {"ResizeHeight", UILabel::Overflow::ResizeHeight}};
        return &table;
    }
};

template <>
struct EnumNames<UILabel::Effect> {
    static const std::vector<std::pair<std::string_view, UILabel::Effect>>* Table() {
        static const std::vector<std::pair<std::string_view, UILabel::Effect>> table = {
            {"None", UILabel::Effect::None},
            {"Shadow", UILabel::Effect::Shadow},
            {"Outline", UILabel::Effect::Outline},
            {"Outline8", UILabel::Effect::Outline8}};
        return &table;
    }
};

}  // namespace Engine

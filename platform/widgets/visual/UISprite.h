#pragma once

#include <cstdint>
#include <string>

#include "platform/render/scene/Sprite.h"
#include "platform/widgets/core/UIWidget.h"

namespace Engine {

/// A widget that shows a piece of art by name: `spriteName` in the folder `atlas`
/// ("Art/UI" and "btn_primary" show "Art/UI/btn_primary"). It draws simple (stretched),
/// sliced (nine-slice, the corners keep their size; borders come from the folder's
/// "slices.json"), tiled, or filled: a share `fillAmount` of the image, cut horizontally,
/// vertically or swept around a corner, an edge's middle or the centre.
///
/// The mesh is built by `OnFill`, which a subclass may replace to build its own. In data
/// the type is "spriteType" ("type" names the component).
class UISprite : public UIWidget {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillDirection : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class Flip : std::uint8_t { Nothing, Horizontally, Vertically, Both };

    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UIWidget::Describe(fields);
        fields.Add("atlas", &UISprite::atlas);
        fields.Add("spriteName", &UISprite::spriteName);
        fields.Add("spriteType", &UISprite::type);
        fields.Add("fillDirection", &UISprite::fillDirection);
        fields.Add("fillAmount", &UISprite::fillAmount);
        fields.Add("invert", &UISprite::invert);
        fields.Add("fillCenter", &UISprite::fillCenter);
        fields.Add("flip", &UISprite::flip);
    }

    std::string atlas = "Art/UI";
    std::string spriteName;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    float fillAmount = 1.0f;
    /// Fills from the other end (right, top) or the other way round.
    bool invert = false;
    bool fillCenter = true;
    Flip flip = Flip::Nothing;

    /// The art shown now, or null when the name finds none.
    Sprite* sprite() const;
    /// Whether the atlas folder has art of that name.
    bool HasSprite(const std::string& name) const;
    void SetSpriteName(const std::string& name);
    void SetFillAmount(float value);
    /// The art's nine-slice border in its source units.
    SpriteBorder border() const;

    /// Sizes the widget to the art's own size.
    void MakePixelPerfect() override;
    void OnFill(UIGeometry& geometry) override;

protected:
    void DrawWidget(UIDrawContext& context) override;
    /// The colour corners get while filling: the widget's drawing colour.
    Color drawingColour = Color::White();

private:
    void FillSimple(UIGeometry& geometry, const RectF& r) const;
    void FillSliced(UIGeometry& geometry, const RectF& r) const;
    void FillTiled(UIGeometry& geometry, const RectF& r) const;
    void FillFilled(UIGeometry& geometry, const RectF& r) const;

    UIGeometry geometry;
    std::vector<Quad> quads;
    SizeMotion heightMotion;
    mutable std::string resolvedPath;
    mutable Ref<Sprite> resolved;
};

/// Reads nine-slice borders from the "slices.json" beside a piece of art and gives them
/// to the atlas once per sprite.
class UISliceTable {
public:
    static void Apply(Sprite& sprite);
};

template <>
struct EnumNames<UISprite::Type> {
    static const std::vector<std::pair<std::string_view, UISprite::Type>>* Table() {
        static const std::vector<std::pair<std::string_view, UISprite::Type>> table = {
            {"Simple", UISprite::Type::Simple},
            {"Sliced", UISprite::Type::Sliced},
            {"Tiled", UISprite::Type::Tiled},
            {"Filled", UISprite::Type::Filled}};
        return &table;
    }
};

template <>
struct EnumNames<UISprite::FillDirection> {
    static const std::vector<std::pair<std::string_view, UISprite::FillDirection>>* Table() {
        static const std::vector<std::pair<std::string_view, UISprite::FillDirection>> table = {
            {"Horizontal", UISprite::FillDirection::Horizontal},
            {"Vertical", UISprite::FillDirection::Vertical},
            {"Radial90", UISprite::FillDirection::Radial90},
            {"Radial180", UISprite::FillDirection::Radial180},
            {"Radial360", UISprite::FillDirection::Radial360}};
        return &table;
    }
};

template <>
struct EnumNames<UISprite::Flip> {
    static const std::vector<std::pair<std::string_view, UISprite::Flip>>* Table() {
        static const std::vector<std::pair<std::string_view, UISprite::Flip>> table = {
            {"Nothing", UISprite::Flip::Nothing},
            {"Horizontally", UISprite::Flip::Horizontally},
            {"Vertically", UISprite::Flip::Vertically},
            {"Both", UISprite::Flip::Both}};
        return &table;
    }
};

}  // namespace Engine

#pragma once

#include <string>

#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Korvo {

/// A simple sprite with rounded corners of radius `round` (local units) built into its
/// mesh: quarter circles of up to 20 segments a corner. A radius above half the sprite's
/// width or height is not limited. Other sprite types and a radius of 0 or less use the
/// kit's own fill.
class UIRoundSprite : public Engine::UISprite {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        Engine::UISprite::Describe(fields);
        fields.Add("round", &UIRoundSprite::_round);
    }

    float round() const { return _round; }
    /// Stores the radius and rebuilds the mesh at the next frame.
    void SetRound(float value);
    void OnFill(Engine::UIGeometry& geometry) override;

private:
    float _round = 0.0f;
};

/// A plain record of label settings; nothing in the system creates or reads one yet.
struct UILabelStyle {
    std::string name;
    std::string font;
    std::string fontObject;
    int fontSize = 16;
    int fontStyle = 0;
    Engine::Color fontColor = Engine::Color::Black();
    Engine::UILabel::Alignment alignment = Engine::UILabel::Alignment::Automatic;
    bool useFloatSpacing = false;
    int spacingX = 0;
    int spacingY = 0;
    float floatSpacingX = 0.0f;
    float floatSpacingY = 0.0f;
    bool useGradient = false;
    Engine::Color gradientTop = Engine::Color::White();
    Engine::Color gradientBottom{0.7f, 0.7f, 0.7f, 1.0f};
    Engine::UILabel::Effect effectStyle = Engine::UILabel::Effect::None;
    Engine::Color effectColor = Engine::Color::Black();
    glm::vec2 effectDistance{1.0f, 1.0f};
    int modifier = 0;
    Engine::UILabel::Overflow overflow = Engine::UILabel::Overflow::ShrinkContent;
    bool overflowEllipsis = false;
    int overflowWidth = 0;
    int overflowHeight = 0;
};

/// A label that carries a style hook; the hook does nothing yet.
class UIStylizedLabel : public Engine::UILabel {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        Engine::UILabel::Describe(fields);
    }
    void CheckStyle() {}
};

}  // namespace Korvo

#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/widgets/text/UILabel.h"

namespace Korvo {

/// A plain record of label settings; nothing in the system creates or reads one.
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

/// A label that carries a style hook. Its wake and init steps are the kit label's own, kept
/// as overrides so that a style applied later has its place; the hook itself changes nothing.
class UIStylizedLabel : public Engine::UILabel {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        Engine::UILabel::Describe(fields);
    }
    /// Would bring the label in line with its style; no style is applied, so it does nothing.
    void CheckStyle() {}

protected:
    void Awake() override;
    void OnInit() override;
};

}  // namespace Korvo

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Fields.h"

namespace Korvo {

/// Which way round a viewport rule's screen size may be met.
enum class ViewportOrientation : std::int32_t { Both = 0, Portrait = 1, Landscape = 2 };

/// A camera area for one screen size. `offset` (x, y, width, height) is in pixels from the
/// screen's top left, or, with `isScale`, already in viewport shares from the bottom left.
/// A `Both` rule also matches the screen turned by 90 degrees.
struct ViewportRule {
    std::string name;
    float width = 0.0f;
    float height = 0.0f;
    ViewportOrientation orientation = ViewportOrientation::Both;
    glm::vec4 offset{0.0f};
    bool isScale = false;

    static void Describe(Engine::Fields<ViewportRule>& fields) {
        fields.Add("name", &ViewportRule::name);
        fields.Add("width", &ViewportRule::width);
        fields.Add("height", &ViewportRule::height);
        fields.Add("orientation", &ViewportRule::orientation);
        fields.Add("offset", &ViewportRule::offset);
        fields.Add("isScale", &ViewportRule::isScale);
    }

    /// Whether the rule is for a screen of this size.
    bool Matches(float screenWidth, float screenHeight) const;
    /// The viewport rectangle (x, y, width, height in shares from the bottom left) on such a screen.
    glm::vec4 ViewportOn(float screenWidth, float screenHeight) const;
};

/// The viewport rules of the project, read from the built-in resource "ViewportConfig".
class ViewportConfig : public SingletonSO<ViewportConfig> {
public:
    static void Describe(Engine::Fields<ViewportConfig>& fields) {
        fields.Add("rules", &ViewportConfig::rules);
    }

    std::vector<ViewportRule> rules;

    /// The first rule for the screen size, or null.
    const ViewportRule* FindRule(float screenWidth, float screenHeight) const;
};

}  // namespace Korvo

namespace Engine {
template <>
struct EnumNames<Korvo::ViewportOrientation> {
    static const std::vector<std::pair<std::string_view, Korvo::ViewportOrientation>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::ViewportOrientation>> table = {
            {"Both", Korvo::ViewportOrientation::Both},
            {"Portrait", Korvo::ViewportOrientation::Portrait},
            {"Landscape", Korvo::ViewportOrientation::Landscape}};
        return &table;
    }
};
}  // namespace Engine

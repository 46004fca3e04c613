#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/OrthoCamera.h"
#include "platform/render/scene/ColorField.h"
#include "platform/scene/Component.h"

namespace Engine {

/// An orthographic camera in the scene: it shows the world around its entity's position,
/// `orthographicSize` world units above and below, in its viewport `rect` (shares of the
/// output from the bottom left), clears it first when `clearFlags` says so, and draws the
/// renderers whose entity layer is in `cullingMask`. Cameras draw by `depth`, lowest first.
class Camera : public Component {
public:
    enum class ClearFlags : std::uint8_t { SolidColour, Nothing };

    static void Describe(Fields<Camera>& fields) {
        fields.Add("orthographicSize", &Camera::orthographicSize);
        fields.Add("backgroundColour", &Camera::backgroundColour);
        fields.Add("clearFlags", &Camera::clearFlags);
        fields.Add("cullingMask", &Camera::cullingMask);
        fields.Add("depth", &Camera::depth);
        fields.Add("rect", &Camera::rect);
    }

    float orthographicSize = 5.0f;
    Color backgroundColour = Color::FromRgba(0x1E1E28FF);
    ClearFlags clearFlags = ClearFlags::SolidColour;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    std::int32_t depth = 0;
    /// x, y, width, height of the viewport in shares of the output.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

    /// The camera's maths at its entity's current position.
    OrthoCamera View() const;
    /// The output size the last frame was drawn at; tests and input set it otherwise.
    static glm::ivec2 OutputSize();
    static void SetOutputSize(int width, int height);

    glm::vec2 WorldToScreenPoint(glm::vec2 world) const;
    glm::vec2 ScreenToWorldPoint(glm::vec2 pixel) const;
    float Aspect() const;

    /// The enabled camera of lowest depth, or null (the "main" camera).
    static Camera* Main();

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
};

template <>
struct EnumNames<Camera::ClearFlags> {
    static const std::vector<std::pair<std::string_view, Camera::ClearFlags>>* Table() {
        static const std::vector<std::pair<std::string_view, Camera::ClearFlags>> table = {
            {"SolidColour", Camera::ClearFlags::SolidColour},
            {"SolidColor", Camera::ClearFlags::SolidColour},
            {"Nothing", Camera::ClearFlags::Nothing}};
        return &table;
    }
};

}  // namespace Engine

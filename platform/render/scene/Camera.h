#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/OrthoCamera.h"
#include "platform/render/scene/ColorField.h"
#include "platform/render/scene/CommandBuffer.h"
#include "platform/scene/Component.h"

namespace Engine {

/// An orthographic camera in the scene: it shows the world around its entity's position,
/// `orthographicSize` world units above and below, in its viewport `rect` (shares of the
/// output from the bottom left), clears it first when `clearFlags` says so, and draws the
/// renderers whose entity layer is in `cullingMask`. Cameras draw by `depth`, lowest first.
class Camera : public Component {
public:
    enum class ClearFlags : std::uint8_t { SolidColour, Nothing };
    /// Whether the camera is asked to keep a depth image; 2D drawing has none, and effects
    /// that want one only record the wish.
    enum class DepthTextureMode : std::uint8_t { None, Depth };

    static void Describe(Fields<Camera>& fields) {
        fields.Add("orthographicSize", &Camera::orthographicSize);
        fields.Add("backgroundColour", &Camera::backgroundColour);
        fields.Add("clearFlags", &Camera::clearFlags);
        fields.Add("cullingMask", &Camera::cullingMask);
        fields.Add("depth", &Camera::depth);
        fields.Add("rect", &Camera::rect);
        fields.Add("fieldOfView", &Camera::fieldOfView);
        fields.Add("depthTextureMode", &Camera::depthTextureMode);
    }

    float orthographicSize = 5.0f;
    Color backgroundColour = Color::FromRgba(0x1E1E28FF);
    ClearFlags clearFlags = ClearFlags::SolidColour;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    std::int32_t depth = 0;
    /// x, y, width, height of the viewport in shares of the output.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// The vertical view angle in degrees that a perspective view would have. The renderer
    /// draws orthographically and does not read it; fitting helpers write it for scenes
    /// that ask for a perspective fit.
    float fieldOfView = 60.0f;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    /// The viewport's size in output pixels.
    int pixelWidth() const;
    int pixelHeight() const;

    /// Command lists run at `event` in every frame the camera draws, in the order added; the
    /// camera holds them by handle, so a list destroyed by its owner simply stops running.
    void AddCommandBuffer(CameraEvent event, CommandBuffer& buffer);
    void RemoveCommandBuffer(CameraEvent event, CommandBuffer& buffer);
    void RemoveCommandBuffers(CameraEvent event);
    std::vector<CommandBuffer*> GetCommandBuffers(CameraEvent event) const;
    int commandBufferCount() const;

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

private:
    struct Attached {
        CameraEvent event;
        Ref<CommandBuffer> buffer;
    };
    std::vector<Attached> commandBuffers;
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

template <>
struct EnumNames<Camera::DepthTextureMode> {
    static const std::vector<std::pair<std::string_view, Camera::DepthTextureMode>>* Table() {
        static const std::vector<std::pair<std::string_view, Camera::DepthTextureMode>> table = {
            {"None", Camera::DepthTextureMode::None}, {"Depth", Camera::DepthTextureMode::Depth}};
        return &table;
    }
};

}  // namespace Engine

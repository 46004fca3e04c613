#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace Tallyplunk {

/// Fits the game camera to screens taller than 16:9: at wake, the orthographic size of the
/// camera on its entity grows on a straight line through `camsizeHD` at 16:9 and
/// `camsize9x23` at 23:9, without a limit beyond. At 16:9 or wider the scene's size stays.
/// Aspect ratios here are height ÷ width.
class CameraFieldOfViewModifier : public Engine::Component {
public:
    static void Describe(Engine::Fields<CameraFieldOfViewModifier>& fields) {
        fields.Add("camsizeHD", &CameraFieldOfViewModifier::camsizeHD);
        fields.Add("camsize9x23", &CameraFieldOfViewModifier::camsize9x23);
    }

    float camsizeHD = 5.14f;
    float camsize9x23 = 6.7f;
    float ratioHD = 16.0f / 9.0f;
    float ratioX = 23.0f / 9.0f;

    /// The orthographic size for an aspect ratio; `current` when the ratio is 16:9 or less.
    float SizeFor(float aspect, float current) const;

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

/// Fits a theme backdrop to screens wider than 9:16 (tablets): at wake such a screen gives
/// the entity `targetScale` and `targetPosition`; other screens leave it as the scene has it.
class DeviceThemeSizeModifier : public Engine::Component {
public:
    static void Describe(Engine::Fields<DeviceThemeSizeModifier>& fields) {
        fields.Add("targetScale", &DeviceThemeSizeModifier::targetScale);
        fields.Add("targetPosition", &DeviceThemeSizeModifier::targetPosition);
    }

    glm::vec3 targetScale{1.1f, 1.1f, 1.1f};
    glm::vec3 targetPosition{0.0f, -0.42f, 0.0f};
    float ratioHD = 16.0f / 9.0f;

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

/// The screen's height ÷ width as a float; 0 for a screen without width.
float ScreenAspectRatio();

}  // namespace Tallyplunk

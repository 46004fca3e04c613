#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Delegate.h"

namespace Korvo {

/// Watches the accelerometer and raises a class-wide event when the device is shaken: when
/// the reading departs from its slow average (a low-pass filter) by `shakeDetectionThreshold`
/// g or more. After a detection it rests for `repeatDelay` seconds of game time, in which
/// neither the filter moves nor anything is reported.
///
/// `instance` finds the first active detector of the loaded scenes or makes one on a new
/// entity "_ShakeDetector" of the current scene. When the detector goes, every subscriber is
/// dropped with it.
class ShakeDetector : public SingletonMB2<ShakeDetector> {
public:
    static void Describe(Engine::Fields<ShakeDetector>& fields);

    using ShakeDetectedHandler = Engine::Delegate<void()>;

    static void AddOnShakeDetected(ShakeDetectedHandler handler);
    static void RemoveOnShakeDetected(const ShakeDetectedHandler& handler);
    static std::size_t SubscriberCount();

    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1.0f;
    float shakeDetectionThreshold = 2.0f;
    float repeatDelay = 1.4f;

    float lowPassFilterFactor() const { return filterFactor; }
    float detectionThreshold() const { return threshold; }
    glm::vec3 lowPassValue() const { return lowPass; }
    glm::vec3 acceleration() const { return reading; }
    glm::vec3 deltaAcceleration() const { return delta; }
    float fired() const { return deadTime; }

    /// "[ShakeDetector]\n  lowPassValue=(x, y, z)\n  deltaAcceleration=(x, y, z)".
    std::string ToString() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float filterFactor = 0.0f;
    float threshold = 0.0f;
    glm::vec3 lowPass{0.0f};
    glm::vec3 reading{0.0f};
    glm::vec3 delta{0.0f};
    float deadTime = 0.0f;
};

}  // namespace Korvo

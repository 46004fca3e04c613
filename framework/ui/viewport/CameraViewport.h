#pragma once

#include "platform/scene/Component.h"

namespace Korvo {

/// Sets the viewport of the camera on its entity, once when created, from the first rule of
/// `ViewportConfig` that matches the screen's size; without a match the camera is left as
/// it is. Later changes of the screen size are not followed.
class CameraViewport : public Engine::Component {
public:
    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Korvo

/*
 * Both components read the screen's shape once, in `Awake`, through `ScreenAspectRatio`; a later
 * change of screen size alters nothing here.
 */
#include "game/screens/widgets/CameraFieldOfViewModifier.h"

#include "platform/host/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

ENGINE_COMPONENT(CameraFieldOfViewModifier);
ENGINE_COMPONENT(DeviceThemeSizeModifier);

float ScreenAspectRatio() {
    const int width = Engine::Screen::width();
    if (width <= 0)
        return 0.0f;
    return static_cast<float>(Engine::Screen::height()) / static_cast<float>(width);
}

float CameraFieldOfViewModifier::SizeFor(float aspect, float current) const {
    // The negated test also keeps `current` for NaN, as for the 0 of a screen without width.
    if (!(aspect > ratioHD))
        return current;
    // With the default sizes, 19.5:9 lies halfway between 16:9 and 23:9 and gives 5.14 + 0.5 ×
    // 1.56 = 5.92.
    return camsizeHD + (aspect - ratioHD) * (camsize9x23 - camsizeHD) / (ratioX - ratioHD);
}

void CameraFieldOfViewModifier::Awake() {
    ratioHD = 16.0f / 9.0f;
    ratioX = 23.0f / 9.0f;
    if (Engine::Camera* camera = entity().GetComponent<Engine::Camera>())
        camera->orthographicSize = SizeFor(ScreenAspectRatio(), camera->orthographicSize);
}

void DeviceThemeSizeModifier::Awake() {
    ratioHD = 16.0f / 9.0f;
    if (ScreenAspectRatio() < ratioHD) {
        transform().SetLocalScale(targetScale);
        transform().SetLocalPosition(targetPosition);
    }
}

}  // namespace Tallyplunk

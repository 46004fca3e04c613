/*
 * Passes the screen's pixel size to the shared rules and writes the matching rule's rectangle,
 * already turned into viewport shares, to the camera.
 */
#include "framework/ui/viewport/CameraViewport.h"

#include "framework/ui/viewport/ViewportConfig.h"
#include "platform/host/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"

namespace Korvo {

ENGINE_COMPONENT(CameraViewport);

void CameraViewport::Awake() {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    const ViewportRule* rule = ViewportConfig::instance().FindRule(width, height);
    if (rule == nullptr)
        return;
    // An entity without a camera is left alone.
    if (auto* camera = entity().GetComponent<Engine::Camera>())
        camera->rect = rule->ViewportOn(width, height);
}

}  // namespace Korvo

#include "game/core/board/BoardCameraFit.h"

#include <algorithm>

#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

ENGINE_COMPONENT(BoardCameraFit);

void BoardCameraFit::Fit() {
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    const glm::ivec2 output = Engine::Camera::OutputSize();
    if (camera == nullptr || output.x <= 0 || output.y <= 0 || output == fitted)
        return;
    fitted = output;
    // The share of the screen's height above the banner; a banner that would take most of
    // the screen (a very wide window) leaves the content at least a tenth.
    const float tallness = static_cast<float>(output.y) / static_cast<float>(output.x);
    const float clear = std::max(0.1f, 1.0f - bannerShare / tallness);
    const float content = top - bottom;
    const float size = std::max({minSize, content / (2.0f * clear), halfWidth * tallness});
    const float spare = 2.0f * size * clear - content;
    camera->orthographicSize = size;
    glm::vec3 position = transform().localPosition();
    position.y = top + spare * 0.5f - size;
    transform().SetLocalPosition(position);
}

}  // namespace Tallyplunk

#include "framework/ui/viewport/ViewportConfig.h"

namespace Korvo {

ENGINE_ASSET(ViewportConfig);

bool ViewportRule::Matches(float screenWidth, float screenHeight) const {
    if (width == screenWidth && height == screenHeight)
        return true;
    return orientation != ViewportOrientation::Portrait && orientation != ViewportOrientation::Landscape &&
           height == screenWidth && width == screenHeight;
}

glm::vec4 ViewportRule::ViewportOn(float screenWidth, float screenHeight) const {
    if (isScale)
        return offset;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    // The plain quotients: (1 − w) × x ÷ (W − width) is x ÷ W, and needs no division by
    // W − width, which is 0 for a full-width area that is moved sideways.
    if (offset.x > 0.0f || offset.z < screenWidth) {
        rect.z = offset.z / screenWidth;
        rect.x = offset.x / screenWidth;
    }
    // The distance from the top becomes the viewport's y from the bottom.
    if (offset.y > 0.0f || offset.w < screenHeight) {
        rect.w = offset.w / screenHeight;
        rect.y = (screenHeight - offset.w - offset.y) / screenHeight;
    }
    return rect;
}

const ViewportRule* ViewportConfig::FindRule(float screenWidth, float screenHeight) const {
    for (const ViewportRule& rule : rules)
        if (rule.Matches(screenWidth, screenHeight))
            return &rule;
    return nullptr;
}

}  // namespace Korvo

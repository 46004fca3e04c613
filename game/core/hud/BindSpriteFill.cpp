/*
 * Turns a fraction into the width and centre of a bar whose left edge stays put.
 */
#include "game/core/hud/BindSpriteFill.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

ENGINE_COMPONENT(BindSpriteFill);

void BindSpriteFill::OnValueChanged(float newValue) {
    Engine::SpriteRenderer* bar = GetComponent<Engine::SpriteRenderer>();
    if (bar == nullptr)
        return;
    // Comparisons with NaN are false, so std::clamp would let it through.
    const float fraction = std::isnan(newValue) ? 0.0f : std::clamp(newValue, 0.0f, 1.0f);
    bar->SetEnabled(fraction > 0.0f);
    const float width = std::max(minWidth, fullWidth * fraction);
    bar->size.x = width;
    glm::vec3 position = transform().localPosition();
    // The position is the centre: left -2 and width 3 give x = -0.5.
    position.x = left + width * 0.5f;
    transform().SetLocalPosition(position);
}

}  // namespace Tallyplunk

/*
 * Runs the game-over camera shake as a position tween with the asset's parameters. The rig's rest
 * position is taken to be the local origin, where it is placed both before and after the shake.
 */
#include "game/core/effects/ShakeEffect.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Tallyplunk {

ENGINE_ASSET(ShakeEffect);

void ShakeEffect::Describe(Engine::Fields<ShakeEffect>& fields) {
    fields.Add("shakeCameraDuration", &ShakeEffect::shakeCameraDuration);
    fields.Add("shakeCameraStrength", &ShakeEffect::shakeCameraStrength);
    fields.Add("shakeCameraVibrato", &ShakeEffect::shakeCameraVibrato);
    fields.Add("shakeCameraRandomness", &ShakeEffect::shakeCameraRandomness);
    fields.Add("shakeCameraFadeOut", &ShakeEffect::shakeCameraFadeOut);
}

void ShakeEffect::Shake(Engine::Transform& cameraRoot) const {
    Engine::Transform* root = &cameraRoot;
    // Without this, a shake begun while another is running would start from a displaced position.
    root->SetLocalPosition(glm::vec3(0.0f));
    // The stored switch reaches the tween as its snapping; the fade-out is always on.
    Engine::TweenManager::ShakePosition([root] { return root->localPosition(); },
                                        [root](glm::vec3 value) { root->SetLocalPosition(value); },
                                        shakeCameraDuration, shakeCameraStrength, shakeCameraVibrato,
                                        shakeCameraRandomness, shakeCameraFadeOut, true)
        .SetLink(cameraRoot)
        .OnComplete([root] { root->SetLocalPosition(glm::vec3(0.0f)); });
}

}  // namespace Tallyplunk

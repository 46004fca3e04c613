/*
 * Fills in a pooled pop-up and sends it through one showing. Both Init methods run the same path:
 * PlaceAtParent, then the picture or text, then PlayOnce, whose end callback Release recycles the
 * entity. PlayOnce has to stay last, because without a player it releases the pop-up on the spot.
 */
#include "game/core/effects/VfxUIPopups.h"

#include <fmt/format.h>

#include "framework/foundation/MathUtil.h"
#include "framework/foundation/ObjectPoolExtensions.h"
#include "framework/ui/animation/AnimationEndListener.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/scene/TextMesh.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

ENGINE_COMPONENT(VfxUIComboShow);
ENGINE_COMPONENT(VfxUIScorePlus);

namespace {

using Callback = Engine::Delegate<void()>;

// The combo words live beside the other combo art.
constexpr const char* COMBO_FOLDER = "Art/Combo/";

}  // namespace

// Overwrites local scale and position, so nothing set on the transform's scale or place before
// Init survives.
void VfxUIPopup::PlaceAtParent() {
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetLocalPosition(glm::vec3(0.0f));
}

void VfxUIPopup::PlayOnce(Korvo::AnimationEndListener* player) {
    if (player != nullptr)
        player->Play(Callback::Bind(this, &VfxUIPopup::Release));
    else
        Release();
}

void VfxUIPopup::Release() {
    Korvo::ObjectPoolExtensions::Recycle(entity());
}

bool VfxUIPopup::IsLive() const {
    return Korvo::ObjectPoolExtensions::IsSpawned(entity());
}

void VfxUIComboShow::Describe(Engine::Fields<VfxUIComboShow>& fields) {
    fields.Add("animComboMessage", &VfxUIComboShow::animComboMessage);
    fields.Add("sprComboMessage", &VfxUIComboShow::sprComboMessage);
}

void VfxUIComboShow::Init() {
    PlaceAtParent();
    // The number is padded to two digits, so 3 loads "Art/Combo/combo_03".
    const std::int32_t number = Korvo::MathUtil::RandomRange(1, 6);
    if (Engine::SpriteRenderer* message = sprComboMessage.Get()) {
        // When the picture does not load, the sprite already on the renderer stays and the
        // animation still plays.
        if (Engine::Sprite* art =
                Engine::Graphics::LoadSprite(fmt::format("{}combo_{:02}", COMBO_FOLDER, number)))
            message->sprite = art;
    }
    PlayOnce(animComboMessage.Get());
}

void VfxUIScorePlus::Describe(Engine::Fields<VfxUIScorePlus>& fields) {
    fields.Add("anim", &VfxUIScorePlus::anim);
    fields.Add("lblAmount", &VfxUIScorePlus::lblAmount);
}

void VfxUIScorePlus::Init(std::int32_t amount) {
    PlaceAtParent();
    if (Engine::TextMesh* label = lblAmount.Get())
        label->text = fmt::format("+{}", amount);
    PlayOnce(anim.Get());
}

}  // namespace Tallyplunk

#include "game/screens/commerce/ButtonNoAds.h"

#include "framework/foundation/EntityExtension.h"
#include "framework/services/IAPControl.h"
#include "platform/widgets/tween/UITweener.h"

namespace Tallyplunk {

ENGINE_COMPONENT(ButtonNoAds);

void ButtonNoAds::Awake() {
    // No store sells no-ads in this edition: the button stays hidden and never binds its key.
    Korvo::EntityExtension::ToggleActive(entity(), false);
}

void ButtonNoAds::OnEnable() {}

void ButtonNoAds::OnValueChanged(bool newValue) {
    Engine::UITweener* tween = uiTween.Get();
    if (tween == nullptr)
        return;
    const bool visible = newValue != reversed;
    tween->ResetToBeginning();
    if (visible && Korvo::IAPControl::instance().canUse)
        tween->PlayForward();
}

}  // namespace Tallyplunk

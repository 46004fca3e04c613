#include "game/screens/commerce/PanelCompleteBuy.h"

#include "framework/foundation/EntityExtension.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelCompleteBuy);
ENGINE_COMPONENT(PanelProductRestored);

void PanelStoreNotice::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelStoreNotice::OnClick_Close);
    else
        CatchFallThroughTouchEvent(Engine::Delegate<void()>::Bind(this, &PanelStoreNotice::OnBackdropTap),
                                   false);
}

void PanelStoreNotice::OnClick_Close() {
    Close(false);
}

void PanelStoreNotice::OnBackdropTap() {
    CatchFallThroughTouchEvent({}, false);
    Close(false);
}

void PanelStoreNotice::GoBack() {
    if (!btnClose)
        CatchFallThroughTouchEvent({}, false);
    Close(false);
}

void PanelCompleteBuy::Init() {
    if (Engine::Entity* line = widNoAds.Get())
        Korvo::EntityExtension::ToggleActive(*line, true);
}

}  // namespace Tallyplunk

#include "game/screens/menus/PanelResume.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelResume);

void PanelResume::OnStart() {
    if (Engine::UIButton* button = btnClose.Get()) {
        button->onClick.Add(this, &PanelResume::OnClick_Close);
        return;
    }
    CatchFallThroughTouchEvent(Engine::Delegate<void()>::Bind(this, &PanelResume::OnClick_Backdrop), true);
}

void PanelResume::OnClick_Close() {
    Close(false);
}

void PanelResume::OnClick_Backdrop() {
    StopBackdropRouting();
    Close(false);
}

void PanelResume::GoBack() {
    if (!btnClose)
        StopBackdropRouting();
    Close(false);
}

void PanelResume::StopBackdropRouting() {
    CatchFallThroughTouchEvent({}, true);
}

}  // namespace Tallyplunk

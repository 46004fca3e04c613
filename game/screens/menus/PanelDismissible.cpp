/*
 * Picks one of two ways to dismiss at start: the close button if there is one, otherwise a handler
 * on the backdrop.
 */
#include "game/screens/menus/PanelDismissible.h"

namespace Tallyplunk {

void PanelDismissible::OnStart() {
    if (Engine::UIButton* button = btnClose.Get()) {
        button->onClick.Add(this, &PanelDismissible::OnClick_Close);
        return;
    }
    CatchFallThroughTouchEvent(Engine::Delegate<void()>::Bind(this, &PanelDismissible::OnBackdropTap),
                               routeClicks);
}

void PanelDismissible::OnClick_Close() {
    Close(false);
}

void PanelDismissible::OnBackdropTap() {
    StopBackdropRouting();
    Close(false);
}

void PanelDismissible::GoBack() {
    // A handler was put on the backdrop only when there was no button, so only then is there one
    // to remove.
    if (!btnClose)
        StopBackdropRouting();
    Close(false);
}

void PanelDismissible::StopBackdropRouting() {
    CatchFallThroughTouchEvent({}, routeClicks);
}

}  // namespace Tallyplunk

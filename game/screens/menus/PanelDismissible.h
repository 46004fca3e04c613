#pragma once

#include "game/core/PanelBase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The base of the small notices that the player only dismisses: such a panel closes on its
/// close button or, without one, on a tap on its backdrop, and on the back key. A backdrop
/// tap or the back key first removes the backdrop's tap handler, so that a second tap cannot
/// close it twice. It gives no result.
class PanelDismissible : public PanelBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelDismissible::btnClose);
        fields.Method("OnClick_Close", &PanelDismissible::OnClick_Close);
    }

    /// Optional.
    Engine::Ref<Engine::UIButton> btnClose;

    void OnClick_Close();
    void GoBack() override;

protected:
    /// `backdropClicks`: the backdrop answers a whole click rather than the press going down.
    explicit PanelDismissible(bool backdropClicks) : routeClicks(backdropClicks) {}

    void OnStart() override;

private:
    void OnBackdropTap();
    void StopBackdropRouting();

    bool routeClicks;
};

}  // namespace Tallyplunk

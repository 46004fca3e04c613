#pragma once

#include "game/core/PanelBase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The resume prompt "resume" that the board opens when the application comes back: the game
/// waits under it until the player taps. With `btnClose` that button closes it; without one a
/// tap on the backdrop does. The back key closes it too. It gives no result.
class PanelResume : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelResume>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelResume::btnClose);
    }

    /// Optional.
    Engine::Ref<Engine::UIButton> btnClose;

    void OnClick_Close();
    void GoBack() override;

protected:
    void OnStart() override;

private:
    void OnClick_Backdrop();
    void StopBackdropRouting();
};

}  // namespace Tallyplunk

#pragma once

#include "game/core/PanelBase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// Asks whether to give up the running game; its close delegates receive the answer in
/// parameter 0 (true when the player confirmed). The back key closes it with the answer
/// unchanged.
class PanelConfirmRestart : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelConfirmRestart>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelConfirmRestart::btnClose);
        fields.Add("btnYes", &PanelConfirmRestart::btnYes);
        fields.Add("canRestart", &PanelConfirmRestart::canRestart);
    }

    /// Both required.
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnYes;
    bool canRestart = false;

    void OnClick_Close();
    void OnClick_Yes();

protected:
    void OnStart() override;
    void OnBeforeClosing() override;
};

}  // namespace Tallyplunk

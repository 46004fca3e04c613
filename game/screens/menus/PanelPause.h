#pragma once

#include "game/screens/menus/SettingsMenuBase.h"

namespace Tallyplunk {

/// The pause menu "pause", opened by the board's pause button and by the back key during
/// play: the shared settings controls plus resume, restart and a button that opens the
/// option menu above it.
///
/// Result: `canRestart` in parameter 0 of every close delegate, however the menu closed. A
/// restart is carried out by the menu itself (after "confirm_restart" says yes it empties the
/// saved board and leaves for the title), so the board always receives false. The
/// application's paused flag is cleared once the menu has finished closing, after the close
/// delegates have run.
class PanelPause : public SettingsMenuBase {
public:
    static void Describe(Engine::Fields<PanelPause>& fields) {
        SettingsMenuBase::Describe(fields);
        fields.Add("btnOption", &PanelPause::btnOption);
        fields.Add("btnResume", &PanelPause::btnResume);
        fields.Add("btnRestart", &PanelPause::btnRestart);
        fields.Add("canRestart", &PanelPause::canRestart);
        fields.Method("OnClose_PanelConfirmRestart", &PanelPause::OnClose_PanelConfirmRestart);
    }

    Engine::Ref<Engine::UIButton> btnOption;
    Engine::Ref<Engine::UIButton> btnResume;
    Engine::Ref<Engine::UIButton> btnRestart;
    bool canRestart = false;

    /// The close button resumes, reporting "resume".
    void OnClick_Close() override;
    void OnClick_Option();
    void OnClick_Resume();
    /// Asks "confirm_restart" whether to give up the running game.
    void OnClick_Restart();
    /// The confirmation's answer: on yes, the saved board is emptied and the game leaves for
    /// the title; the menu is not closed, the scene change removes it.
    void OnClose_PanelConfirmRestart(bool restart);

protected:
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnAfterClosing() override;
};

}  // namespace Tallyplunk

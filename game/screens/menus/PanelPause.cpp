/*
 * Extends the shared settings menu with resume, option and restart, and ends the pause on two
 * separate paths. Resuming closes the menu, and the paused flag is cleared after closing.
 * Restarting asks for confirmation first, then empties the saved board and changes the scene.
 */
#include "game/screens/menus/PanelPause.h"

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/data/GameData.h"
#include "game/core/startup/G.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelPause);

void PanelPause::OnStart() {
    SettingsMenuBase::OnStart();
    if (Engine::UIButton* button = btnOption.Get())
        button->onClick.Add(this, &PanelPause::OnClick_Option);
    if (Engine::UIButton* button = btnResume.Get())
        button->onClick.Add(this, &PanelPause::OnClick_Resume);
    if (Engine::UIButton* button = btnRestart.Get())
        button->onClick.Add(this, &PanelPause::OnClick_Restart);
}

// The base class attaches OnClick_Close through a pointer to a virtual method, so the shared close
// button lands here without being wired again.
void PanelPause::OnClick_Close() {
    OnClick_Resume();
}

void PanelPause::OnClick_Option() {
    Report("option");
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->PushPanel("option");
}

void PanelPause::OnClick_Resume() {
    Report("resume");
    Close(false);
}

void PanelPause::OnClick_Restart() {
    Report("restart");
    Korvo::UINavigationController* navigation = navigationController();
    if (navigation == nullptr)
        return;
    // The callback is found by name, so the string must match the one registered in Describe.
    if (Korvo::UIPanelController* confirm = navigation->PushPanel("confirm_restart"))
        confirm->onClose.Add(Engine::EventDelegate::Named(*this, "OnClose_PanelConfirmRestart", true));
}

void PanelPause::OnClose_PanelConfirmRestart(bool restart) {
    if (!restart)
        return;
    GameData::instance().ClearGameData();
    // This path never calls Close, so it cannot count on OnAfterClosing to clear the flag.
    G::isPaused = false;
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->ChangeScene("Title", false);
}

void PanelPause::OnBeforeClosing() {
    SetCloseResult(canRestart);
}

void PanelPause::OnAfterClosing() {
    SettingsMenuBase::OnAfterClosing();
    G::isPaused = false;
}

}  // namespace Tallyplunk

// The three scene components: splash, title and the board's scene.
#include "framework/services/AdControl.h"
#include "framework/ui/audio/AudioUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/startup/G.h"
#include "game/core/startup/Game.h"
#include "game/core/startup/SceneGame.h"
#include "game/core/startup/SceneSplash.h"
#include "game/core/startup/SceneTitle.h"

namespace Tallyplunk {

// After the navigation controller, before the panels.
ENGINE_COMPONENT_ORDERED(SceneSplash, -30);
ENGINE_COMPONENT_ORDERED(SceneTitle, -30);
ENGINE_COMPONENT_ORDERED(SceneGame, -30);

void SceneSplash::OnAwake() {
    GameData::instance().UpdateSound();
}

void SceneSplash::ProcApplicationResume() {
    // The base step resumes the sound and asks the cash-reward service, so the open-ads flag holds
    // back both.
    if (!G::isOpenedAds)
        SceneBase::ProcApplicationResume();
}

void SceneTitle::OnAwake() {
    GameData::instance().UpdateSound();
}

void SceneTitle::ProcApplicationResume() {
    if (!G::isOpenedAds)
        SceneBase::ProcApplicationResume();
}

void SceneGame::OnAwake() {
    GameData& data = GameData::instance();
    data.UpdateSound();
    data.ResetInGameData();
    Korvo::AdControl::instance().FetchAll();
}

void SceneGame::GoBack() {
    // The order matters: the permission check comes first, so a popup does not get the key while
    // it is refused. GoBackOnPopup acts as well as answers, and true means the key is used up.
    if (!BackKeyAllowed() || GoBackOnPopup())
        return;
    TellBoard(&PanelGame::OnAppPause);
}

void SceneGame::ProcApplicationPause() {
    Korvo::AudioUtil::Pause();
}

void SceneGame::ProcApplicationResume() {
    // Leaving here skips the sound and the board's step alike. The base step is not called in this
    // scene, so the cash-reward service is not asked on resume.
    if (G::isOpenedAds)
        return;
    Korvo::AudioUtil::Resume();
    TellBoard(&PanelGame::OnAppResume);
}

void SceneGame::TellBoard(void (PanelGame::*step)()) const {
    Korvo::UINavigationController* navigation = navigationController.Get();
    if (!Game::isStarted || navigation == nullptr)
        return;
    // With another panel on top, the cast gives null and the step is dropped, not kept for later.
    if (auto* board = dynamic_cast<PanelGame*>(navigation->topPanel()))
        (board->*step)();
}

}  // namespace Tallyplunk

/*
 * Runs what scenes have in common: start-up, leaving, the back key, and pause or resume. Awake
 * completes the global set-up and registers for the scene change before it hands over to OnAwake.
 * GoBack lets an open panel take the key first, then follows the scene table, and quits as the
 * last resort. Pause notices pass through flags in G, which outlive the scene.
 */
#include "game/core/startup/SceneBase.h"

#include <stdexcept>

#include "framework/foundation/EventBus.h"
#include "framework/ui/audio/AudioUtil.h"
#include "framework/ui/input/BackButtonController.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/startup/G.h"
#include "platform/host/Screen.h"
#include "platform/scene/Entity.h"
#include "platform/tween/TweenManager.h"

namespace Tallyplunk {

void SceneBase::Awake() {
    Korvo::UINavigationController* navigation = navigationController.Get();
    // Tested first, so a scene without a controller fails before the global set-up is started.
    if (navigation == nullptr)
        throw std::runtime_error("No UINavigationController found.");
    G::InitEngineSetting();
    entity().AddComponent<Korvo::BackButtonController>().Init(this);
    navigation->onBeforeChangeScene().AddListener(
        Engine::Delegate<void()>::Bind(this, &SceneBase::BeforeChangeSceneNotice));
    navigation->OnChangeScene();
    // Called last, so the derived scene finds the set-up done and the back button connected.
    OnAwake();
}

void SceneBase::OnBeforeChangeScene() {
    Korvo::EventBus::Clear();
    Engine::TweenManager::KillAll(false);
    // The widgets of the leaving scene are about to go; a bridge not yet made has none.
    if (HalvorenSDK::IsExistInstance())
        HalvorenSDK::instance().ClearWidgets();
}

bool SceneBase::BackKeyAllowed() const {
    const Korvo::UINavigationController* navigation = navigationController.Get();
    return navigation != nullptr && !navigation->isOpenedBlocker() && !navigation->isChangingScene();
}

bool SceneBase::GoBackOnPopup() const {
    Korvo::UINavigationController* navigation = navigationController.Get();
    // Has no null test of its own: GoBack calls it only after BackKeyAllowed, which is false
    // without a controller.
    if (!navigation->hasOpenedPanel())
        return false;
    Korvo::UIPanelController* top = navigation->topPanel();
    if (top != nullptr && top->takesInput() && top->CanGoBack())
        top->GoBack();
    // True even when the top panel did not go back, so an open panel swallows the key and the
    // scene beneath stays.
    return true;
}

void SceneBase::GoBack() {
    if (!BackKeyAllowed() || GoBackOnPopup())
        return;
    const Korvo::SceneInfo* row = Korvo::UINavigationController::scene();
    if (row == nullptr)
        return;
    if (row->canGoBack)
        navigationController->ChangeScene(row->backScene, false);
    else
        Engine::Screen::Quit();
}

void SceneBase::OnApplicationPause(bool paused) {
    if (paused)
        G::isPaused = true;
    // A first notice of false with no pause before it only clears isFirstLoaded and resumes
    // nothing. After a pause, isPaused is true, so the following false is handled as a resume.
    if (G::isPaused || paused || !G::isFirstLoaded) {
        // Cleared before the handler runs, so resume code already sees the game as not paused.
        if (!paused)
            G::isPaused = false;
        OnProc_ApplicationPause(paused);
        return;
    }
    G::isFirstLoaded = false;
}

void SceneBase::OnProc_ApplicationPause(bool paused) {
    if (paused)
        ProcApplicationPause();
    else
        ProcApplicationResume();
}

void SceneBase::ProcApplicationPause() {
    Korvo::AudioUtil::Pause();
}

void SceneBase::ProcApplicationResume() {
    Korvo::AudioUtil::Resume();
    // The service may have opened, or come back, while the application was away.
    HalvorenSDK::instance().CheckSdk();
}

}  // namespace Tallyplunk

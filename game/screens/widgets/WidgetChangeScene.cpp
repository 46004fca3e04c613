/*
 * Connects a button to a scene change: waking subscribes the click handler, which hands the
 * configured id to the navigation controller.
 */
#include "game/screens/widgets/WidgetChangeScene.h"

#include "framework/ui/navigation/UINavigationController.h"

namespace Tallyplunk {

ENGINE_COMPONENT(WidgetChangeScene);

void WidgetChangeScene::Awake() {
    if (Engine::UIButton* button = btnChange.Get())
        button->onClick.Add(this, &WidgetChangeScene::OnClick_Change);
}

bool WidgetChangeScene::isEnabled() const {
    const Engine::UIButton* button = btnChange.Get();
    // A missing button reads as disabled.
    return button != nullptr && button->isEnabled();
}

void WidgetChangeScene::SetIsEnabled(bool value) {
    if (Engine::UIButton* button = btnChange.Get())
        button->SetIsEnabled(value);
}

void WidgetChangeScene::OnClick_Change() {
    // Without a navigation controller the click is dropped silently.
    if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance())
        navigation->ChangeScene(sceneType, false);
}

}  // namespace Tallyplunk

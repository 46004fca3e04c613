/*
 * Keeps the target twice, as the interface to call and as an engine reference that tells whether
 * it still exists.
 */
#include "framework/ui/input/BackButtonController.h"

#include "platform/input/Input.h"

namespace Korvo {

ENGINE_COMPONENT(BackButtonController);

void BackButtonController::Init(IBackButtonTarget* target) {
    backButtonTarget = target;
    targetObject = Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(target));
}

void BackButtonController::Update() {
    if (backButtonTarget == nullptr || !Engine::Input::GetKeyDown(Engine::Key::Back))
        return;
    // A target that is no engine object leaves the reference unassigned and passes this test.
    if (targetObject.WasAssigned() && !targetObject)
        return;
    if (backButtonTarget->CanGoBack())
        backButtonTarget->GoBack();
}

}  // namespace Korvo

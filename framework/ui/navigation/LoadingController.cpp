/*
 * Moves the mask to a state and reports the arrival through one callback. Init either starts the
 * tween, leaving OnMaskFinished to settle the state, or settles it at once and calls back
 * directly. Without a tweener, Opening and Closing take the direct path too, so the caller still
 * gets its callback.
 */
#include "framework/ui/navigation/LoadingController.h"

namespace Korvo {

ENGINE_COMPONENT(LoadingController);

void LoadingController::Awake() {
    if (!animMask.WasAssigned())
        animMask = GetComponent<Engine::UITweener>();
    if (Engine::UITweener* mask = animMask.Get()) {
        // Keeps the mask from playing before Init asks for it.
        mask->SetEnabled(false);
        mask->onFinished.Add(Engine::EventDelegate::Bind(this, &LoadingController::OnMaskFinished));
    }
}

void LoadingController::Init(LoadingState newState, Callback next) {
    state = newState;
    callback = std::move(next);
    Engine::UITweener* mask = animMask.Get();
    switch (newState) {
        case LoadingState::Opening:
            if (mask != nullptr) {
                mask->PlayForward();
                mask->ResetToBeginning();
                return;
            }
            state = LoadingState::Opened;
            break;
        case LoadingState::Closing:
            if (mask != nullptr) {
                mask->SetTweenFactor(1.0f);
                mask->PlayReverse();
                mask->ResetToBeginning();
                return;
            }
            state = LoadingState::Closed;
            break;
        case LoadingState::Opened:
        case LoadingState::Closed:
            if (mask != nullptr) {
                mask->SetEnabled(false);
                mask->SetTweenFactor(newState == LoadingState::Opened ? 1.0f : 0.0f);
                // Factor 1 is the covered screen (Opened), 0 the uncovered one (Closed).
                mask->Sample(newState == LoadingState::Opened ? 1.0f : 0.0f, true);
            }
            break;
    }
    CallBack();
}

void LoadingController::OnMaskFinished() {
    if (state == LoadingState::Opening)
        state = LoadingState::Opened;
    else if (state == LoadingState::Closing)
        state = LoadingState::Closed;
    CallBack();
}

void LoadingController::CallBack() {
    // The member is emptied before the call, so a callback that calls Init again can store a new
    // one without losing it.
    Callback call = std::move(callback);
    callback = {};
    if (call)
        call();
}

}  // namespace Korvo

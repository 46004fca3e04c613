/*
 * Takes over the UI camera's fall-through slot and turns the messages arriving there into signals,
 * with flags carrying press, drag and pinch state from one message to the next. A pinch has no
 * message of its own: it begins inside a drag movement and ends inside a release.
 */
#include "framework/ui/fallthrough/FallThroughCatcher.h"

#include <glm/geometric.hpp>

#include "platform/widgets/events/UICamera.h"

namespace Korvo {

ENGINE_COMPONENT(FallThroughCatcher);

void FallThroughCatcher::Awake() {
    Engine::UICamera::SetFallThrough(&entity());
}

void FallThroughCatcher::OnDestroy() {
    // Another object may have taken the slot since, and its registration must stay.
    if (Engine::UICamera::fallThrough() == &entity())
        Engine::UICamera::SetFallThrough(nullptr);
}

void FallThroughCatcher::OnPress(bool pressed) {
    pressing = pressed;
    onPress.Raise(pressed);
    if (pressed) {
        onPressStart.Raise();
        return;
    }
    onPressEnd.Raise();
    if (runningPinch && Engine::UICamera::ActiveTouchCount() <= 1) {
        runningPinch = false;
        onPinchEnd.Raise();
    }
}

void FallThroughCatcher::OnDrag(glm::vec2 delta) {
    if (!runningDrag) {
        runningDrag = true;
        return;
    }
    if (Engine::UICamera::ActiveTouchCount() < 2)
        onDrag.Raise(delta);
    else
        OnPinch();
}

void FallThroughCatcher::OnPinch() {
    const float distance =
        glm::distance(Engine::UICamera::TouchPosition(0), Engine::UICamera::TouchPosition(1));
    if (!runningPinch) {
        runningPinch = true;
        // Fixed for the whole pinch, so the reported factor is cumulative: 100 apart at the start
        // and 150 now gives 1.5.
        initialDistance = distance;
        onPinchStart.Raise();
    }
    // Two fingers that start on one point have no scale to compare with: report no change.
    onPinch.Raise(initialDistance > 0.0f ? distance / initialDistance : 1.0f);
}

void FallThroughCatcher::OnDragEnd() {
    runningDrag = false;
    onDragEnd.Raise();
}

}  // namespace Korvo

/*
 * Runs the base class's completion step, then raises `onComplete`.
 */
#include "framework/ui/sprites/UISpriteAnimation2.h"

namespace Korvo {

ENGINE_COMPONENT(UISpriteAnimation2);

void UISpriteAnimation2::OnComplete() {
    Engine::UISpriteAnimation::OnComplete();
    onComplete.Raise();
}

}  // namespace Korvo

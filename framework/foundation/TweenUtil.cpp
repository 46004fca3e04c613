/*
 * Wraps the tween manager for real-time delayed calls and a time-scale tween, and maps ease values
 * to plain indexes by a shift of one.
 */
#include "framework/foundation/TweenUtil.h"

#include <utility>

#include "platform/scene/Time.h"
#include "platform/tween/TweenManager.h"

namespace Korvo {

Engine::Tween TweenUtil::DelayCall(float delay, Engine::TweenCallback callback) {
    return Engine::TweenManager::DelayedCall(delay, std::move(callback), true);
}

Engine::Tween TweenUtil::DelayedCall(float delay, Engine::TweenCallback callback) {
    return DelayCall(delay, std::move(callback));
}

Engine::Tween TweenUtil::AnimateTimeScale(float timeScale, float duration) {
    Engine::Tween tween = Engine::TweenManager::To<float>(
        [] { return Engine::Time::timeScale(); }, [](float value) { Engine::Time::SetTimeScale(value); },
        timeScale, duration);
    tween.SetUpdate(true);
    return tween;
}

int TweenUtil::ConvertEaseType(Engine::Ease ease) {
    int value = static_cast<int>(ease);
    return value >= static_cast<int>(Engine::Ease::InSine) &&
                   value <= static_cast<int>(Engine::Ease::InOutBounce)
               ? value - 1
               : 0;
}

// The inverse of the overload above within 1 to 30: index 1 becomes value 2, which converts back
// to 1. The range check comes before the cast, so index 31 gives linear rather than the value
// after in-out-bounce.
Engine::Ease TweenUtil::ConvertEaseType(int easeIndex) {
    if (easeIndex < 1 || easeIndex > 30)
        return Engine::Ease::Linear;
    return static_cast<Engine::Ease>(easeIndex + 1);
}

}  // namespace Korvo

#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Korvo {

/// Thin helpers over the tween library: delayed calls that ignore the time scale, a tween of
/// the time scale itself, and the conversion between ease values and plain ease indexes.
class TweenUtil {
public:
    /// Calls `callback` once after `delay` seconds of real time, whatever the time scale; never
    /// inside this call. The returned tween can be killed before then.
    static Engine::Tween DelayCall(float delay, Engine::TweenCallback callback);
    /// The same as `DelayCall`.
    static Engine::Tween DelayedCall(float delay, Engine::TweenCallback callback);

    /// Tweens the engine's time scale from its value when the tween starts to `timeScale` over
    /// `duration` seconds. The tween runs on real time: on game time it would slow itself
    /// down as the scale falls and never reach a scale of 0.
    static Engine::Tween AnimateTimeScale(float timeScale, float duration);

    /// The plain index of an ease: in-sine (1) to in-out-bounce (30); linear, unset, the flash
    /// family and the internal values give 0.
    static int ConvertEaseType(Engine::Ease ease);
    /// The ease of a plain index: 1 to 30 as above; 0, negatives and larger values give linear.
    static Engine::Ease ConvertEaseType(int easeIndex);
};

}  // namespace Korvo

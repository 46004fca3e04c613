#pragma once

#include "platform/async/TaskHandle.h"
#include "platform/scene/Component.h"
#include "platform/widgets/tween/UITweener.h"

namespace Korvo {

/// Replays one tweener forever after random pauses (an idle wiggle): the tweener plays once
/// per pause; a ping-pong tweener goes forward, comes back at once and then waits. The
/// tweener's own start delay applies again after each pause.
class UITweenRandomPlay : public Engine::Component {
public:
    static void Describe(Engine::Fields<UITweenRandomPlay>& fields) {
        fields.Add("tween", &UITweenRandomPlay::tween);
        fields.Add("delayRangeMin", &UITweenRandomPlay::delayRangeMin);
        fields.Add("delayRangeMax", &UITweenRandomPlay::delayRangeMax);
        fields.Method("KillDelayCall", &UITweenRandomPlay::KillDelayCall);
        fields.Method("OnTweenEnd", &UITweenRandomPlay::OnTweenEnd);
    }

    Engine::Ref<Engine::UITweener> tween;
    /// The pause is drawn from [min, max) seconds of game time.
    float delayRangeMin = 2.0f;
    float delayRangeMax = 5.0f;
    /// The tweener's style and start delay as found at wake.
    Engine::UITweener::Style style = Engine::UITweener::Style::Once;
    float delay = 0.0f;
    /// 1 forward, -1 backward (ping-pong only).
    int direction = 1;

    /// Stops and forgets the pending pause.
    void KillDelayCall();
    /// The tweener's end handler.
    void OnTweenEnd();

    void Awake() override;
    void OnDestroy() override { KillDelayCall(); }
    bool WantsUpdates() const override { return false; }

private:
    void PlayAgain();
    void PauseThenPlay();

    Engine::TaskHandle delayCall;
};

}  // namespace Korvo

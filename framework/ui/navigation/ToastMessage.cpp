/*
 * Shows a toast and reports its end. The animated kind times the end by the clip's length instead
 * of waiting for a signal from the listener, and keeps the task handle so that Stop and OnDestroy
 * can cancel it.
 */
#include "framework/ui/navigation/ToastMessage.h"

#include "framework/foundation/TaskUtil.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/text/UILabel.h"

namespace Korvo {

ENGINE_COMPONENT(ToastMessage);
ENGINE_COMPONENT(ToastMessageAnim);

void ToastMessage::SetMessage(std::string message) {
    if (Engine::UILabel* label = lblMessage.Get())
        label->SetText(std::move(message));
}

void ToastMessage::Show(Callback ended) {
    onEnded = std::move(ended);
    isEnded = false;
}

void ToastMessage::Stop() {
    onEnded = {};
}

void ToastMessageAnim::Show(Callback ended) {
    isEnded = false;
    onEnded = std::move(ended);
    transform().SetLocalPosition(pos);
    // Without a listener the length stays 0 and End is still scheduled, with no delay.
    float length = 0.0f;
    if (AnimationEndListener* listener = anim.Get()) {
        listener->Play(AnimationEndListener::Callback{});
        length = listener->duration();
    }
    delayCall = TaskUtil::DelayCall(length, Engine::Delegate<void()>::Bind(this, &ToastMessageAnim::End));
}

void ToastMessageAnim::End() {
    isEnded = true;
    // Moved out first because the callback may call Stop, which clears onEnded.
    Callback call = std::move(onEnded);
    onEnded = {};
    if (call)
        call();
}

void ToastMessageAnim::Stop() {
    onEnded = {};
    if (AnimationEndListener* listener = anim.Get())
        listener->Stop();
    delayCall.Stop();
    delayCall = {};
}

void ToastMessageAnim::OnDestroy() {
    delayCall.Stop();
}

}  // namespace Korvo

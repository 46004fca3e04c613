#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "framework/ui/animation/AnimationEndListener.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/widgets/text/UILabel.h"

namespace Korvo {

/// A short message in the toast layer of a scene. The navigation controller stacks toasts:
/// each new one pushes the older ones down by its `height`, and a toast that ends is destroyed.
/// The base shows a text and never ends by itself.
class ToastMessage : public Engine::Component {
public:
    using Callback = Engine::Delegate<void()>;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("lblMessage", &ToastMessage::lblMessage);
        fields.Add("height", &ToastMessage::height);
    }

    Engine::Ref<Engine::UILabel> lblMessage;
    /// How far older toasts move down when this one is shown.
    float height = 100.0f;
    bool isEnded = false;

    /// Writes the text into `lblMessage`.
    virtual void SetMessage(std::string message);
    /// Keeps the end callback and clears `isEnded`.
    virtual void Show(Callback ended);
    /// Drops the end callback: the toast will not end.
    virtual void Stop();

    bool WantsUpdates() const override { return false; }

protected:
    Callback onEnded;
};

/// A toast that plays the default clip of its animation listener and ends after the clip's
/// length (game time).
class ToastMessageAnim : public ToastMessage {
public:
    static void Describe(Engine::Fields<ToastMessageAnim>& fields) {
        ToastMessage::Describe(fields);
        fields.Add("anim", &ToastMessageAnim::anim);
        fields.Add("pos", &ToastMessageAnim::pos);
    }

    Engine::Ref<AnimationEndListener> anim;
    /// Where the toast stands when it is shown (local position).
    glm::vec3 pos{0.0f};

    /// Places the toast at `pos`, plays the clip and ends after its length.
    void Show(Callback ended) override;
    /// Drops the callback, stops the animation and the pending end.
    void Stop() override;

    void OnDestroy() override;

private:
    void End();

    Engine::TaskHandle delayCall;
};

}  // namespace Korvo

#pragma once

#include "platform/input/Signal.h"
#include "platform/widgets/visual/UISpriteAnimation.h"

namespace Korvo {

/// The kit's sprite-name animation with a completion event: `onComplete` is raised at
/// the end of every pass, after the kit's own `onFinished` list.
class UISpriteAnimation2 : public Engine::UISpriteAnimation {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        Engine::UISpriteAnimation::Describe(fields);
        fields.Method("ClearEventHandles", &UISpriteAnimation2::ClearEventHandles);
    }

    Engine::Signal<void()> onComplete;

    /// Drops every listener of `onComplete`.
    void ClearEventHandles() { onComplete.RemoveAll(); }

protected:
    void OnComplete() override;
};

}  // namespace Korvo

#pragma once

#include "framework/ui/input/IBackButtonTarget.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// Polls the back key once per frame and hands a press to one target. Each scene's scene
/// component adds it to its own entity when it wakes and passes itself as the target.
class BackButtonController : public Engine::Component {
public:
    /// Sets the target that presses go to; a later call replaces it. When the target is an
    /// engine object, a destroyed target is never called; any other target must outlive
    /// this component.
    void Init(IBackButtonTarget* target);

    /// In a frame in which the back key went down: calls the target's `GoBack` when its
    /// `CanGoBack` answers true. Without a target the key is ignored.
    void Update() override;

private:
    IBackButtonTarget* backButtonTarget = nullptr;
    // Set when the target is an engine object, so that its destruction is noticed.
    Engine::Ref<Engine::Object> targetObject;
};

}  // namespace Korvo

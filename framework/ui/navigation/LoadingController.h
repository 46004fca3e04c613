#pragma once

#include "framework/ui/navigation/LoadingControllerBase.h"
#include "platform/widgets/tween/UITweener.h"

namespace Korvo {

/// The framework's loading panel: a covering mask played by one tweener (forward covers the
/// screen, reverse uncovers it).
///
/// `Init(Opening)` plays the mask forward from its start and `Init(Closing)` back from its end;
/// the state becomes Opened or Closed when the tweener finishes, and only then is the callback
/// called. `Init(Opened)` and `Init(Closed)` jump to the end at once and call the callback at
/// once. A second `Init` before the end replaces the kept callback.
class LoadingController : public LoadingControllerBase {
public:
    static void Describe(Engine::Fields<LoadingController>& fields) {
        LoadingControllerBase::Describe(fields);
        fields.Add("animMask", &LoadingController::animMask);
    }

    /// The mask's tweener; the tweener on the loading panel's own object when not set.
    Engine::Ref<Engine::UITweener> animMask;

    void Init(LoadingState newState, Callback callback) override;

    void Awake() override;

private:
    void OnMaskFinished();
    void CallBack();

    Callback callback;
};

}  // namespace Korvo

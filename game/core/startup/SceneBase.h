#pragma once

#include "framework/ui/input/IBackButtonTarget.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/scene/Component.h"

namespace Tallyplunk {

/// The entry point of a scene, placed beside the scene's navigation controller: when it wakes
/// it runs the one-time global set-up, installs the back-key poller with itself as the target,
/// hooks the controller's before-scene-change notice, lets the controller cover the arriving
/// scene with its loading panel and then runs the scene's own wake step. It also turns the
/// application's pause and resume notices into the scene's pause and resume steps.
///
/// Wakes after the navigation controller and before the scene's panels. A scene without its
/// navigation controller stops its wake with "No UINavigationController found.".
class SceneBase : public Engine::Component, public Korvo::IBackButtonTarget {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("navigationController", &SceneBase::navigationController);
        fields.Method("OnProc_ApplicationPause", &SceneBase::OnProc_ApplicationPause);
    }

    Engine::Ref<Korvo::UINavigationController> navigationController;

    bool CanGoBack() override { return true; }
    /// The top popup's own back handling; with no popup the row's back scene, or quitting
    /// where the row does not allow going back; nothing in a scene without a row. Nothing at
    /// all while the input blocker is on or the scene is being left.
    void GoBack() override;

    /// The pause or the resume step, without touching any flag.
    void OnProc_ApplicationPause(bool paused);

    void Awake() final;
    void Start() final { OnStart(); }
    void OnDestroy() override {}
    void OnApplicationPause(bool paused) final;
    bool WantsUpdates() const override { return false; }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// Clean-up right before a scene load: the event bus, running tweens, cash-reward widgets.
    virtual void OnBeforeChangeScene();
    virtual void ProcApplicationPause();
    /// Resumes the sound and asks the cash-reward service again.
    virtual void ProcApplicationResume();

    /// Whether the back key may act now: no blocker, no scene change under way.
    bool BackKeyAllowed() const;
    /// Hands the back key to the top popup; false when no popup is open.
    bool GoBackOnPopup() const;

private:
    void BeforeChangeSceneNotice() { OnBeforeChangeScene(); }
};

}  // namespace Tallyplunk

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ui/input/IBackButtonTarget.h"
#include "framework/ui/tables/PanelBackdropTemplates.h"
#include "framework/ui/widgets/RenderQueueModifier.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/events/EventDelegate.h"

namespace Engine {
class UIButton;
class UIRect;
class UITweener;
class UIWidget;
}  // namespace Engine

namespace Korvo {

class UINavigationController;

/// The settings a panel template gives its panel: how it treats the panels below it and how
/// it opens.
struct UIPanelControllerConfig {
    /// While this panel is the top panel, the panels below it are switched off.
    bool hidePreviousPanels = false;
    /// This panel is never switched off by a panel above it.
    bool alwaysShow = false;
    /// The backdrop used when the opener gives none.
    PanelBackdropType backdropType = PanelBackdropType::None;
    /// The panel does not open by itself; someone calls `Open`.
    bool manuallyStart = false;
    /// The panel's content is switched off and made transparent until it opens.
    bool deactivateOnStart = false;

    static void Describe(Engine::Fields<UIPanelControllerConfig>& fields) {
        fields.Add("hidePreviousPanels", &UIPanelControllerConfig::hidePreviousPanels);
        fields.Add("alwaysShow", &UIPanelControllerConfig::alwaysShow);
        fields.Add("backdropType", &UIPanelControllerConfig::backdropType);
        fields.Add("manuallyStart", &UIPanelControllerConfig::manuallyStart);
        fields.Add("deactivateOnStart", &UIPanelControllerConfig::deactivateOnStart);
    }
};

/// The base of every panel, the root panel of a scene and each popup opened by id: it carries
/// a panel from creation to destruction. It prepares the content hidden, opens it one frame
/// after creation by playing the content's tweeners forward, shows and hides it while other
/// panels come and go above it, closes it by playing the tweeners back, leaves the navigation
/// stack and hands its result to the opener through the close delegates.
///
/// Life: created (`Prepare`, `OnAwake`) → pushed (`OnPanelPushed`: depth, z, backdrop, the input
/// blocker on) → opening one frame after its start → open (blocker off, `OnStart`, `onStart`)
/// → covered and uncovered (hide and show passes) → closing (`Close`) → closed (it removes
/// itself from the stack, its object goes at the end of the frame, `onClose` then `onClosed`).
/// `Open` and `Close` each act once. A root panel found in the scene is pushed before it wakes;
/// a panel pushed by id wakes first.
///
/// A panel that closes takes no more input, and neither does any panel once its scene is being
/// left: its touch receivers (buttons, toggles, sliders) are switched off, while its widgets
/// still catch the touches so that nothing beneath them is tapped.
///
/// Result contract: an opener adds to `onClose` a delegate naming one of its own methods with
/// one parameter; the panel writes its result into parameter 0 of every close delegate before
/// it closes (`SetCloseResult`).
class UIPanelController : public Engine::Component, public IBackButtonTarget {
public:
    /// The backdrop's widget depth, under everything of the panel, and its local z.
    static constexpr int BACKDROP_DEPTH_2D = -1;
    static constexpr int BACKDROP_DEPTH_3D = 100;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("panel", &UIPanelController::panel);
        fields.Add("config", &UIPanelController::config);
        fields.Add("renderQueueModifiers", &UIPanelController::renderQueueModifiers);
        fields.Add("autoHideTargets", &UIPanelController::autoHideTargets);
        fields.Add("onStart", &UIPanelController::onStart);
        fields.Add("onClose", &UIPanelController::onClose);
        fields.Add("onClosed", &UIPanelController::onClosed);
        fields.Method("Open", &UIPanelController::Open);
        fields.Method("Close", &UIPanelController::Close);
        fields.Method("Show", &UIPanelController::Show);
        fields.Method("Hide", &UIPanelController::Hide);
    }

    // ---- Set in the template.
    /// The widget kit's panel of this panel; the one on the same object when empty.
    Engine::Ref<Engine::UIPanel> panel;
    UIPanelControllerConfig config;
    /// Renderers that follow the backdrop's render queue; may be empty.
    std::vector<Engine::Ref<RenderQueueModifier>> renderQueueModifiers;
    /// Objects switched off while another panel covers this one.
    std::vector<Engine::Ref<Engine::Entity>> autoHideTargets;

    /// Run when the panel has opened, when it has closed (carrying the result) and right after.
    Engine::EventDelegateList onStart;
    Engine::EventDelegateList onClose;
    Engine::EventDelegateList onClosed;

    // ---- Called by the navigation controller.
    /// Keeps the id, the controller and the depth, sets the kit panel's depth and local z,
    /// puts the backdrop behind the panel (the given one, else the config's) and switches the
    /// input blocker on until the panel has opened.
    void OnPanelPushed(std::string panelType, UINavigationController* navigationController, int panelDepth,
                       int panelZ, std::optional<PanelBackdropType> backdropType = std::nullopt);
    /// The show or hide pass: a config that is this panel's own (the same record) shows it;
    /// any other runs the hide steps and hides it when that config hides previous panels.
    void ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig);

    /// Opens the panel one frame later; needed only for `manuallyStart` panels. Acts once.
    void Open();
    /// Closes the panel, playing its tweeners back unless `closeImmediate`. Acts once.
    void Close(bool closeImmediate);
    /// Switch the panel on and off (a panel that is always shown is never switched off).
    void Show();
    void Hide();

    /// Creates the backdrop from the backdrop table; None or a kind without a template gives none.
    void SetBackdrop(PanelBackdropType type);
    /// Makes an existing object the backdrop: its sprite gets depth -1 and local z 100.
    /// `checkRenderQueueModifiers` changes nothing.
    void SetBackdrop(Engine::Entity& backdrop, bool checkRenderQueueModifiers);
    /// Routes touches on the backdrop's button to `callback`: with `onClick` it replaces the
    /// button's click delegates, otherwise it is called when a press goes down (an empty
    /// callback removes that press handler). Without a backdrop button nothing happens.
    void CatchFallThroughTouchEvent(Engine::Delegate<void()> callback, bool onClick);
    /// Runs `action` after `frame` end-of-frame waits (at its first step with 0).
    Engine::TaskHandle StartAfterDelay(Engine::Delegate<void()> action, int frame);

    /// Writes a result into parameter 0 of every close delegate that has one.
    template <class V>
    void SetCloseResult(V value) {
        for (Engine::EventDelegate& delegate : onClose)
            if (!delegate.parameters.empty())
                delegate.parameters[0].Set(value);
    }

    const std::string& GetPanelType() const { return panelType; }
    const UIPanelControllerConfig& GetConfig() const { return config; }
    int panelDepth() const { return depth; }
    /// Closing or destroyed: late asynchronous callbacks test it and do nothing.
    bool willDispose() const { return isClosing || isDestroyed; }
    /// Whether the panel takes touches and the back key: not while it closes, nor while its
    /// scene is being left. The scene component's back key asks it before `CanGoBack`.
    bool takesInput() const { return inputEnabled && !willDispose(); }
    /// Switches the panel's touch receivers off for good (closing, leaving the scene).
    void StopInput();
    UINavigationController* navigationController() const;
    Engine::UIWidget* backdropWidget() const { return backdrop.Get(); }
    Engine::UIButton* backdropTouch() const { return backdropButton.Get(); }

    // ---- Steps the game's panels override.
    bool CanGoBack() override { return true; }
    void GoBack() override { Close(false); }
    virtual void Prepare();
    virtual void OnAwake() {}
    virtual void OnBeforeOpenning() {}
    virtual void OnStart() {}
    virtual void OnBeforeClosing() {}
    virtual void OnClose() {}
    /// Clears `onStart`, `onClose` and `onClosed`; an override calls the base.
    virtual void OnAfterClosing();
    virtual void OnBecameTopPanel() {}
    /// Switches the objects that the auto-hide switched off on again.
    virtual void BeforeShow(bool visible);
    virtual void OnShow(bool /*stateChanged*/) {}
    virtual void AfterShow(bool /*visible*/) {}
    /// Auto-hide: switches the active auto-hide targets off, once per covering.
    virtual void BeforeHide(bool visible);
    virtual void OnHide(bool /*stateChanged*/) {}
    virtual void AfterHide(bool /*visible*/) {}
    virtual std::string GetPanelDescription() { return ""; }

    void Awake() final;
    void Start() override;
    /// The destruction step: marks the panel destroyed, stops the pending opening and drops its
    /// references; an override calls the base.
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    /// What `Prepare` collected, for the lifecycle's checks.
    const std::vector<Engine::Ref<Engine::UITweener>>& tweeners() const { return uiTweeners; }

private:
    void OpeningStep();
    void OpeningDone();
    void ClosingDone();
    /// Drops the opening state and the backdrop: once closed and when destroyed.
    void ForgetContent();
    void SwitchBlocker(bool on);
    Engine::UIPanel* kitPanel() const;

    std::string panelType;
    Engine::Ref<UINavigationController> navigation;
    int depth = 0;

    std::vector<Engine::Ref<Engine::Entity>> visiableChildren;
    std::vector<Engine::Ref<Engine::UITweener>> uiTweeners;
    std::vector<Engine::Ref<Engine::UIRect>> uiRects;
    std::vector<float> uiRectOriginAlphas;
    bool isOpenning = false;
    bool isOpened = false;
    Engine::TaskHandle openingTask;

    bool isClosing = false;
    bool isDestroyed = false;
    bool inputEnabled = true;

    Engine::Ref<Engine::UIWidget> backdrop;
    Engine::Ref<Engine::UIButton> backdropButton;
    std::vector<Engine::Ref<Engine::Entity>> disabledTargets;
};

}  // namespace Korvo

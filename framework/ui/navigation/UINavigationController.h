#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/CircularBuffer.h"
#include "framework/foundation/Relay.h"
#include "framework/ui/navigation/LoadingControllerBase.h"
#include "framework/ui/tables/PanelBackdropTemplates.h"
#include "framework/ui/tables/SceneInfos.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/widgets/core/UIPanel.h"

namespace Engine {
class Template;
class UIRoot;
}  // namespace Engine

namespace Korvo {

class UIPanelController;
class ToastMessage;

/// The one component that every scene carries on its UI root: it owns the scene's stack of
/// panels, gives each its depth and distance, opens panels from the panel table by id and
/// removes them, changes scenes through the scene table, and records every panel and scene
/// change in three bounded histories that travel with problem reports. It also owns the
/// scene's loading panel, its input blocker and the toast layer.
///
/// The controller wakes before the scene's panels and scene component: it finds the root
/// panel below its object (or pushes `rootPanelType` when `isDynamicRoot`) and builds the
/// toast layer. The scene rows, a pending auto-push and the histories belong to the process
/// and carry over from scene to scene (a world reset forgets them).
///
/// Once a scene change is under way no panel of the scene takes input, and the back key does
/// nothing, so that a second tap cannot pay for the same thing twice.
class UINavigationController : public Engine::Component {
public:
    static constexpr int STATIC_PANEL_DEPTH_2D = 50;
    static constexpr int DYNAMIC_PANEL_DEPTH_2D = 150;
    static constexpr int STEP_PANEL_DEPTH_2D = 5;
    static constexpr int STEP_PANEL_DEPTH_3D = -600;

    static void Describe(Engine::Fields<UINavigationController>& fields) {
        fields.Add("isDynamicRoot", &UINavigationController::isDynamicRoot);
        fields.Add("rootPanelType", &UINavigationController::rootPanelType);
        fields.Add("loadingPanel", &UINavigationController::loadingPanel);
        fields.Add("blockerPanel", &UINavigationController::blockerPanel);
        fields.Method("GoBack", &UINavigationController::GoBack);
    }

    // ---- Scene data.
    bool isDynamicRoot = false;
    std::string rootPanelType;
    Engine::Ref<LoadingControllerBase> loadingPanel;
    Engine::Ref<Engine::UIPanel> blockerPanel;

    /// The controller of the current scene, or null.
    static UINavigationController* instance();

    // ---- The panel stack.
    /// Opens the panel of that id above all others; it opens one frame later, so the caller
    /// adds its delegates and initialises it right after this returns. An id the panel table
    /// lacks (or a template without a panel controller) changes nothing and gives null.
    UIPanelController* PushPanel(std::string_view type,
                                 std::optional<PanelBackdropType> backdropType = std::nullopt);
    /// Removes the top panel at once (without its closing steps); null on an empty stack.
    /// Throws "No root panel found." when the root panel is gone.
    UIPanelController* PopPanel();
    /// Removes one panel wherever it stands; a covered panel leaves the others as they are.
    /// Null, and nothing changed, when it is not on the stack.
    UIPanelController* PopPanel(UIPanelController* panel);
    /// Removes panels from the top until the top has that id; the removed panels, top first.
    std::vector<UIPanelController*> PopToPanel(std::string_view type);
    /// Removes every panel above the bottom one; the removed panels, top first.
    std::vector<UIPanelController*> PopToRootPanel();
    /// The panel of that id nearest the top, or with `reverse` nearest the bottom; null when none.
    UIPanelController* GetPanel(std::string_view type, bool reverse = false) const;
    UIPanelController* topPanel() const;
    const std::string& topPanelType() const { return topType; }
    UIPanelController* rootPanel() const;
    /// Any panel on the stack with an id other than "STATIC".
    bool hasOpenedPanel() const;
    /// False whenever the scene has a loading panel, else whether the panel is the top.
    bool IsTopPanel(const UIPanelController* panel) const;
    /// The stack, bottom first.
    std::vector<UIPanelController*> panels() const;
    Engine::UIRoot* uiRoot() const;

    // ---- Scenes.
    /// The current and previous scene rows; null until the first `ChangeScene`.
    static const SceneInfo* scene();
    static const SceneInfo* prevScene();
    void ChangeScene(std::string_view type, bool async = false);
    /// Changes the scene and pushes `panelType` when the next scene's root panel has opened.
    void ChangeScene(std::string_view type, std::string_view panelType, bool async = false);
    /// Keeps a text literal from choosing the `bool` overload.
    void ChangeScene(std::string_view type, const char* panelType, bool async = false) {
        ChangeScene(type, std::string_view(panelType), async);
    }
    /// To the title row's scene; nothing without a title row.
    void ChangeSceneToTitle(bool async = false);
    /// To the current row's scene; nothing without a current row.
    void ReloadScene(bool async = false);
    /// Raised once right before a scene load; its listeners are dropped afterwards.
    IRelayLink<>& onBeforeChangeScene() { return beforeChangeScene.link(); }
    /// Whether this scene is being left.
    bool isChangingScene() const { return changingScene; }
    /// The back key without the panels' own handling: nothing while the blocker is on or the
    /// scene is being left; with no opened panel the row's back scene or quitting; otherwise
    /// the top panel is removed at once when it takes input and `CanGoBack` answers true.
    void GoBack();

    // ---- Histories.
    static CircularBuffer<std::string>& GetNavigationHistory();
    static CircularBuffer<std::string>& GetPanelHistory();
    static CircularBuffer<std::string>& GetSceneHistory();
    static int GetNavigationHistoryCount() { return GetNavigationHistory().Count(); }
    static int GetPanelHistoryCount() { return GetPanelHistory().Count(); }
    static int GetSceneHistoryCount() { return GetSceneHistory().Count(); }
    static std::string GetNavigationHistoryLog() { return GetNavigationHistory().ToString(); }
    static std::string GetPanelHistoryLog() { return GetPanelHistory().ToString(); }
    static std::string GetSceneHistoryLog() { return GetSceneHistory().ToString(); }

    // ---- Loading panel, input blocker and toasts.
    bool hasLoadingPanel() const { return static_cast<bool>(loadingPanel); }
    bool hasBlockerPanel() const { return static_cast<bool>(blockerPanel); }
    LoadingControllerBase* GetLoadingPanel() const { return loadingPanel.Get(); }
    Engine::Entity* GetBlockerPanel() const;
    bool isOpenedBlocker() const { return blockerOpened; }
    /// Plays the loading panel into a state; without one the callback is called at once.
    void OpenLoadingPanel(LoadingState state, LoadingControllerBase::Callback callback = {});
    /// Switches the loading panel on (starting its Opening) or off.
    void ToggleLoadingPanel(bool isOn);
    /// The arriving scene starts fully covered when its row uses loading.
    void OnChangeScene();
    /// Uncovers the screen after a scene's own start-up, then calls back.
    void OnInitializedScene(LoadingControllerBase::Callback callback = {});
    /// Switches the input blocker; nothing without one.
    void ToggleBlockerPanel(bool isOn);
    /// A toast from the template at a resource path (a missing one is logged), with a text when
    /// it is not empty. A missing template shows nothing.
    void ShowToastMessage(std::string_view templatePath);
    void ShowToastMessage(std::string_view message, std::string_view templatePath);
    void ShowToastMessage(const Engine::Template* toastTemplate);
    void ShowToastMessage(std::string_view message, const Engine::Template* toastTemplate);
    /// Stops every toast showing; they stay where they are until the scene goes.
    void ClearToastMessages();
    Engine::Entity* toastMessageRoot() const { return toastRoot.Get(); }
    std::vector<ToastMessage*> toastMessages() const;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void SetStaticRootPanel();
    void BuildToastLayer();
    void LoadStep(bool async);
    void LoadStepSync() { LoadStep(false); }
    void LoadStepAsync() { LoadStep(true); }
    void RefreshTop();
    void ShowHidePass(const UIPanelController& top);
    void RemoveFromStackAt(std::size_t index);
    void PushAutoPanel();
    void EndToast(ToastMessage* toast);
    void AssertRootPanel() const;
    static void Record(const std::string& navigation, const std::string& panel);

    Engine::Ref<Engine::UIRoot> root;
    Engine::Ref<UIPanelController> rootPanelRef;
    std::vector<Engine::Ref<UIPanelController>> stack;
    std::string topType;
    int staticDepth = STATIC_PANEL_DEPTH_2D;
    int dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    Relay<> beforeChangeScene;
    bool changingScene = false;
    bool blockerOpened = false;
    Engine::Ref<Engine::Entity> toastRoot;
    std::vector<Engine::Ref<ToastMessage>> toasts;
};

}  // namespace Korvo

/*
 * Runs a scene's panel stack, its toasts, its loading cover and the change to another scene.
 * Pushing and popping keep the depth counters, the histories and the top panel's config in step
 * with the stack. A scene change stops panel input, covers the screen when the scene asks for it
 * and loads from the cover's callback. What must outlast one controller sits in the shared
 * ClassState, including a panel named in ChangeScene, which the next controller pushes once its
 * static root panel has started.
 */
#include "framework/ui/navigation/UINavigationController.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/ui/navigation/ToastMessage.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "framework/ui/tables/PanelTemplates.h"
#include "platform/device/Log.h"
#include "platform/host/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UIWidget.h"

namespace Korvo {

ENGINE_COMPONENT_ORDERED(UINavigationController, -40);

namespace {

constexpr const char* tag = "[KORVO::UINavigationController] ";

// What the navigation keeps for the whole process; a world reset forgets it.
struct ClassState {
    // The controller that woke last.
    Engine::Ref<UINavigationController> instance;
    std::optional<SceneInfo> prevSceneInfo;
    std::optional<SceneInfo> currSceneInfo;
    // Set by ChangeScene together with the name below, and cleared by PushAutoPanel after the
    // push.
    bool hasAutoPushPanel = false;
    std::string autoPushPanel = std::string(PanelTemplates::UNKNOWN);
    // Holds scene and panel entries together in the order they happened; the two buffers below
    // hold one kind each.
    CircularBuffer<std::string> navigationHistory{40};
    CircularBuffer<std::string> panelHistory{20};
    CircularBuffer<std::string> sceneHistory{10};
};

ClassState& Shared() {
    return Engine::WorldState<ClassState>::Get();
}

void DestroyPanelObject(UIPanelController& panel) {
    Engine::SceneManager::Destroy(panel.entity());
}

}  // namespace

// ---- Wake.

UINavigationController* UINavigationController::instance() {
    return Shared().instance.Get();
}

void UINavigationController::Awake() {
    Shared().instance = this;
    // The depths and the root are set before the root panel goes on the stack, because placing it
    // reads them.
    staticDepth = STATIC_PANEL_DEPTH_2D;
    dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    root = GetComponent<Engine::UIRoot>();
    if (isDynamicRoot)
        PushPanel(rootPanelType);
    else
        SetStaticRootPanel();
    BuildToastLayer();
}

void UINavigationController::OnDestroy() {
    // When another controller has already taken the slot, this one must leave it alone.
    if (Shared().instance.Get() == this)
        Shared().instance.Reset();
}

void UINavigationController::SetStaticRootPanel() {
    // Adopts a panel already placed in the scene instead of instantiating one. Its depth comes
    // from the static counter, so the dynamic counter is still at its base for the first pushed
    // panel.
    UIPanelController* found = entity().GetComponentInChildren<UIPanelController>(true);
    if (found == nullptr)
        throw std::runtime_error("No root panel found.");
    rootPanelRef = found;
    staticDepth += STEP_PANEL_DEPTH_2D;
    stack.emplace_back(found);
    Record("PNL:+$" + found->entity().GetName(), "+$" + found->entity().GetName());
    // The stack already holds the panel here, so the root gets one 3D step rather than zero.
    found->OnPanelPushed(std::string(PanelTemplates::STATIC), this, staticDepth,
                         static_cast<int>(stack.size()) * STEP_PANEL_DEPTH_3D, std::nullopt);
    found->OnBecameTopPanel();
    // The loading panel goes up now, while the requested panel waits for the root panel's start
    // event.
    if (Shared().hasAutoPushPanel) {
        ToggleLoadingPanel(true);
        found->onStart.Add(Engine::EventDelegate::Bind(this, &UINavigationController::PushAutoPanel), true);
    }
}

void UINavigationController::PushAutoPanel() {
    ClassState& state = Shared();
    // PushPanel takes a view, so this copy keeps the name valid whatever the push does to the
    // shared state.
    const std::string type = state.autoPushPanel;
    PushPanel(type);
    state.hasAutoPushPanel = false;
    state.autoPushPanel = std::string(PanelTemplates::UNKNOWN);
    ToggleLoadingPanel(false);
}

// ---- The stack.

UIPanelController* UINavigationController::PushPanel(std::string_view type,
                                                     std::optional<PanelBackdropType> backdropType) {
    // Both failure exits below come before the stack, the depths and the histories are touched, so
    // a failed push leaves them as they were.
    const PanelTemplate* row = PanelTemplates::instance()[type];
    if (row == nullptr || !row->templateRef) {
        Engine::Log::Warning(fmt::format("{}PushPanel():: no panel template for \"{}\"", tag, type));
        return nullptr;
    }
    Engine::Entity* parent = root ? &root->entity() : &entity();
    Engine::Entity& object = row->templateRef->Instantiate(parent);
    auto* panel = object.GetComponent<UIPanelController>();
    if (panel == nullptr) {
        Engine::Log::Error(fmt::format("{}PushPanel():: \"{}\" has no panel controller", tag, type));
        Engine::SceneManager::DestroyImmediate(object);
        return nullptr;
    }
    topType = std::string(type);
    // With a dynamic root the first panel pushed becomes the root; later pushes leave it in place.
    if (!rootPanelRef)
        rootPanelRef = panel;
    for (const auto& below : stack)
        if (UIPanelController* other = below.Get())
            other->ApplyTopPanelConfig(panel->GetConfig());
    // The new panel is not on the stack yet, so the loop above missed it and it needs its own
    // call.
    panel->ApplyTopPanelConfig(panel->GetConfig());
    // The first panel pushed over a static root gets the dynamic base plus one step and, as second
    // stack entry, two 3D steps.
    dynamicDepth += STEP_PANEL_DEPTH_2D;
    stack.emplace_back(panel);
    Record("PNL:+" + topType, "+" + topType);
    panel->OnPanelPushed(topType, this, dynamicDepth, static_cast<int>(stack.size()) * STEP_PANEL_DEPTH_3D,
                         backdropType);
    // ChangeScene stopped just the panels it found on the stack; one pushed afterwards has to be
    // stopped here.
    if (changingScene)
        panel->StopInput();
    panel->OnBecameTopPanel();
    return panel;
}

void UINavigationController::AssertRootPanel() const {
    if (!rootPanelRef)
        throw std::runtime_error("No root panel found.");
}

// The index must be in range. An entry whose panel is already gone is dropped without a history
// record. The dynamic depth is left to the callers, because the right correction depends on where
// the entry stood.
void UINavigationController::RemoveFromStackAt(std::size_t index) {
    UIPanelController* panel = stack[index].Get();
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(index));
    if (panel == nullptr)
        return;
    Record("PNL:-" + panel->GetPanelType(), "-" + panel->GetPanelType());
    DestroyPanelObject(*panel);
}

void UINavigationController::ShowHidePass(const UIPanelController& top) {
    // The config record belongs to the top panel, so the top shows and the others hide.
    const UIPanelControllerConfig& config = top.GetConfig();
    // Walks a copy, so a panel that pushes or pops while applying the config cannot invalidate the
    // loop.
    for (const auto& handle : std::vector<Engine::Ref<UIPanelController>>(stack))
        if (UIPanelController* panel = handle.Get())
            panel->ApplyTopPanelConfig(config);
}

// Run after the top has been removed: the panel now on top dictates the config for the whole stack
// and is told of its new place last, when the others have already shown or hidden themselves.
void UINavigationController::RefreshTop() {
    UIPanelController* top = topPanel();
    if (top == nullptr)
        return;
    topType = top->GetPanelType();
    ShowHidePass(*top);
    top->OnBecameTopPanel();
}

UIPanelController* UINavigationController::PopPanel() {
    AssertRootPanel();
    if (stack.empty())
        return nullptr;
    UIPanelController* removed = stack.back().Get();
    RemoveFromStackAt(stack.size() - 1);
    dynamicDepth -= STEP_PANEL_DEPTH_2D;
    RefreshTop();
    // The panel has already been handed to Destroy, so the caller must not keep this pointer. It
    // is null when the entry's panel was gone before the pop.
    return removed;
}

UIPanelController* UINavigationController::PopPanel(UIPanelController* panel) {
    AssertRootPanel();
    if (panel == nullptr || stack.empty())
        return nullptr;
    // The top goes through the plain pop, which also lowers the depth and refreshes the panel
    // beneath.
    if (stack.back().Get() == panel)
        return PopPanel();
    // Counts down without wrapping the unsigned index: a stack of three visits 2, 1, 0 and ends.
    for (std::size_t i = stack.size(); i-- > 0;) {
        if (stack[i].Get() == panel) {
            // The top stays the same, so no refresh is needed. The panels above keep their depths,
            // and so does the counter, which keeps the next push above them.
            RemoveFromStackAt(i);
            return panel;
        }
    }
    return nullptr;
}

std::vector<UIPanelController*> UINavigationController::PopToPanel(std::string_view type) {
    std::vector<UIPanelController*> removed;
    // The panel of the given type stays on the stack. When none has that type, the loop runs until
    // the stack is empty, root included. Entries whose panel is gone are returned as null.
    while (!stack.empty()) {
        UIPanelController* top = stack.back().Get();
        if (top != nullptr && top->GetPanelType() == type)
            break;
        removed.push_back(top);
        RemoveFromStackAt(stack.size() - 1);
        dynamicDepth -= STEP_PANEL_DEPTH_2D;
    }
    RefreshTop();
    return removed;
}

std::vector<UIPanelController*> UINavigationController::PopToRootPanel() {
    std::vector<UIPanelController*> removed;
    // Entry 0 is kept by its position, whatever its type.
    while (stack.size() > 1) {
        removed.push_back(stack.back().Get());
        RemoveFromStackAt(stack.size() - 1);
    }
    dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    RefreshTop();
    return removed;
}

UIPanelController* UINavigationController::GetPanel(std::string_view type, bool reverse) const {
    UIPanelController* found = nullptr;
    // Searches from the top down. In a stack of A, B, A, asking for A gives entry 2; with
    // `reverse` the search runs on and the last match, entry 0, wins.
    for (std::size_t i = stack.size(); i-- > 0;) {
        UIPanelController* panel = stack[i].Get();
        if (panel == nullptr || panel->GetPanelType() != type)
            continue;
        found = panel;
        if (!reverse)
            break;
    }
    return found;
}

UIPanelController* UINavigationController::topPanel() const {
    return stack.empty() ? nullptr : stack.back().Get();
}

UIPanelController* UINavigationController::rootPanel() const {
    return rootPanelRef.Get();
}

bool UINavigationController::hasOpenedPanel() const {
    // The static root does not count as opened, nor does an entry whose panel is gone. GoBack
    // relies on this to choose between popping a panel and leaving the scene.
    return std::any_of(stack.begin(), stack.end(), [](const Engine::Ref<UIPanelController>& panel) {
        return panel && panel->GetPanelType() != PanelTemplates::STATIC;
    });
}

bool UINavigationController::IsTopPanel(const UIPanelController* panel) const {
    if (hasLoadingPanel())
        return false;
    return panel != nullptr && topPanel() == panel;
}

std::vector<UIPanelController*> UINavigationController::panels() const {
    std::vector<UIPanelController*> all;
    // Panels that are gone stay in as null, so the indices match the stack.
    for (const auto& panel : stack)
        all.push_back(panel.Get());
    return all;
}

Engine::UIRoot* UINavigationController::uiRoot() const {
    return root.Get();
}

// ---- Scenes.

const SceneInfo* UINavigationController::scene() {
    const auto& row = Shared().currSceneInfo;
    // Points into the shared state, so the next ChangeScene alters the record behind it.
    return row ? &*row : nullptr;
}

const SceneInfo* UINavigationController::prevScene() {
    const auto& row = Shared().prevSceneInfo;
    return row ? &*row : nullptr;
}

void UINavigationController::ChangeScene(std::string_view type, bool async) {
    // UNKNOWN as panel type means that nothing is pushed automatically in the new scene.
    ChangeScene(type, PanelTemplates::UNKNOWN, async);
}

void UINavigationController::ChangeScene(std::string_view type, std::string_view panelType, bool async) {
    ClearToastMessages();
    ClassState& state = Shared();
    state.hasAutoPushPanel = panelType != PanelTemplates::UNKNOWN;
    state.autoPushPanel = std::string(panelType);
    const SceneInfo* row = SceneInfos::instance()[type];
    if (row == nullptr)
        return;
    // Going from A to B leaves A as previous and B as current. This happens before the load, so
    // scene() names the destination while the old scene is still up.
    state.prevSceneInfo = state.currSceneInfo;
    state.currSceneInfo = *row;
    // From here on no panel of this scene takes input: a second tap would act twice.
    changingScene = true;
    for (const auto& panel : stack)
        if (panel)
            panel->StopInput();
    Record("SCN:" + row->name, "");
    state.sceneHistory.Add(row->name);
    auto step = async ? Engine::Delegate<void()>::Bind(this, &UINavigationController::LoadStepAsync)
                      : Engine::Delegate<void()>::Bind(this, &UINavigationController::LoadStepSync);
    // With a cover the load waits until the Opening state is reached; otherwise it follows at
    // once.
    if (row->useLoading && hasLoadingPanel())
        OpenLoadingPanel(LoadingState::Opening, step);
    else
        step();
}

void UINavigationController::LoadStep(bool /*async*/) {
    const auto& row = Shared().currSceneInfo;
    if (!row)
        return;
    if (beforeChangeScene.listenerCount() > 0 || beforeChangeScene.oneTimeListenersCount() > 0)
        beforeChangeScene.Dispatch();
    // Listeners serve one scene change and must be added again for another.
    beforeChangeScene.RemoveAll();
    // The engine loads at the end of the frame either way; nothing here blocks.
    Engine::SceneManager::LoadScene(row->sceneName);
}

void UINavigationController::ChangeSceneToTitle(bool async) {
    const SceneInfo* title = SceneInfos::instance().titleSceneInfo();
    if (title == nullptr)
        return;
    ChangeScene(title->name, async);
}

void UINavigationController::ReloadScene(bool async) {
    const SceneInfo* current = scene();
    if (current == nullptr)
        return;
    // The name is copied because `current` points into the shared record, which ChangeScene
    // overwrites during the call. GoBack copies the back scene's name for the same reason.
    ChangeScene(std::string(current->name), async);
}

void UINavigationController::GoBack() {
    // Going back is ignored while the blocker is up or a scene change is under way.
    if (blockerOpened || changingScene)
        return;
    if (!hasOpenedPanel()) {
        const SceneInfo* current = scene();
        if (current == nullptr)
            return;
        // With no opened panel the step leaves the scene: to its back scene when it allows that,
        // otherwise out of the application.
        if (current->canGoBack)
            ChangeScene(std::string(current->backScene), false);
        else
            Engine::Screen::Quit();
        return;
    }
    UIPanelController* top = topPanel();
    // A top panel that refuses keeps its place, and the request ends here without touching the
    // scene.
    if (top != nullptr && top->takesInput() && top->CanGoBack())
        PopPanel();
}

// ---- Histories.

CircularBuffer<std::string>& UINavigationController::GetNavigationHistory() {
    return Shared().navigationHistory;
}
CircularBuffer<std::string>& UINavigationController::GetPanelHistory() {
    return Shared().panelHistory;
}
CircularBuffer<std::string>& UINavigationController::GetSceneHistory() {
    return Shared().sceneHistory;
}

// Pushing "Shop" records "PNL:+Shop" in the navigation history and "+Shop" in the panel history.
// An empty `panel` marks a scene entry, which stays out of the panel history.
void UINavigationController::Record(const std::string& navigation, const std::string& panel) {
    ClassState& state = Shared();
    state.navigationHistory.Add(navigation);
    if (!panel.empty())
        state.panelHistory.Add(panel);
}

// ---- Loading panel and blocker.

Engine::Entity* UINavigationController::GetBlockerPanel() const {
    return blockerPanel ? &blockerPanel->entity() : nullptr;
}

void UINavigationController::OpenLoadingPanel(LoadingState state, LoadingControllerBase::Callback callback) {
    LoadingControllerBase* loading = loadingPanel.Get();
    // Without a loading panel the callback runs at once, so the step that waits for the cover,
    // such as loading the scene, still happens.
    if (loading == nullptr) {
        if (callback)
            callback();
        return;
    }
    // Switched on before Init, so that the mask plays on an active object.
    if (!loading->entity().activeSelf())
        loading->entity().SetActive(true);
    Record("PNL:+CommonLoading", "+CommonLoading");
    loading->Init(state, std::move(callback));
}

void UINavigationController::ToggleLoadingPanel(bool isOn) {
    LoadingControllerBase* loading = loadingPanel.Get();
    if (loading == nullptr)
        return;
    // Switching on also starts the Opening state, without a callback. Switching off hides the
    // panel straight away and plays no Closing.
    loading->entity().SetActive(isOn);
    if (isOn)
        loading->Init(LoadingState::Opening, {});
    const char* sign = isOn ? "+" : "-";
    Record(fmt::format("PNL:{0}CommonLoading", sign), fmt::format("{0}CommonLoading", sign));
}

void UINavigationController::OnChangeScene() {
    const SceneInfo* current = scene();
    // Jumps to the covered state without playing the mask.
    if (current != nullptr && current->useLoading && hasLoadingPanel())
        OpenLoadingPanel(LoadingState::Opened);
}

void UINavigationController::OnInitializedScene(LoadingControllerBase::Callback callback) {
    const SceneInfo* current = scene();
    if (current == nullptr) {
        if (callback)
            callback();
        return;
    }
    if (current->useLoading && hasLoadingPanel()) {
        // The mask may finish after this controller is gone, so the lambda holds a reference and
        // checks it. The caller's callback comes last, when the panel is already off.
        Engine::Ref<UINavigationController> self(this);
        OpenLoadingPanel(LoadingState::Closing, Engine::Delegate<void()>::Lambda(
                                                    [self, callback = std::move(callback)] {
                                                        if (self)
                                                            self->ToggleLoadingPanel(false);
                                                        if (callback)
                                                            callback();
                                                    },
                                                    this));
        return;
    }
    ToggleLoadingPanel(false);
    if (callback)
        callback();
}

void UINavigationController::ToggleBlockerPanel(bool isOn) {
    Engine::UIPanel* blocker = blockerPanel.Get();
    if (blocker == nullptr)
        return;
    // Set after the null check, so without a blocker panel the flag stays as it was and cannot
    // lock GoBack.
    blockerOpened = isOn;
    blocker->entity().SetActive(isOn);
    const char* sign = isOn ? "+" : "-";
    Record(fmt::format("PNL:{0}CommonBlocker", sign), fmt::format("{0}CommonBlocker", sign));
}

// ---- Toasts.

void UINavigationController::BuildToastLayer() {
    Engine::Entity* parent = root ? &root->entity() : &entity();
    Engine::Entity& layer = entity().scene().CreateEntity("_PanelToastMessage", parent);
    layer.layer = parent->layer;
    layer.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    layer.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto& panel = layer.AddComponent<Engine::UIPanel>();
    const Engine::UIPanel* loadingKit =
        loadingPanel ? loadingPanel->GetComponent<Engine::UIPanel>() : nullptr;
    const int loadingDepth = loadingKit != nullptr ? loadingKit->depth : 1000;
    const int blockerDepth = blockerPanel ? blockerPanel->depth : 1000;
    // Toasts lie below both the loading panel and the blocker: depths 500 and 300 give 290, and
    // with neither present the result is 990.
    panel.depth = std::min(loadingDepth, blockerDepth) - 10;
    Engine::Entity& container = entity().scene().CreateEntity("_Container", &layer);
    container.layer = parent->layer;
    container.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    container.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    container.AddComponent<Engine::UIWidget>();
    toastRoot = &container;
}

void UINavigationController::ShowToastMessage(std::string_view templatePath) {
    // An empty message leaves the template's own text in place.
    ShowToastMessage("", templatePath);
}

void UINavigationController::ShowToastMessage(std::string_view message, std::string_view templatePath) {
    // The other overloads end in the one that takes a message and a template, which ignores a null
    // template.
    ShowToastMessage(message, Engine::Template::TryLoad(templatePath));
}

void UINavigationController::ShowToastMessage(const Engine::Template* toastTemplate) {
    ShowToastMessage("", toastTemplate);
}

void UINavigationController::ShowToastMessage(std::string_view message,
                                              const Engine::Template* toastTemplate) {
    Engine::Entity* container = toastRoot.Get();
    if (toastTemplate == nullptr || container == nullptr)
        return;
    Engine::Entity& object = toastTemplate->Instantiate(container);
    auto* toast = object.GetComponent<ToastMessage>();
    if (toast == nullptr) {
        Engine::Log::Error(
            fmt::format("{}ShowToastMessage():: {} has no toast component", tag, object.GetName()));
        Engine::SceneManager::DestroyImmediate(object);
        return;
    }
    object.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Older toasts move by the new toast's height, not their own: with a height of 60, toasts at y
    // 0 and -100 go to -60 and -160. The new one joins the list afterwards and so is not moved.
    for (const auto& older : toasts) {
        if (ToastMessage* shown = older.Get()) {
            glm::vec3 position = shown->transform().localPosition();
            position.y -= toast->height;
            shown->transform().SetLocalPosition(position);
        }
    }
    toasts.emplace_back(toast);
    if (!message.empty())
        toast->SetMessage(std::string(message));
    Engine::Ref<UINavigationController> self(this);
    Engine::Ref<ToastMessage> handle(toast);
    // Show comes after the toast is listed and has its text, so an end reported from within Show
    // finds the entry to remove. The lambda holds references because controller or toast may be
    // gone by then; EndToast accepts null.
    toast->Show(Engine::Delegate<void()>::Lambda(
        [self, handle] {
            if (self)
                self->EndToast(handle.Get());
        },
        toast));
}

void UINavigationController::EndToast(ToastMessage* toast) {
    if (toast == nullptr)
        return;
    // The toasts that remain keep their positions; the gap is not closed.
    std::erase_if(toasts, [toast](const Engine::Ref<ToastMessage>& shown) { return shown.Get() == toast; });
    toast->Stop();
    Engine::SceneManager::Destroy(toast->entity());
}

void UINavigationController::ClearToastMessages() {
    // Stop drops the end callbacks, so a cleared toast does not come back through EndToast later.
    for (const auto& shown : toasts)
        if (ToastMessage* toast = shown.Get())
            toast->Stop();
    toasts.clear();
}

std::vector<ToastMessage*> UINavigationController::toastMessages() const {
    std::vector<ToastMessage*> all;
    // Unlike panels(), this leaves out entries whose object is gone, so the result can be shorter
    // than the list.
    for (const auto& shown : toasts)
        if (ToastMessage* toast = shown.Get())
            all.push_back(toast);
    return all;
}

}  // namespace Korvo

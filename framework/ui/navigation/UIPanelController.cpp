/*
 * Runs the life of one panel, from being put on the stack to leaving it. The push stores depth,
 * backdrop and controller and switches the input blocker on; opening, one frame after it is asked
 * for, restores what start-up hid, plays the tweeners and switches the blocker off again. Closing
 * stops input, plays the same tweeners in reverse, then takes the panel off the controller's stack
 * and runs the close callbacks. Handles gathered at start-up are shared by both directions and
 * checked before use, since their objects may go first.
 */
#include "framework/ui/navigation/UIPanelController.h"

#include <fmt/format.h>

#include "framework/foundation/EntityExtension.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/widgets/WidgetUtil.h"
#include "platform/async/Waits.h"
#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UIEventReceiver.h"
#include "platform/widgets/tween/UITweener.h"

namespace Korvo {

namespace {

// Calls a callback when a press on its entity goes down: the backdrop's press catcher.
class BackdropPressCatcher : public Engine::Component, public Engine::IUIEventReceiver {
public:
    Engine::Delegate<void()> callback;
    void OnPress(bool pressed) override {
        if (pressed && callback) {
            // Calls a copy, so a callback that replaces or clears this field does not destroy the
            // delegate while it is running.
            auto call = callback;
            call();
        }
    }
    bool WantsUpdates() const override { return false; }
};

Engine::Routine AfterEndOfFrames(Engine::Delegate<void()> action, int frames) {
    for (int i = 0; i < frames; ++i)
        co_await Engine::WaitForEndOfFrame{};
    action();
}

}  // namespace

UINavigationController* UIPanelController::navigationController() const {
    return navigation.Get();
}

// Falls back to a panel component on the same entity when the field is unset; the result is not
// stored, so each call looks again.
Engine::UIPanel* UIPanelController::kitPanel() const {
    if (Engine::UIPanel* own = panel.Get())
        return own;
    return GetComponent<Engine::UIPanel>();
}

void UIPanelController::Awake() {
    Prepare();
    OnAwake();
}

// Gathers what opening and closing work on: the active direct children and the first tweener found
// on each. Children already inactive are left out, so opening does not switch them on. The
// backdrop is left out too, which keeps it visible and untweened, provided it was set before this
// runs.
void UIPanelController::Prepare() {
    Engine::Entity* backdropEntity = backdrop ? &backdrop->entity() : nullptr;
    for (Engine::Transform* child : transform().children()) {
        Engine::Entity& object = child->entity();
        if (!object.activeSelf() || &object == backdropEntity)
            continue;
        visiableChildren.emplace_back(&object);
        if (config.deactivateOnStart)
            object.SetActive(false);
        if (auto* tweener = object.GetComponent<Engine::UITweener>())
            uiTweeners.emplace_back(tweener);
    }
    if (config.deactivateOnStart) {
        for (Engine::UIRect* rect : WidgetUtil::GetUIRects(transform())) {
            uiRects.emplace_back(rect);
            // Saved at the same index as its rect, which is how opening finds the alpha to give
            // back. A rect at 0.4 is set to 0 here and returns to 0.4.
            uiRectOriginAlphas.push_back(rect->alpha());
            rect->SetAlpha(0.0f);
        }
    }
}

// With `manuallyStart` the panel waits for a call to `Open`, and the blocker switched on by the
// push stays on until then.
void UIPanelController::Start() {
    if (!config.manuallyStart)
        Open();
}

void UIPanelController::Open() {
    if (isOpenning)
        return;
    isOpenning = true;
    // The delay of one frame gives the code that pushed the panel time to add delegates and
    // initialise it. The handle is kept so that closing or destruction can stop the wait.
    openingTask = StartAfterDelay(Engine::Delegate<void()>::Bind(this, &UIPanelController::OpeningStep), 1);
}

Engine::TaskHandle UIPanelController::StartAfterDelay(Engine::Delegate<void()> action, int frame) {
    return Engine::TaskHandle::Start(AfterEndOfFrames(std::move(action), frame));
}

void UIPanelController::OpeningStep() {
    // Closed (or destroyed) before it opened: nothing to open any more.
    if (isDestroyed)
        return;
    if (config.deactivateOnStart) {
        for (std::size_t i = 0; i < uiRects.size(); ++i)
            if (Engine::UIRect* rect = uiRects[i].Get())
                rect->SetAlpha(uiRectOriginAlphas[i]);
        for (const auto& child : visiableChildren)
            if (Engine::Entity* object = child.Get())
                object->SetActive(true);
    }
    OnBeforeOpenning();
    // The first tweener alone decides when opening is finished; longer ones may still be playing
    // then. With no tweeners, or when the first one's object is gone, opening finishes at once.
    Engine::UITweener* first = uiTweeners.empty() ? nullptr : uiTweeners.front().Get();
    if (first == nullptr) {
        OpeningDone();
        return;
    }
    for (const auto& handle : uiTweeners) {
        if (Engine::UITweener* tweener = handle.Get()) {
            tweener->PlayForward();
            tweener->ResetToBeginning();
        }
    }
    first->onFinished.Add(Engine::EventDelegate::Bind(this, &UIPanelController::OpeningDone), true);
}

void UIPanelController::OpeningDone() {
    isOpened = true;
    SwitchBlocker(false);
    OnStart();
    onStart.Execute();
}

// The controller is stored before the blocker is switched on, because `SwitchBlocker` reaches it
// through `navigation`. The blocker goes off in `OpeningDone`, or in `ClosingDone` if the panel
// never opened.
void UIPanelController::OnPanelPushed(std::string type, UINavigationController* controller, int panelDepth,
                                      int panelZ, std::optional<PanelBackdropType> backdropType) {
    panelType = std::move(type);
    navigation = controller;
    depth = panelDepth;
    if (Engine::UIPanel* own = kitPanel())
        own->depth = panelDepth;
    glm::vec3 position = transform().localPosition();
    position.z = static_cast<float>(panelZ);
    transform().SetLocalPosition(position);
    // The panel's own setting applies only when the push gave no type. An explicit `None` counts
    // as given, so it suppresses a backdrop that the config asks for.
    SetBackdrop(backdropType.value_or(config.backdropType));
    SwitchBlocker(true);
}

void UIPanelController::SwitchBlocker(bool on) {
    if (UINavigationController* controller = navigation.Get())
        controller->ToggleBlockerPanel(on);
}

void UIPanelController::SetBackdrop(PanelBackdropType type) {
    if (type == PanelBackdropType::None)
        return;
    Engine::Template* made = PanelBackdropTemplates::instance()[type];
    if (made == nullptr)
        return;
    Engine::Entity& object = made->Instantiate(&entity());
    if (auto* widget = object.GetComponent<Engine::UIWidget>())
        widget->SetAnchor(&entity(), -10.0f, -10.0f, 10.0f, 10.0f);
    SetBackdrop(object, true);
}

// An object without a widget still gets its z position, but leaves `backdrop` null and hands the
// modifiers a null target.
void UIPanelController::SetBackdrop(Engine::Entity& object, bool /*checkRenderQueueModifiers*/) {
    auto* widget = object.GetComponent<Engine::UIWidget>();
    if (widget != nullptr)
        widget->depth = BACKDROP_DEPTH_2D;
    glm::vec3 position = object.transform().localPosition();
    position.z = static_cast<float>(BACKDROP_DEPTH_3D);
    object.transform().SetLocalPosition(position);
    backdrop = widget;
    backdropButton = object.GetComponent<Engine::UIButton>();
    for (std::size_t i = 0; i < renderQueueModifiers.size(); ++i) {
        RenderQueueModifier* modifier = renderQueueModifiers[i].Get();
        if (modifier == nullptr) {
            Engine::Log::Warning(fmt::format("renderQueueModifiers[{0}] is NULL", i));
            continue;
        }
        modifier->SetTarget(widget);
    }
}

// Needs a backdrop with a button, otherwise nothing is attached. A click handler replaces those
// already on the button; the press path keeps one catcher per button and reuses it, and an empty
// callback just silences that catcher.
void UIPanelController::CatchFallThroughTouchEvent(Engine::Delegate<void()> callback, bool onClick) {
    Engine::UIButton* button = backdropButton.Get();
    if (button == nullptr)
        return;
    if (onClick) {
        button->onClick.Set(Engine::EventDelegate::Lambda([callback] { callback(); }));
        return;
    }
    auto* catcher = button->entity().GetComponent<BackdropPressCatcher>();
    if (!callback) {
        if (catcher != nullptr)
            catcher->callback = {};
        return;
    }
    if (catcher == nullptr)
        catcher = &button->entity().AddComponent<BackdropPressCatcher>();
    catcher->callback = std::move(callback);
}

// The top panel is recognised by the address of its config, so callers must pass the top panel's
// own object; a copy would make that panel treat itself as covered. A covered panel runs the hide
// hooks even when it stays visible.
void UIPanelController::ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig) {
    const bool visible = entity().activeSelf();
    if (&topPanelConfig == &config) {
        BeforeShow(visible);
        Show();
        AfterShow(entity().activeSelf());
        return;
    }
    BeforeHide(visible);
    if (topPanelConfig.hidePreviousPanels)
        Hide();
    AfterHide(entity().activeSelf());
}

void UIPanelController::Show() {
    if (entity().activeSelf()) {
        // The argument tells the hook whether visibility really changed; `OnHide` gets the same.
        OnShow(false);
        return;
    }
    entity().SetActive(true);
    OnShow(true);
}

void UIPanelController::Hide() {
    if (config.alwaysShow)
        return;
    if (!entity().activeSelf()) {
        OnHide(false);
        return;
    }
    entity().SetActive(false);
    OnHide(true);
}

void UIPanelController::BeforeShow(bool /*visible*/) {
    for (const auto& target : disabledTargets)
        if (Engine::Entity* object = target.Get())
            EntityExtension::ToggleActive(*object, true);
    disabledTargets.clear();
}

void UIPanelController::BeforeHide(bool /*visible*/) {
    // A filled list means the targets are already off from an earlier pass, so repeated passes
    // while covered don't overwrite it. Only targets active now are recorded: of three with one
    // already off, two are switched off and the same two come back in `BeforeShow`.
    if (!disabledTargets.empty() || autoHideTargets.empty())
        return;
    for (const auto& target : autoHideTargets) {
        Engine::Entity* object = target.Get();
        if (object == nullptr || !object->activeSelf())
            continue;
        disabledTargets.emplace_back(object);
        object->SetActive(false);
    }
}

// Disables each event-receiving component the walk reaches, including a press catcher on the
// backdrop, so a closing panel can't react to further taps.
void UIPanelController::StopInput() {
    inputEnabled = false;
    entity().VisitTree(true, [](Engine::Entity& object) {
        for (const auto& owned : object.Components()) {
            if (dynamic_cast<Engine::IUIEventReceiver*>(owned.get()) != nullptr)
                owned->SetEnabled(false);
        }
    });
}

void UIPanelController::Close(bool closeImmediate) {
    // Set at the start of closing, not only on real destruction, so an opening step still waiting
    // for its frame returns without showing anything.
    isDestroyed = true;
    // A second call ends here, even an immediate one, so it does not cut short a closing animation
    // already playing.
    if (isClosing)
        return;
    isClosing = true;
    StopInput();
    OnBeforeClosing();
    Engine::UITweener* first = uiTweeners.empty() ? nullptr : uiTweeners.front().Get();
    if (closeImmediate || first == nullptr) {
        ClosingDone();
        return;
    }
    for (const auto& handle : uiTweeners)
        if (Engine::UITweener* tweener = handle.Get())
            tweener->PlayReverse();
    first->onFinished.Add(Engine::EventDelegate::Bind(this, &UIPanelController::ClosingDone), true);
}

void UIPanelController::ClosingDone() {
    OnClose();
    ForgetContent();
    // A panel closed before it had opened would leave its push's blocker on for good.
    if (!isOpened) {
        openingTask.Stop();
        SwitchBlocker(false);
    }
    // The panel removes itself, also when another panel was pushed above it meanwhile.
    if (UINavigationController* controller = navigation.Get())
        controller->PopPanel(this);
    // Runs after the panel has left the stack, so a callback that asks the controller for the top
    // panel no longer finds this one.
    onClose.Execute();
    onClosed.Execute();
    OnAfterClosing();
}

void UIPanelController::OnAfterClosing() {
    onStart.Clear();
    onClose.Clear();
    onClosed.Clear();
}

// Also covers a panel destroyed without `Close`: the pending opening is stopped and the close
// callbacks are not run.
void UIPanelController::OnDestroy() {
    isDestroyed = true;
    openingTask.Stop();
    navigation.Reset();
    ForgetContent();
    disabledTargets.clear();
}

// Drops handles only and destroys nothing. The rects and their saved alphas are cleared together
// because they are matched by index.
void UIPanelController::ForgetContent() {
    visiableChildren.clear();
    uiTweeners.clear();
    uiRects.clear();
    uiRectOriginAlphas.clear();
    backdrop.Reset();
    backdropButton.Reset();
}

}  // namespace Korvo

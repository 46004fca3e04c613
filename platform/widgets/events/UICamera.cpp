/*
 * Turns touches, pointer and wheel into events for the entities under them. The first enabled
 * camera connects `ProcessTouches` to the input signal, and that one call serves all cameras. It
 * takes each touch through `Began`, `Moved` and `Ended`, which find widgets with `Raycast`, keep
 * their record in `UIState::touches` and send events through `Send` and `Notify`. Handlers can
 * change the scene in the middle of this, so targets are held as refs and read again between
 * events. Hover, wheel and the Enter key follow once the touches are done.
 */
#include "platform/widgets/events/UICamera.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/geometric.hpp>

#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Graphics.h"
#include "platform/scene/ComponentLookup.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"

namespace Engine {

ENGINE_COMPONENT(UICamera);
ENGINE_COMPONENT(UIBlocker);

namespace {

UIState& State() {
    return UIState::Get();
}

/// Sends one event with the touch it belongs to as the current touch.
void Send(Entity* target, const UITouchState* touch, const std::function<void(IUIEventReceiver&)>& send) {
    if (target == nullptr)
        return;
    // The previous touch is put back afterwards, so a handler that causes another event still
    // finds its own touch current. The state is fetched again for that, rather than relying on the
    // reference from before the call.
    UIState& state = State();
    const UITouchState* previous = state.currentTouch;
    state.currentTouch = touch;
    UICamera::Notify(target, send);
    State().currentTouch = previous;
}

}  // namespace

Camera* UICamera::camera() const {
    if (Camera* own = GetComponent<Camera>())
        return own;
    return Camera::Main();
}

Entity* UICamera::fallThrough() {
    return State().fallThrough.Get();
}

void UICamera::SetFallThrough(Entity* target) {
    State().fallThrough = Ref<Entity>(target);
}

Entity* UICamera::hoveredObject() {
    return State().hovered.Get();
}

Entity* UICamera::selectedObject() {
    return State().selected.Get();
}

const UITouchState* UICamera::currentTouch() {
    return State().currentTouch;
}

bool UICamera::isDragging() {
    for (const auto& [id, touch] : State().touches)
        if (touch.dragStarted)
            return true;
    return false;
}

// `TouchPosition` skips the same phases, so its valid indices run from 0 to this count less one.
int UICamera::ActiveTouchCount() {
    int count = 0;
    for (const Touch& touch : Input::Touches())
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
            ++count;
    return count;
}

glm::vec2 UICamera::TouchPosition(int index) {
    int at = 0;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            continue;
        if (at++ == index)
            return touch.position;
    }
    // An index out of range gives the origin, which can't be told from a touch there; check
    // `ActiveTouchCount` first.
    return {0.0f, 0.0f};
}

void UICamera::Notify(Entity* target, const std::function<void(IUIEventReceiver&)>& send) {
    if (target == nullptr)
        return;
    // The receivers are gathered before any is called, since a handler may add or remove
    // components and upset the walk. Each is then checked again just before its turn, so one that
    // an earlier handler disabled or destroyed is left out.
    std::vector<Ref<Component>> receivers;
    for (const auto& owned : target->Components())
        if (dynamic_cast<IUIEventReceiver*>(owned.get()) != nullptr)
            receivers.emplace_back(owned.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (component == nullptr || !component->IsActiveAndEnabled())
            continue;
        auto* typed = dynamic_cast<IUIEventReceiver*>(component);
        FrameLoop::Guard("UICamera", [&] { send(*typed); });
    }
}

// Cameras are tried from the highest depth down, and the first with a hit decides, even if a
// camera behind it has a widget of greater depth. Returns null when no widget takes the point.
UIWidget* UICamera::Raycast(glm::vec2 pixel) {
    // Sorted in place, front camera first: a steady frame allocates nothing here.
    std::vector<UICamera*>& cameras = State().cameras;
    // An insertion sort: stable like std::stable_sort, without its scratch buffer, and the
    // list is short and nearly always sorted already.
    const auto depth = [](UICamera* c) {
        const Camera* camera = c->camera();
        return camera != nullptr ? camera->depth : 0;
    };
    for (std::size_t i = 1; i < cameras.size(); ++i) {
        UICamera* moving = cameras[i];
        const auto movingDepth = depth(moving);
        std::size_t j = i;
        // The strict comparison leaves cameras of equal depth in the order they had. Depths 0, 2,
        // 1 end as 2, 1, 0.
        for (; j > 0 && depth(cameras[j - 1]) < movingDepth; --j)
            cameras[j] = cameras[j - 1];
        cameras[j] = moving;
    }
    for (UICamera* events : cameras) {
        const Camera* eye = events->camera();
        if (eye == nullptr)
            continue;
        const glm::vec2 world2 = eye->ScreenToWorldPoint(pixel);
        const glm::vec3 world{world2.x, world2.y, 0.0f};
        UIWidget* best = nullptr;
        std::tuple<int, int, std::size_t> bestRank{0, 0, 0};
        std::size_t index = 0;
        for (Renderer* renderer : Graphics::Renderers()) {
            ++index;
            auto* widget = ComponentLookup::As<UIWidget>(*renderer);
            if (widget == nullptr || !widget->raycastTarget || !widget->IsActiveAndEnabled())
                continue;
            // The range check comes before the shift, which is undefined for a negative count or
            // one of 32 and more.
            const int layer = widget->entity().layer;
            if (layer < 0 || layer >= 32 || ((eye->cullingMask >> layer) & 1u) == 0)
                continue;
            if (!widget->HitTest(world))
                continue;
            const UIPanel* owner = widget->panel();
            // Tuples compare from the left: panel depth, then widget depth, then place among the
            // renderers. (1, 0, 5) beats (0, 99, 9), and on equal depths the later renderer wins.
            // A widget without a panel ranks as if its panel had depth 0.
            const std::tuple<int, int, std::size_t> rank{owner != nullptr ? owner->depth : 0, widget->depth,
                                                         index};
            if (best == nullptr || rank > bestRank) {
                best = widget;
                bestRank = rank;
            }
        }
        if (best != nullptr)
            return best;
    }
    return nullptr;
}

// Cameras that handle UI events come first, in list order; any other camera that shows the layer
// is only a fallback.
Camera* UICamera::FindCameraForLayer(int layer) {
    if (layer < 0 || layer >= 32)
        return nullptr;
    for (UICamera* events : State().cameras)
        if (Camera* eye = events->camera(); eye != nullptr && ((eye->cullingMask >> layer) & 1u) != 0)
            return eye;
    for (Camera* eye : Graphics::Cameras())
        if (((eye->cullingMask >> layer) & 1u) != 0)
            return eye;
    return nullptr;
}

void UICamera::OnEnable() {
    UIState& state = State();
    if (std::find(state.cameras.begin(), state.cameras.end(), this) == state.cameras.end())
        state.cameras.push_back(this);
    // One subscription serves every camera; a second one would process each touch twice.
    // `OnDisable` drops it with the last camera.
    if (!state.touchPhase.IsConnected())
        state.touchPhase = Input::OnTouchPhase().Connect(Delegate<void()>::From(&UICamera::ProcessTouches));
}

void UICamera::OnDisable() {
    UIState& state = State();
    std::erase(state.cameras, this);
    if (state.cameras.empty())
        state.touchPhase.Disconnect();
}

bool UIBlocker::IsBlocking() {
    for (const UIBlocker* blocker : State().blockers)
        if (blocker->IsActiveAndEnabled())
            return true;
    return false;
}

void UIBlocker::OnEnable() {
    UIState& state = State();
    if (std::find(state.blockers.begin(), state.blockers.end(), this) == state.blockers.end())
        state.blockers.push_back(this);
}

void UIBlocker::OnDisable() {
    std::erase(State().blockers, this);
}

namespace {

// The last camera in the list supplies the value, and the default holds only while there is none.
// `DoubleClickTime` chooses the same way.
float ThresholdOf() {
    float threshold = 12.0f;
    for (const UICamera* events : State().cameras)
        threshold = events->dragThreshold;
    return threshold;
}

float DoubleClickTime() {
    float seconds = 0.3f;
    for (const UICamera* events : State().cameras)
        seconds = events->doubleClickTime;
    return seconds;
}

Entity* EntityUnder(glm::vec2 pixel) {
    UIWidget* hit = UICamera::Raycast(pixel);
    return hit != nullptr ? &hit->entity() : nullptr;
}

void Began(const Touch& touch, bool blocked) {
    UIState& state = State();
    UITouchState entry;
    entry.touchId = touch.touchId;
    entry.position = touch.position;
    if (blocked) {
        // The blocked touch is recorded too, so that its later phases are recognised and stay
        // claimed even if the blocker goes away before the release.
        entry.blocked = true;
        Input::ClaimTouch(touch.touchId);
        state.touches[touch.touchId] = entry;
        return;
    }
    Entity* hit = EntityUnder(touch.position);
    if (hit != nullptr) {
        Input::ClaimTouch(touch.touchId);
    } else {
        // A press on no widget isn't claimed, which leaves it to other readers of the input. The
        // entry is stored even when there is no fall-through target either; `Moved` and `Ended`
        // then stop at the null `pressed`.
        hit = state.fallThrough.Get();
        entry.fallThrough = true;
    }
    entry.pressed = Ref<Entity>(hit);
    entry.over = Ref<Entity>(hit);
    state.touches[touch.touchId] = entry;
    // Handlers are shown the stored entry rather than the local one; a map keeps its elements in
    // place when others are inserted.
    const UITouchState* current = &state.touches[touch.touchId];
    if (hit == nullptr)
        return;
    // Selection moves before the press is sent, and the old entity hears of it before the new one.
    // A press that finds no target at all leaves the selection as it was.
    if (state.selected.Get() != hit) {
        Entity* previous = state.selected.Get();
        state.selected = Ref<Entity>(hit);
        Send(previous, current, [](IUIEventReceiver& r) { r.OnSelect(false); });
        Send(hit, current, [](IUIEventReceiver& r) { r.OnSelect(true); });
    }
    Send(hit, current, [](IUIEventReceiver& r) { r.OnPress(true); });
}

void Moved(const Touch& touch, UITouchState& entry) {
    entry.delta = touch.position - entry.position;
    entry.position = touch.position;
    Entity* pressed = entry.pressed.Get();
    if (entry.blocked || pressed == nullptr || entry.delta == glm::vec2(0.0f))
        return;
    // The distance is measured from where the touch began, so many small steps add up to a drag.
    // With a threshold of 12, a touch that goes to 8 and then to 14 starts dragging on the second
    // step, and its first `OnDrag` carries 6, not 14.
    if (!entry.dragStarted && glm::length(touch.position - touch.startPosition) > ThresholdOf()) {
        entry.dragStarted = true;
        Send(pressed, &entry, [](IUIEventReceiver& r) { r.OnDragStart(); });
    }
    if (!entry.dragStarted)
        return;
    const glm::vec2 delta = entry.delta;
    // `pressed` is read through its ref again, because the `OnDragStart` handler may have changed
    // the scene.
    Send(entry.pressed.Get(), &entry, [delta](IUIEventReceiver& r) { r.OnDrag(delta); });
    if (entry.fallThrough)
        return;
    Entity* now = EntityUnder(touch.position);
    if (now != entry.over.Get()) {
        Entity* dragged = entry.pressed.Get();
        Send(entry.over.Get(), &entry, [dragged](IUIEventReceiver& r) { r.OnDragOut(dragged); });
        // `over` changes between the two events, so the current touch still shows the old entity
        // during `OnDragOut` and the new one during `OnDragOver`.
        entry.over = Ref<Entity>(now);
        Send(now, &entry, [dragged](IUIEventReceiver& r) { r.OnDragOver(dragged); });
    }
}

// The release comes first, then either the end of the drag or a click, not both. A canceled touch
// still gets `OnPress(false)`, and `OnDragEnd` if it was dragging, so receivers can undo their
// pressed look, but it neither drops nor clicks.
void Ended(const Touch& touch, UITouchState& entry, bool canceled) {
    UIState& state = State();
    entry.position = touch.position;
    Entity* pressed = entry.pressed.Get();
    if (entry.blocked || pressed == nullptr)
        return;
    Send(pressed, &entry, [](IUIEventReceiver& r) { r.OnPress(false); });
    if (entry.dragStarted) {
        if (!canceled && !entry.fallThrough) {
            Entity* beneath = EntityUnder(touch.position);
            // The drop reaches the entity beneath before the dragged one hears `OnDragEnd`.
            // Letting go over the dragged entity itself is no drop.
            Entity* dropped = entry.pressed.Get();
            if (beneath != nullptr && beneath != dropped)
                Send(beneath, &entry, [dropped](IUIEventReceiver& r) { r.OnDrop(dropped); });
        }
        Send(entry.pressed.Get(), &entry, [](IUIEventReceiver& r) { r.OnDragEnd(); });
        return;
    }
    if (canceled)
        return;
    // A press that stayed put clicks only when it lifts over what it pressed.
    Entity* beneath = entry.fallThrough ? pressed : EntityUnder(touch.position);
    if (beneath != pressed)
        return;
    Send(pressed, &entry, [](IUIEventReceiver& r) { r.OnClick(); });
    const double now = Time::unscaledTime();
    // The second click gets `OnClick` as well as `OnDoubleClick`. Setting the time to -1 then
    // starts a new pair: with a limit of 0.3, clicks at 1.0, 1.2 and 1.4 make one double click,
    // and the third counts as a first.
    if (state.lastClicked.Get() == pressed && state.lastClickTime >= 0.0 &&
        now - state.lastClickTime <= DoubleClickTime()) {
        Send(pressed, &entry, [](IUIEventReceiver& r) { r.OnDoubleClick(); });
        state.lastClickTime = -1.0;
    } else {
        state.lastClicked = Ref<Entity>(pressed);
        state.lastClickTime = now;
    }
}

void Hover(bool blocked) {
    UIState& state = State();
    if (Input::IsPointerDown())
        return;
    // While the pointer is down, hover stays as it was. A blocker counts as nothing under the
    // pointer, so the entity hovered before gets its `OnHover(false)`.
    Entity* now = blocked ? nullptr : EntityUnder(Input::PointerPosition());
    if (now == state.hovered.Get())
        return;
    Entity* previous = state.hovered.Get();
    state.hovered = Ref<Entity>(now);
    Send(previous, nullptr, [](IUIEventReceiver& r) { r.OnHover(false); });
    Send(now, nullptr, [](IUIEventReceiver& r) { r.OnHover(true); });
}

}  // namespace

void UICamera::ProcessTouches() {
    UIState& state = State();
    // Read once, so that all touches of this call are treated alike even if a handler turns a
    // blocker on or off.
    const bool blocked = UIBlocker::IsBlocking();
    // Copy: a handler may change the scene, though not the frame's touches.
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            // A touch that something over the game took is no widget's.
            if (!Input::IsClaimed(touch.touchId))
                Began(touch, blocked);
            continue;
        }
        auto found = state.touches.find(touch.touchId);
        // Touches without an entry are ignored to their end, such as those already claimed when
        // they began.
        if (found == state.touches.end())
            continue;
        // Touches on no widget stay the board's; the others stay claimed.
        if (found->second.blocked || !found->second.fallThrough)
            Input::ClaimTouch(touch.touchId);
        if (touch.phase == TouchPhase::Moved) {
            Moved(touch, found->second);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // `Ended` works on a copy, and the entry is erased by id instead of by iterator, so
            // neither step depends on the entry outliving the handlers.
            UITouchState entry = found->second;
            Ended(touch, entry, touch.phase == TouchPhase::Canceled);
            State().touches.erase(touch.touchId);
        }
    }
    Hover(blocked);
    if (const float wheel = Input::WheelDelta(); wheel != 0.0f) {
        // This follows `Hover`, so the wheel goes to what that call has just found; the
        // fall-through target gets it when nothing is hovered.
        Entity* target = State().hovered.Get();
        if (target == nullptr)
            target = State().fallThrough.Get();
        Send(target, nullptr, [wheel](IUIEventReceiver& r) { r.OnScroll(wheel); });
    }
    if (Input::GetKeyDown(Key::Enter))
        Send(State().selected.Get(), nullptr, [](IUIEventReceiver& r) { r.OnSubmit(); });
}

}  // namespace Engine

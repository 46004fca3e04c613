#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "framework/foundation/Singleton.h"
#include "platform/input/Input.h"
#include "platform/input/Signal.h"
#include "platform/widgets/events/UIEventReceiver.h"

namespace Korvo {

/// Receives the input that no widget claims (it makes its entity the UI camera's
/// fall-through target when created) and re-publishes it as plain events any code can
/// subscribe to. On top of the kit's messages it splits a press into start and end,
/// drops the first movement of every drag, and recognises a two-finger pinch from the drag
/// movements, reported as the finger distance over the distance at the pinch's start.
///
/// The flags are updated before an event is raised. A handler added while an event is
/// being raised is first called at the next raise. Subscribers unsubscribe themselves: the
/// catcher made by `instance` survives scene loads.
class FallThroughCatcher : public SingletonMB<FallThroughCatcher>, public Engine::IUIEventReceiver {
public:
    Engine::Signal<void(bool)> onPress;
    Engine::Signal<void()> onPressStart;
    Engine::Signal<void()> onPressEnd;
    Engine::Signal<void(bool)> onSelect;
    Engine::Signal<void()> onClick;
    Engine::Signal<void()> onDoubleClick;
    Engine::Signal<void()> onDragStart;
    Engine::Signal<void()> onDragEnd;
    /// A drag movement with fewer than two touches down, from the drag's second movement on.
    Engine::Signal<void(glm::vec2)> onDrag;
    Engine::Signal<void(Engine::Entity*)> onDragOver;
    Engine::Signal<void(Engine::Entity*)> onDragOut;
    Engine::Signal<void(Engine::Entity*)> onDrop;
    /// The current finger distance over the distance at the pinch's start (1 when the
    /// pinch began with both fingers on one point).
    Engine::Signal<void(float)> onPinch;
    Engine::Signal<void()> onPinchStart;
    /// A press ended during a pinch with at most one touch left down.
    Engine::Signal<void()> onPinchEnd;
    Engine::Signal<void(bool)> onHover;
    Engine::Signal<void(float)> onScroll;
    Engine::Signal<void(Engine::Key)> onKey;
    Engine::Signal<void(const std::string&)> onInput;
    Engine::Signal<void()> onSubmit;
    Engine::Signal<void(bool)> onTooltip;

    bool isRunningPinch() const { return runningPinch; }
    bool isRunningDrag() const { return runningDrag; }
    bool isPressing() const { return pressing; }
    float initialDistanceOfPinch() const { return initialDistance; }

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnPress(bool pressed) override;
    void OnSelect(bool selected) override { onSelect.Raise(selected); }
    void OnClick() override { onClick.Raise(); }
    void OnDoubleClick() override { onDoubleClick.Raise(); }
    void OnDragStart() override { onDragStart.Raise(); }
    void OnDragEnd() override;
    void OnDragOver(Engine::Entity* dragged) override { onDragOver.Raise(dragged); }
    void OnDragOut(Engine::Entity* dragged) override { onDragOut.Raise(dragged); }
    void OnDrag(glm::vec2 delta) override;
    void OnDrop(Engine::Entity* dropped) override { onDrop.Raise(dropped); }
    void OnHover(bool isOver) override { onHover.Raise(isOver); }
    void OnScroll(float delta) override { onScroll.Raise(delta); }
    void OnKey(Engine::Key key) override { onKey.Raise(key); }
    void OnInput(const std::string& text) override { onInput.Raise(text); }
    void OnSubmit() override { onSubmit.Raise(); }
    void OnTooltip(bool show) override { onTooltip.Raise(show); }
    void OnPinch();

    bool runningPinch = false;
    bool runningDrag = false;
    bool pressing = false;
    float initialDistance = 0.0f;
};

}  // namespace Korvo

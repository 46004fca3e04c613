#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/widgets/events/UIEventReceiver.h"

namespace Engine {

/// Hands the UI camera's events about one entity to callbacks set in code, for objects
/// whose scripts do not receive events themselves (a scroll bar that a list follows).
/// Each callback receives the entity; unset ones are skipped.
class UIEventListener : public Component, public IUIEventReceiver {
public:
    /// The listener of an entity, added when it has none.
    static UIEventListener& Get(Entity& target);

    std::function<void(Entity*, bool)> onPress;
    std::function<void(Entity*)> onClick;
    std::function<void(Entity*)> onDoubleClick;
    std::function<void(Entity*, bool)> onHover;
    std::function<void(Entity*, bool)> onSelect;
    std::function<void(Entity*)> onDragStart;
    std::function<void(Entity*, glm::vec2)> onDrag;
    std::function<void(Entity*)> onDragEnd;
    std::function<void(Entity*, float)> onScroll;

    bool WantsUpdates() const override { return false; }
    void OnPress(bool pressed) override { Call(onPress, pressed); }
    void OnClick() override { Call(onClick); }
    void OnDoubleClick() override { Call(onDoubleClick); }
    void OnHover(bool isOver) override { Call(onHover, isOver); }
    void OnSelect(bool selected) override { Call(onSelect, selected); }
    void OnDragStart() override { Call(onDragStart); }
    void OnDrag(glm::vec2 delta) override { Call(onDrag, delta); }
    void OnDragEnd() override { Call(onDragEnd); }
    void OnScroll(float delta) override { Call(onScroll, delta); }

private:
    template <class F, class... A>
    void Call(const F& callback, A... arguments) {
        if (!callback)
            return;
        // A copy: the callback may replace itself or destroy the entity.
        auto call = callback;
        call(&entity(), arguments...);
    }
};

}  // namespace Engine

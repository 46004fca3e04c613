#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/input/Input.h"

namespace Engine {

class Entity;

/// What a component implements to hear the UI camera's input events about its entity:
/// the entity of a widget that a touch lands on (one with `raycastTarget`), or the
/// fall-through target for touches that land on no widget. Every operation does nothing
/// unless overridden.
///
/// A touch that lands on a widget reports, in order: `OnSelect(true)` when the entity was
/// not selected, `OnPress(true)`; when it moves past the drag threshold `OnDragStart`,
/// then `OnDrag` with each movement in pixels (and `OnDragOver`/`OnDragOut` to what it
/// passes over); when it lifts, `OnPress(false)`, then `OnDrop` to what lies beneath and
/// `OnDragEnd` after a drag, or `OnClick` (and `OnDoubleClick` for a second click soon
/// after) when it did not drag and lifts over the same entity. The mouse pointer reports
/// `OnHover`, the wheel `OnScroll`.
class IUIEventReceiver {
public:
    virtual ~IUIEventReceiver() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(glm::vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDragOver(Entity* /*dragged*/) {}
    virtual void OnDragOut(Entity* /*dragged*/) {}
    virtual void OnDrop(Entity* /*dropped*/) {}
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnKey(Key /*key*/) {}
    virtual void OnInput(const std::string& /*text*/) {}
    virtual void OnSubmit() {}
    virtual void OnTooltip(bool /*show*/) {}
};

}  // namespace Engine

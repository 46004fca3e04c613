#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/widgets/core/UIState.h"
#include "platform/widgets/events/UIEventReceiver.h"

namespace Engine {

class Camera;
class UIWidget;

/// The UI's event system, on the entity of the camera that draws the UI. In the frame's
/// touch phase it hit-tests every new touch against the widgets that take touches
/// (`raycastTarget`) on the layers its camera sees, the front one first (panel depth,
/// then widget depth), claims the touch for the UI (no gesture reaches the board) and
/// sends that widget's entity the touch's events (see `IUIEventReceiver`). A touch that
/// lands on no widget is not claimed; its events go to the fall-through target, if one is
/// set. While a `UIBlocker` is active every touch is claimed and reports nothing.
class UICamera : public Component {
public:
    /// What the player points with; the desktop's mouse counts as touch input.
    enum class ControlScheme : std::uint8_t { Mouse, Touch, Controller };
    static ControlScheme currentScheme() { return ControlScheme::Touch; }

    static void Describe(Fields<UICamera>& fields) {
        fields.Add("dragThreshold", &UICamera::dragThreshold);
        fields.Add("doubleClickTime", &UICamera::doubleClickTime);
    }

    /// Pixels a touch moves before it counts as a drag and no longer clicks.
    float dragThreshold = 12.0f;
    /// Seconds within which a second click on the same entity is a double click.
    float doubleClickTime = 0.3f;

    /// The camera this event system uses: the one on its entity, else the main camera.
    Camera* camera() const;

    /// The object that receives the events of touches that hit no widget.
    static Entity* fallThrough();
    static void SetFallThrough(Entity* target);
    static Entity* hoveredObject();
    static Entity* selectedObject();
    /// The touch whose events are being sent, or null outside a send.
    static const UITouchState* currentTouch();
    /// Whether any touch is dragging.
    static bool isDragging();
    /// Touches that are down now (the input sources a pinch counts).
    static int ActiveTouchCount();
    /// The position of the touch that went down `index`-th among those down now; (0, 0) when none.
    static glm::vec2 TouchPosition(int index);

    /// The front widget that takes touches at a screen pixel, or null.
    static UIWidget* Raycast(glm::vec2 pixel);
    /// The camera among the UI cameras (else all cameras) that draws `layer`, or null.
    static Camera* FindCameraForLayer(int layer);
    /// Calls `send` on every enabled event receiver of the entity.
    static void Notify(Entity* target, const std::function<void(IUIEventReceiver&)>& send);

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ProcessTouches();
};

/// While active and enabled, swallows every touch: the input blocker that screens switch
/// on around their animations and waits.
class UIBlocker : public Component {
public:
    /// Whether any blocker is active now.
    static bool IsBlocking();

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/widgets/events/EventDelegate.h"
#include "platform/widgets/events/UIEventReceiver.h"

namespace Engine {

class UIPanel;
class UIScrollBar;

/// Scrolls the content of a clipping panel: it sits on the panel's entity and moves that
/// entity while shifting the panel's clip offset the other way, so the window stays put
/// and the content slides. Drags reach it from its own entity or from items that carry a
/// `UIDragScrollView`; it keeps their momentum after release, takes the wheel, springs
/// back when the content was dragged past its bounds (`restrictWithinPanel`), and keeps
/// its scroll bars in step.
///
/// The content's bounds are those of every widget below its entity, in its panel's space.
class UIScrollView : public Component, public IUIEventReceiver {
public:
    enum class Movement : std::uint8_t { Horizontal, Vertical, Unrestricted };
    enum class DragEffect : std::uint8_t { None, Momentum, MomentumAndSpring };

    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("movement", &UIScrollView::movement);
        fields.Add("dragEffect", &UIScrollView::dragEffect);
        fields.Add("restrictWithinPanel", &UIScrollView::restrictWithinPanel);
        fields.Add("disableDragIfFits", &UIScrollView::disableDragIfFits);
        fields.Add("scrollWheelFactor", &UIScrollView::scrollWheelFactor);
        fields.Add("momentumAmount", &UIScrollView::momentumAmount);
        fields.Add("contentPivot", &UIScrollView::contentPivot);
        fields.Add("horizontalScrollBar", &UIScrollView::horizontalScrollBar);
        fields.Add("verticalScrollBar", &UIScrollView::verticalScrollBar);
        fields.Add("onDragStarted", &UIScrollView::onDragStarted);
        fields.Add("onDragFinished", &UIScrollView::onDragFinished);
        fields.Add("onMomentumMove", &UIScrollView::onMomentumMove);
        fields.Add("onStoppedMoving", &UIScrollView::onStoppedMoving);
        fields.Method("ResetPosition", &UIScrollView::ResetPosition);
    }

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35.0f;
    /// The point of the content that lines up with the same point of the view at rest
    /// (0, 1: top left).
    glm::vec2 contentPivot{0.0f, 1.0f};
    Ref<UIScrollBar> horizontalScrollBar;
    Ref<UIScrollBar> verticalScrollBar;
    EventDelegateList onDragStarted;
    EventDelegateList onDragFinished;
    EventDelegateList onMomentumMove;
    EventDelegateList onStoppedMoving;

    UIPanel* panel() const;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    /// The content's extent in the panel's local space.
    RectF bounds() const;
    /// Whether the content is larger than the view along a movable axis.
    bool shouldMove() const;
    bool isDragging() const { return dragging; }
    glm::vec3 currentMomentum() const { return momentum; }

    /// Moves the content by a local offset, keeping the window in place.
    void MoveRelative(glm::vec3 offset);
    /// Moves the content by a world offset.
    void MoveAbsolute(glm::vec3 offset);
    /// Brings the content back inside its bounds, at once or with a spring; true when it had to move.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    /// The correction that would bring the content inside its bounds.
    glm::vec2 ConstrainOffset() const;
    /// Places the content at a share of its scrolling range (0, 0: left and top).
    void SetDragAmount(float x, float y, bool updateScrollbars);
    /// Back to the content pivot's place.
    void ResetPosition();
    void UpdateScrollbars();
    /// Stops the spring and the momentum.
    void DisableSpring();

    /// Drags forwarded from items and the wheel.
    void Press(bool pressed);
    void Drag(glm::vec2 pixelDelta);
    void Scroll(float delta);

    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(glm::vec2 delta) override { Drag(delta); }
    void OnScroll(float delta) override { Scroll(delta); }

    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 ToParentLocal(glm::vec2 pixel) const;

    bool pressed = false;
    bool dragging = false;
    bool moving = false;
    glm::vec3 momentum{0.0f};
    float wheel = 0.0f;
};

/// Forwards the presses, drags and wheel of its entity (a list item) to a scroll view,
/// the nearest one above when none is set.
class UIDragScrollView : public Component, public IUIEventReceiver {
public:
    static void Describe(Fields<UIDragScrollView>& fields) {
        fields.Add("scrollView", &UIDragScrollView::scrollView);
    }
    Ref<UIScrollView> scrollView;

    bool WantsUpdates() const override { return false; }
    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;
    void OnScroll(float delta) override;

private:
    UIScrollView* Target();
};

/// Eases its entity's local position to `target`; a scroll view on the entity moves
/// through `MoveRelative`, so its clip stays in place. Disables itself on arrival and
/// runs `onFinished`.
class SpringPanel : public Component {
public:
    static void Describe(Fields<SpringPanel>& fields) {
        fields.Add("target", &SpringPanel::target);
        fields.Add("strength", &SpringPanel::strength);
        fields.Add("onFinished", &SpringPanel::onFinished);
    }
    glm::vec3 target{0.0f};
    float strength = 10.0f;
    EventDelegateList onFinished;

    static SpringPanel& Begin(Entity& entity, glm::vec3 position, float strength);
    void Update() override;
};

template <>
struct EnumNames<UIScrollView::Movement> {
    static const std::vector<std::pair<std::string_view, UIScrollView::Movement>>* Table() {
        static const std::vector<std::pair<std::string_view, UIScrollView::Movement>> table = {
            {"Horizontal", UIScrollView::Movement::Horizontal},
            {"Vertical", UIScrollView::Movement::Vertical},
            {"Unrestricted", UIScrollView::Movement::Unrestricted}};
        return &table;
    }
};

template <>
struct EnumNames<UIScrollView::DragEffect> {
    static const std::vector<std::pair<std::string_view, UIScrollView::DragEffect>>* Table() {
        static const std::vector<std::pair<std::string_view, UIScrollView::DragEffect>> table = {
            {"None", UIScrollView::DragEffect::None},
            {"Momentum", UIScrollView::DragEffect::Momentum},
            {"MomentumAndSpring", UIScrollView::DragEffect::MomentumAndSpring}};
        return &table;
    }
};

}  // namespace Engine

#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Geometry.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Entity.h"

namespace Engine {

class UIRoot;
class UIPanel;

/// One side of a rect's anchoring: the side follows the point at `relative` of the way
/// across the target's extent (0 its left or bottom, 1 its right or top), moved by
/// `absolute` design units. The target is `target`, or the nearest rect above this one
/// (finally the UI root's screen) when `toParent` is set. A side with neither is free.
struct UIAnchor {
    Ref<Entity> target;
    bool toParent = false;
    float relative = 0.0f;
    float absolute = 0.0f;

    bool IsActive() const { return toParent || target.WasAssigned(); }

    static void Describe(Fields<UIAnchor>& fields) {
        fields.Add("target", &UIAnchor::target);
        fields.Add("toParent", &UIAnchor::toParent);
        fields.Add("relative", &UIAnchor::relative);
        fields.Add("absolute", &UIAnchor::absolute);
    }
};

/// The base of everything laid out in the UI: widgets, panels and the UI root. A rect has
/// an extent in its own local space, an alpha that its descendants inherit, and four
/// optional anchors that place its sides relative to other rects whenever they move. A
/// rect under a UI root takes the root's layer when it is enabled.
///
/// Rects are renderers so that each widget takes its place in the frame's one sort with
/// the world's sprites; a rect that shows nothing (a panel, the root) adds no items.
/// Units are design units: the UI root scales its tree so that the design height fills
/// the screen.
class UIRect : public Renderer {
public:
    enum class AnchorUpdate : std::uint8_t { OnUpdate, OnEnable, OnStart };

    template <class Self>
    static void Describe(Fields<Self>& fields) {
        Renderer::Describe(fields);
        fields.Add("leftAnchor", &UIRect::leftAnchor);
        fields.Add("rightAnchor", &UIRect::rightAnchor);
        fields.Add("bottomAnchor", &UIRect::bottomAnchor);
        fields.Add("topAnchor", &UIRect::topAnchor);
        fields.Add("updateAnchors", &UIRect::updateAnchors);
    }

    UIAnchor leftAnchor;
    UIAnchor rightAnchor;
    UIAnchor bottomAnchor;
    UIAnchor topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

    /// The rect's own alpha (a widget's colour alpha, a panel's alpha).
    virtual float alpha() const = 0;
    virtual void SetAlpha(float value) = 0;
    /// The alpha it is drawn with: its own times that of every rect above it.
    float finalAlpha() const;

    /// The extent in local units, (x, y) its bottom left. An empty rect is a point.
    virtual RectF LocalRect() const { return {}; }
    /// Corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// The extent as seen from another transform's local space (axis-aligned bounds).
    RectF RectIn(const Transform* space) const;

    bool isAnchored() const { return isAnchoredHorizontally() || isAnchoredVertically(); }
    bool isAnchoredHorizontally() const { return leftAnchor.IsActive() || rightAnchor.IsActive(); }
    bool isAnchoredVertically() const { return bottomAnchor.IsActive() || topAnchor.IsActive(); }

    /// Anchors every side to `target` (the parent rect when null) with the given absolute
    /// offsets: the left and bottom sides to its left and bottom, the others to its right
    /// and top.
    void SetAnchor(Entity* target, float left, float bottom, float right, float top);
    /// Frees every side.
    void ClearAnchors();
    /// Moves the rect and its anchors together, so that the anchoring keeps the new place.
    void MoveRect(float dx, float dy);
    /// Places the sides by the anchors now.
    void UpdateAnchors();

    /// The nearest rect above this one, or null.
    UIRect* parentRect() const;
    /// The panel that draws this rect: the nearest panel on its entity or above it.
    UIPanel* panel() const;
    /// The UI root above this rect, or null.
    UIRoot* root() const;

    bool WantsUpdates() const override { return true; }
    void OnEnable() override;
    /// Runs the init step; a rect's own start-up belongs in `OnInit`.
    void Start() final;
    void LateUpdate() override;
    void Draw(RenderPass&) override {}

protected:
    /// The rect's init step, once, when it first starts. The base places the rect by its
    /// anchors when they update on start; an override calls it.
    virtual void OnInit();
    /// Places the rect at the given sides in its parent's local space. The base moves the
    /// transform to the left and bottom sides; sized rects override it.
    virtual void SetSides(float left, float bottom, float right, float top, bool horizontal, bool vertical);
    /// The rect's current sides in its parent's local space.
    RectF SidesInParent() const;
    /// Its size in its parent's units, exactly (a round trip through world space drifts).
    virtual glm::vec2 SizeInParent() const;

private:
    bool SideValue(const UIAnchor& anchor, bool horizontal, float& value) const;
};

template <>
struct EnumNames<UIRect::AnchorUpdate> {
    static const std::vector<std::pair<std::string_view, UIRect::AnchorUpdate>>* Table() {
        static const std::vector<std::pair<std::string_view, UIRect::AnchorUpdate>> table = {
            {"OnUpdate", UIRect::AnchorUpdate::OnUpdate},
            {"OnEnable", UIRect::AnchorUpdate::OnEnable},
            {"OnStart", UIRect::AnchorUpdate::OnStart}};
        return &table;
    }
};

}  // namespace Engine

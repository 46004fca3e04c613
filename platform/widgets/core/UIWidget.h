#pragma once

#include <glm/vec2.hpp>

#include "platform/render/scene/ColorField.h"
#include "platform/widgets/core/UIGeometry.h"
#include "platform/widgets/core/UIRect.h"
#include "platform/widgets/core/UISoftClip.h"

namespace Engine {

/// What a widget needs to add its items to one camera's pass.
struct UIDrawContext {
    RenderPass& pass;
    /// Local units to output pixels.
    Affine2D toOutput;
    /// Output pixels per local unit, vertically.
    float pixelScale = 1.0f;
    SortKey key;
    /// The clip of the widget's panel in output pixels, or null.
    const RectI* clip = nullptr;
    /// The colour the widget is drawn with: its colour with the inherited alpha.
    Color colour;
    /// The soft edges of its clipping panel, when `soft`.
    UISoftClip softClip;
    bool soft = false;
};

/// The base of every visible element: a rectangle of `width` × `height` design units
/// around its `pivot` (0 to 1 across, (0.5, 0.5) the centre), a colour with alpha, and a
/// `depth` that orders it among the widgets of its panel (higher in front). A widget with
/// `raycastTarget` takes touches: the UI camera sends its entity's event receivers the
/// touches that land on it.
///
/// Widgets draw in the frame's one sort: by their panel's sorting layer and order, then
/// the panel's depth, then their own depth; items that share a texture batch.
class UIWidget : public UIRect {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UIRect::Describe(fields);
        fields.Add("width", &UIWidget::width);
        fields.Add("height", &UIWidget::height);
        fields.Add("pivot", &UIWidget::pivot);
        fields.Add("depth", &UIWidget::depth);
        fields.Add("color", &UIWidget::color);
        fields.Add("raycastTarget", &UIWidget::raycastTarget);
        fields.Method("MakePixelPerfect", &UIWidget::MakePixelPerfect);
    }

    float width = 100.0f;
    float height = 100.0f;
    glm::vec2 pivot{0.5f, 0.5f};
    int depth = 0;
    Color color = Color::White();
    bool raycastTarget = false;

    float alpha() const override { return color.a; }
    void SetAlpha(float value) override { color.a = value; }
    RectF LocalRect() const override { return {-pivot.x * width, -pivot.y * height, width, height}; }

    void SetDimensions(float w, float h);
    /// Sizes the widget to its content's natural size (a sprite's image, a label's text).
    virtual void MakePixelPerfect() {}
    /// The widget's content changed; the next frame builds its mesh again.
    void MarkAsChanged() { ++changeCount; }
    unsigned changeCount = 0;

    /// The render queue of the draw call that drew the widget last, or -1 before it was
    /// first drawn; renderers kept in front of or behind a widget follow it.
    int drawCallQueue() const { return lastQueue; }

    /// Whether a world point lies on the widget (inside its rect and its panel's clip).
    bool HitTest(glm::vec3 world) const;

    /// Builds the widget's mesh in local units. Sprites fill it by their type; subclasses
    /// may replace it to build a mesh of their own.
    virtual void OnFill(UIGeometry& geometry);

    /// The world rectangle it covers, a little grown for outlines and shadows, so that
    /// cameras skip widgets that are off screen (the hidden rows of a list).
    RectF WorldBounds() const override;
    void Draw(RenderPass& pass) override;

protected:
    void SetSides(float left, float bottom, float right, float top, bool horizontal, bool vertical) override;
    glm::vec2 SizeInParent() const override;
    /// Adds the widget's items; the base draws nothing.
    virtual void DrawWidget(UIDrawContext&) {}

private:
    int lastQueue = -1;
};

}  // namespace Engine

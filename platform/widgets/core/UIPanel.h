#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Delegate.h"
#include "platform/widgets/core/UIRect.h"
#include "platform/widgets/core/UISoftClip.h"

namespace Engine {

/// A group of widgets drawn together: the widgets below it (up to the next panel) take
/// its `depth`, which orders panels against each other, its sorting layer and order, and
/// its render queue. Its `alpha` multiplies theirs. With clipping, only what lies inside
/// its clip region is drawn and hit; the region slides by `clipOffset`, so a scroll view
/// moves its panel one way and the offset the other to keep the window in place.
///
/// The panel's local z (the navigation stack puts panels 600 units apart) changes neither
/// the drawing order nor the clipping: the UI is flat.
class UIPanel : public UIRect {
public:
    enum class Clipping : std::uint8_t { None, SoftClip, ConstrainButDontClip };

    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UIRect::Describe(fields);
        fields.Add("depth", &UIPanel::depth);
        fields.Add("alpha", &UIPanel::panelAlpha);
        fields.Add("clipping", &UIPanel::clipping);
        fields.Add("baseClipRegion", &UIPanel::baseClipRegion);
        fields.Add("clipOffset", &UIPanel::clipOffset);
        fields.Add("clipSoftness", &UIPanel::clipSoftness);
    }

    int depth = 0;
    float panelAlpha = 1.0f;
    Clipping clipping = Clipping::None;
    /// Centre x, centre y, width, height of the clip region in local units.
    glm::vec4 baseClipRegion{0.0f, 0.0f, 300.0f, 200.0f};
    glm::vec2 clipOffset{0.0f, 0.0f};
    /// How far in from the clip's edges drawing fades in, in local units (0: a sharp cut).
    glm::vec2 clipSoftness{0.0f, 0.0f};

    /// Runs whenever `SetClipOffset` moves the clip region: wrap-around content re-binds
    /// its items inside the move.
    Delegate<void()> onClipMove;
    /// Moves the clip region and tells `onClipMove`.
    void SetClipOffset(glm::vec2 offset);

    float alpha() const override { return panelAlpha; }
    void SetAlpha(float value) override { panelAlpha = value; }

    bool clips() const { return clipping == Clipping::SoftClip; }
    /// The clip region with its offset applied (centre x, centre y, width, height).
    glm::vec4 finalClipRegion() const;
    /// The clip region when the panel clips or constrains, else the screen of its root.
    RectF LocalRect() const override;
    /// The size of the view: the clip region's, or the screen's.
    glm::vec2 GetViewSize() const;

    /// Whether a world point is inside this panel's clip (always, without clipping).
    bool IsVisible(glm::vec3 world) const;
    /// The clip of this panel and the clipping panels above it in output pixels; false
    /// when nothing clips.
    bool ClipInOutput(const RenderPass& pass, RectI& out) const;
    /// The soft edges of the nearest clipping panel with softness (this one or above) in
    /// output pixels; false when none fades.
    bool SoftClipInOutput(const RenderPass& pass, UISoftClip& out) const;
    /// The sort key of one of its widgets at `widgetDepth`.
    SortKey KeyForWidget(const RenderPass& pass, int widgetDepth);
    /// The render queue its widgets draw at.
    std::int32_t RenderQueue() const { return EffectiveRenderQueue(); }

    /// How far a content rectangle (min and max corners in the panel's local units) must
    /// move to lie inside the clip region, or to cover it when it is larger.
    glm::vec2 CalculateConstrainOffset(glm::vec2 min, glm::vec2 max) const;

protected:
    void SetSides(float left, float bottom, float right, float top, bool horizontal, bool vertical) override;
};

template <>
struct EnumNames<UIPanel::Clipping> {
    static const std::vector<std::pair<std::string_view, UIPanel::Clipping>>* Table() {
        static const std::vector<std::pair<std::string_view, UIPanel::Clipping>> table = {
            {"None", UIPanel::Clipping::None},
            {"SoftClip", UIPanel::Clipping::SoftClip},
            {"ConstrainButDontClip", UIPanel::Clipping::ConstrainButDontClip}};
        return &table;
    }
};

}  // namespace Engine

#pragma once

#include <vector>

#include "platform/widgets/core/UIRect.h"

namespace Engine {

/// The top of a scene's UI: it scales its tree so that the active height in design units
/// spans `worldHeight` world units (a UI camera of orthographic size 1 shows it whole),
/// and its rect is the screen, so that widgets can anchor to the screen's edges.
///
/// The active height is `manualHeight`, except on screens too narrow for `manualWidth`
/// (with both fits on), where it grows so that the design width still fits: the
/// 1080 × 1920 design holds from 3:4 (wider, more room at the sides) to 9:21 (taller, more
/// room above and below).
class UIRoot : public UIRect {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UIRect::Describe(fields);
        fields.Add("manualHeight", &UIRoot::manualHeight);
        fields.Add("manualWidth", &UIRoot::manualWidth);
        fields.Add("fitWidth", &UIRoot::fitWidth);
        fields.Add("fitHeight", &UIRoot::fitHeight);
        fields.Add("worldHeight", &UIRoot::worldHeight);
    }

    float manualHeight = 1920.0f;
    float manualWidth = 1080.0f;
    bool fitWidth = true;
    bool fitHeight = true;
    float worldHeight = 2.0f;

    /// The screen's height in design units now.
    float activeHeight() const;
    /// Width over height of the output.
    static float ScreenAspect();
    /// The active height for a screen of the given aspect.
    float ActiveHeightFor(float aspect) const;

    float alpha() const override { return 1.0f; }
    void SetAlpha(float) override {}
    RectF LocalRect() const override;

    /// Applies the scale for the current screen.
    void UpdateScale();

    /// The enabled roots, in the order they were enabled.
    static const std::vector<UIRoot*>& list();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace Engine

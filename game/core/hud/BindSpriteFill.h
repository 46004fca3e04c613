#pragma once

#include "framework/foundation/DataSetter.h"
#include "platform/render/scene/SpriteRenderer.h"

namespace Tallyplunk {

/// Shows one fraction key of the data context (0 to 1) as the fill of a sliced bar drawn in
/// the board's world: the sprite on its own entity keeps its left edge at `left` and grows to
/// `fullWidth` when the fraction is 1. A fraction outside 0 to 1 is clamped; an empty bar is
/// hidden, since a sliced sprite cannot be drawn narrower than its corners.
class BindSpriteFill : public Korvo::DataSetter<float> {
public:
    static void Describe(Engine::Fields<BindSpriteFill>& fields) {
        Korvo::DataSetter<float>::Describe(fields);
        fields.Add("left", &BindSpriteFill::left);
        fields.Add("fullWidth", &BindSpriteFill::fullWidth);
        fields.Add("minWidth", &BindSpriteFill::minWidth);
    }

    float left = 0.0f;
    float fullWidth = 1.0f;
    /// The narrowest drawn bar; a fill above 0 shows at least this width.
    float minWidth = 0.0f;

protected:
    using Korvo::DataSetter<float>::OnValueChanged;
    void OnValueChanged(float newValue) override;
};

}  // namespace Tallyplunk

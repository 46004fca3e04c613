#pragma once

#include "platform/widgets/visual/UISprite.h"

namespace Korvo {

/// A simple sprite with rounded corners of radius `round` (local units) built into its
/// mesh: quarter circles of up to 20 segments a corner. A radius above half the sprite's
/// width or height is not limited. Other sprite types and a radius of 0 or less use the
/// kit's own fill.
class UIRoundSprite : public Engine::UISprite {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        Engine::UISprite::Describe(fields);
        fields.Add("round", &UIRoundSprite::_round);
    }

    float round() const { return _round; }
    /// Stores the radius and rebuilds the mesh at the next frame.
    void SetRound(float value);
    void OnFill(Engine::UIGeometry& geometry) override;

private:
    float _round = 0.0f;
};

}  // namespace Korvo

#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace Tallyplunk {

/// Sizes and places the board's camera (on its own entity) so that the board's content, from
/// `top` down to `bottom` and `halfWidth` either side of the middle in world units, is whole
/// on screen and clear of the ad banner along the bottom, which is `bannerShare` of the
/// screen's width high. The view is never smaller than `minSize`; room to spare above the
/// banner is shared out above and below the content. The fit is made again whenever the
/// output size changes.
class BoardCameraFit : public Engine::Component {
public:
    static void Describe(Engine::Fields<BoardCameraFit>& fields) {
        fields.Add("top", &BoardCameraFit::top);
        fields.Add("bottom", &BoardCameraFit::bottom);
        fields.Add("halfWidth", &BoardCameraFit::halfWidth);
        fields.Add("minSize", &BoardCameraFit::minSize);
        fields.Add("bannerShare", &BoardCameraFit::bannerShare);
    }

    float top = 6.4f;
    float bottom = -5.45f;
    float halfWidth = 3.6f;
    float minSize = 6.4f;
    float bannerShare = 144.0f / 1080.0f;

    void Start() override { Fit(); }
    void Update() override { Fit(); }
    bool WantsUpdates() const override { return true; }

private:
    void Fit();
    glm::ivec2 fitted{0, 0};
};

}  // namespace Tallyplunk

/*
 * Builds the rounded sprite from vertical strips: a left cap whose strips grow taller towards the
 * middle, one full-height quad, and a right cap that mirrors the left. One table of quarter-circle
 * points serves all four corners. A radius of 15 gives 8 segments, so 17 quads and 68 vertices are
 * appended.
 */
#include "framework/ui/layout/UIRoundSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvo {

ENGINE_COMPONENT(UIRoundSprite);

void UIRoundSprite::SetRound(float value) {
    _round = value;
    MarkAsChanged();
}

void UIRoundSprite::OnFill(Engine::UIGeometry& out) {
    // Written as a negated test so that a NaN radius also takes the kit's fill.
    if (type != Type::Simple || !(_round > 0.0f)) {
        Engine::UISprite::OnFill(out);
        return;
    }
    const Engine::RectF r = LocalRect();
    const float xl = r.x, yb = r.y, xr = r.x + r.w, yt = r.y + r.h;
    const float ul = 0.0f, vb = 0.0f, ur = 1.0f, vt = 1.0f;
    const float rad = _round;
    // One segment per two units of radius, rounded up and capped at 20, which keeps index `n`
    // inside the 21-entry arrays.
    const int n = std::min(20, static_cast<int>(std::ceil(rad * 0.5f)));
    // The points of a quarter circle from (0, 0) to (1, 1); fixed-size, no allocation.
    float px[21];
    float py[21];
    for (int k = 0; k < n; ++k) {
        // The angle runs from -180 degrees towards -90. With `n` = 2, `k` = 1 gives -135 degrees,
        // so `px` is about 0.29 and `py` about 0.71.
        const float a = (90.0f / static_cast<float>(n) * static_cast<float>(k) - 180.0f) *
                        std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(a);
        px[k] = 1.0f + c;
        py[k] = std::sqrt(std::max(0.0f, 1.0f - c * c));
    }
    // Set exactly instead of computed, so the last strip of each cap meets the middle quad without
    // a rounding gap.
    px[n] = py[n] = 1.0f;
    const float uRad = rad * (ur - ul) / (xr - xl);
    const Engine::Color colour = drawingColour;
    const auto quad = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec2 ua, glm::vec2 ub,
                          glm::vec2 uc, glm::vec2 ud) {
        out.verts.insert(out.verts.end(), {a, b, c, d});
        out.uvs.insert(out.uvs.end(), {ua, ub, uc, ud});
        out.cols.insert(out.cols.end(), {colour, colour, colour, colour});
    };
    for (int k = 0; k < n; ++k) {
        const float x0 = xl + rad * px[k], x1 = xl + rad * px[k + 1];
        const float u0 = ul + uRad * px[k], u1 = ul + uRad * px[k + 1];
        quad({x0, yb + rad * (1 - py[k])}, {x0, yt - rad * (1 - py[k])}, {x1, yt - rad * (1 - py[k + 1])},
             {x1, yb + rad * (1 - py[k + 1])}, {u0, vb + uRad * (1 - py[k])}, {u0, vt - uRad * (1 - py[k])},
             {u1, vt - uRad * (1 - py[k + 1])}, {u1, vb + uRad * (1 - py[k + 1])});
    }
    quad({xl + rad, yb}, {xl + rad, yt}, {xr - rad, yt}, {xr - rad, yb}, {ul + uRad, vb}, {ul + uRad, vt},
         {ur - uRad, vt}, {ur - uRad, vb});
    // Runs from the right edge inwards, so `x0` lies to the right of `x1`.
    for (int k = 0; k < n; ++k) {
        const float x0 = xr - rad * px[k], x1 = xr - rad * px[k + 1];
        const float u0 = ur - uRad * px[k], u1 = ur - uRad * px[k + 1];
        quad({x0, yb + rad * (1 - py[k])}, {x0, yt - rad * (1 - py[k])}, {x1, yt - rad * (1 - py[k + 1])},
             {x1, yb + rad * (1 - py[k + 1])}, {u0, vb + uRad * (1 - py[k])}, {u0, vt - uRad * (1 - py[k])},
             {u1, vt - uRad * (1 - py[k + 1])}, {u1, vb + uRad * (1 - py[k + 1])});
    }
}

}  // namespace Korvo

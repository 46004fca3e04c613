/*
 * Softens a clip's edges by scaling vertex alpha. `ApplySoftClip` first has `Cut` split the
 * axis-aligned quads along the band lines, then multiplies the alpha of every corner by its share
 * of the fade. The cuts must come first, because the fade is read at corners alone: a quad that
 * spans the whole rect has its corners on the edges, where the share is 0, and would vanish.
 */
#include "platform/widgets/core/UISoftClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The strict order of the corners also turns away mirrored and empty quads, so `Cut` divides by a
// positive length.
bool AxisAligned(const Quad& q) {
    const Vertex* c = q.corners;  // top left, top right, bottom right, bottom left
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[0].x < c[1].x &&
           c[0].y < c[3].y;
}

// One `t` drives position, texture coordinates and colour, so a cut leaves the picture as it was.
// Alpha 100 and 200 at t = 0.25 give 125.
Vertex Blend(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(
            std::nearbyint(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    Vertex out;
    out.x = a.x + (b.x - a.x) * t;
    out.y = a.y + (b.y - a.y) * t;
    out.u = a.u + (b.u - a.u) * t;
    out.v = a.v + (b.v - a.v) * t;
    out.colour = {mix(a.colour.r, b.colour.r), mix(a.colour.g, b.colour.g), mix(a.colour.b, b.colour.b),
                  mix(a.colour.a, b.colour.a)};
    return out;
}

/// Cuts every axis-aligned quad that a vertical (or horizontal) line crosses in two.
void Cut(std::vector<Quad>& quads, float at, bool vertical) {
    const std::size_t count = quads.size();
    // The halves appended below touch the line without crossing it, so they need no second visit.
    for (std::size_t i = 0; i < count; ++i) {
        Quad& q = quads[i];
        if (!AxisAligned(q))
            continue;
        const float from = vertical ? q.corners[0].x : q.corners[0].y;
        const float to = vertical ? q.corners[1].x : q.corners[3].y;
        if (!(at > from && at < to))
            continue;
        // A quad from 0 to 200 cut at 50 gives t = 0.25.
        const float t = (at - from) / (to - from);
        Quad first = q, second = q;
        if (vertical) {
            const Vertex top = Blend(q.corners[0], q.corners[1], t);
            const Vertex bottom = Blend(q.corners[3], q.corners[2], t);
            first.corners[1] = top;
            first.corners[2] = bottom;
            second.corners[0] = top;
            second.corners[3] = bottom;
        } else {
            const Vertex left = Blend(q.corners[0], q.corners[3], t);
            const Vertex right = Blend(q.corners[1], q.corners[2], t);
            first.corners[3] = left;
            first.corners[2] = right;
            second.corners[0] = left;
            second.corners[1] = right;
        }
        quads[i] = first;
        quads.push_back(second);
    }
}

}  // namespace

void ApplySoftClip(std::vector<Quad>& quads, const UISoftClip& soft) {
    if (!soft.IsSoft())
        return;
    const RectF& r = soft.rect;
    // Cut at the edges too: what lies beyond is clipped, and the fade must end there.
    if (soft.band.x > 0.0f)
        for (float at : {r.x, r.x + soft.band.x, r.Right() - soft.band.x, r.Right()})
            Cut(quads, at, true);
    if (soft.band.y > 0.0f)
        for (float at : {r.y, r.y + soft.band.y, r.Bottom() - soft.band.y, r.Bottom()})
            Cut(quads, at, false);
    // With the rect from 100 to 300 and a band of 20, a corner at 105 gets 5 / 20 = 0.25 from the
    // left and 1 from the right. An axis without a band counts as 1, which also avoids dividing by
    // zero.
    auto share = [](float distance, float band) {
        return band > 0.0f ? std::clamp(distance / band, 0.0f, 1.0f) : 1.0f;
    };
    for (Quad& q : quads)
        for (Vertex& v : q.corners) {
            const float fade = share(v.x - r.x, soft.band.x) * share(r.Right() - v.x, soft.band.x) *
                               share(v.y - r.y, soft.band.y) * share(r.Bottom() - v.y, soft.band.y);
            v.colour.a = static_cast<std::uint8_t>(std::nearbyint(static_cast<float>(v.colour.a) * fade));
        }
}

}  // namespace Engine

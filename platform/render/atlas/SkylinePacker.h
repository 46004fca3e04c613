#pragma once

#include <optional>
#include <vector>

#include "platform/render/Geometry.h"

namespace Engine {

/// Places rectangles in a fixed page by keeping the skyline of what is placed: each new
/// rectangle goes where its top edge ends lowest (then leftmost). Quick, and tight enough
/// for sprites and glyphs of mixed sizes that arrive one at a time.
class SkylinePacker {
public:
    SkylinePacker(int width, int height);

    /// A free place for a `width` × `height` rectangle, which is then taken; none when it
    /// does not fit anywhere.
    std::optional<RectI> Insert(int width, int height);
    /// Empties the page.
    void Reset();

    int Width() const { return pageWidth; }
    int Height() const { return pageHeight; }
    /// The share of the page's area that is taken, from 0 to 1.
    float Occupancy() const;

private:
    struct Segment {
        int x;
        int y;
        int width;
    };

    /// The lowest y at which a rectangle of `width` can stand from segment `index`, or -1.
    int Fit(std::size_t index, int width, int height) const;

    int pageWidth;
    int pageHeight;
    long long usedArea = 0;
    std::vector<Segment> skyline;
};

}  // namespace Engine

/*
 * Packs rectangles into a page by tracking only the upper outline of what is placed, as segments
 * ordered by x that together span the page width. Insert asks Fit for a resting height at each
 * segment's start, takes the best one and splices the new top into the outline. Space covered by
 * an overhang is not offered again until Reset.
 */
#include "platform/render/atlas/SkylinePacker.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

SkylinePacker::SkylinePacker(int width, int height) : pageWidth(width), pageHeight(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a packer needs a positive page size");
    Reset();
}

void SkylinePacker::Reset() {
    skyline.clear();
    skyline.push_back({0, 0, pageWidth});
    usedArea = 0;
}

float SkylinePacker::Occupancy() const {
    // Only placed rectangles count as used, so covered gaps keep this below 1. The product is
    // taken in double, where two large int sizes cannot overflow.
    return static_cast<float>(static_cast<double>(usedArea) / (static_cast<double>(pageWidth) * pageHeight));
}

int SkylinePacker::Fit(std::size_t index, int width, int height) const {
    const int x = skyline[index].x;
    if (x + width > pageWidth)
        return -1;
    int y = 0;
    int remaining = width;
    // The rectangle rests on the highest segment it spans: over heights 3 and 2 it stands at 3.
    for (std::size_t i = index; remaining > 0; ++i) {
        if (i >= skyline.size())
            return -1;
        y = std::max(y, skyline[i].y);
        if (y + height > pageHeight)
            return -1;
        remaining -= skyline[i].width;
    }
    return y;
}

std::optional<RectI> SkylinePacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > pageWidth || height > pageHeight)
        return std::nullopt;
    int bestTop = pageHeight + 1;
    int bestY = 0;
    int bestX = 0;
    std::size_t bestIndex = skyline.size();
    for (std::size_t i = 0; i < skyline.size(); ++i) {
        const int y = Fit(i, width, height);
        // Segments run from left to right, so the strict comparison keeps the leftmost of equal
        // tops.
        if (y >= 0 && y + height < bestTop) {
            bestTop = y + height;
            bestY = y;
            bestX = skyline[i].x;
            bestIndex = i;
        }
    }
    if (bestIndex == skyline.size())
        return std::nullopt;

    // The new segment covers [bestX, bestX + width) at height bestY + height; the
    // segments under it shrink or go.
    const Segment placed{bestX, bestY + height, width};
    std::size_t i = bestIndex;
    // With page width 10 and segments {0,3,4} and {4,2,6}, a 5 × 1 rectangle goes to x 4, y 2. Its
    // top {4,3,5} is inserted, the old segment shrinks to {9,2,1}, and the merge below leaves
    // {0,3,9} and {9,2,1}.
    skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(i), placed);
    ++i;
    while (i < skyline.size()) {
        Segment& segment = skyline[i];
        const int end = placed.x + placed.width;
        if (segment.x >= end)
            break;
        const int shrink = end - segment.x;
        if (segment.width <= shrink) {
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        segment.x += shrink;
        segment.width -= shrink;
        break;
    }
    // Neighbours at the same height become one segment, so the skyline stays short.
    for (std::size_t k = 0; k + 1 < skyline.size();) {
        if (skyline[k].y == skyline[k + 1].y) {
            skyline[k].width += skyline[k + 1].width;
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(k + 1));
        } else {
            ++k;
        }
    }
    usedArea += static_cast<long long>(width) * height;
    return RectI{bestX, bestY, width, height};
}

}  // namespace Engine

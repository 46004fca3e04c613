#include "game/core/board/BoardGeometry.h"

#include <cmath>

namespace Tallyplunk {
namespace {

// Whole cells below a position: rounded down while the rounded remainder stays under half a
// cell, else up.
float CellCount(float position, float cellSize, bool forceCeil) {
    float remainder = std::nearbyint(std::fmod(position, cellSize));
    float cells = position / cellSize;
    if (!forceCeil && cellSize * 0.5f > remainder)
        return std::floor(cells);
    return std::ceil(cells);
}

}  // namespace

std::int32_t BoardGeometry::GetGridX(float x) const {
    return static_cast<std::int32_t>(CellCount(x, cellSize, false));
}

std::int32_t BoardGeometry::GetGridY(float y, bool forceCeil) const {
    auto cells = static_cast<std::int32_t>(CellCount(y, cellSize, forceCeil));
    return gridRows - cells - 1;
}

}  // namespace Tallyplunk

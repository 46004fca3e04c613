#pragma once

#include <cstdint>

namespace Tallyplunk {

/// The board's shape and the conversions between grid cells and local positions. Column x
/// lies at local x = cellSize · x; row y (0 the spawn row at the top, gridRows − 1 the bottom
/// row) at local y = cellSize · (gridRows − 1 − y). The board's scene component carries the
/// values; the board model keeps a copy.
struct BoardGeometry {
    std::int32_t gridCols = 5;
    /// Rows including the spawn row.
    std::int32_t gridRows = 7;
    float cellSize = 1.0f;

    float cellSizeHalf() const { return cellSize * 0.5f; }
    float GetRealX(std::int32_t x) const { return cellSize * static_cast<float>(x); }
    float GetRealY(std::int32_t y) const { return cellSize * static_cast<float>(gridRows - 1 - y); }

    /// The column of a local x. The remainder of x by the cell size is rounded to a whole
    /// number (halves to even) before it is compared with half a cell, so with a cell size of
    /// 1 a remainder up to one half rounds down and anything above rounds up.
    std::int32_t GetGridX(float x) const;
    /// The row of a local y, by the same test; `forceCeil` always takes the upper cell count.
    std::int32_t GetGridY(float y, bool forceCeil) const;
};

}  // namespace Tallyplunk

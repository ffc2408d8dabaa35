#pragma once

namespace draw {

// The room grid stands right of the sidebar: 16 by 12 tiles of 16 pixels, without gaps.
inline constexpr int kTilePx = 16;
inline constexpr int kGridLeftPx = 51;
inline constexpr int kGridTopPx = 0;

// The top-left corner of the cell in column 1 to 16 and row 1 to 12.
constexpr int CellLeftPx(int column) { return kGridLeftPx + kTilePx * (column - 1); }
constexpr int CellTopPx(int row) { return kGridTopPx + kTilePx * (row - 1); }

}  // namespace draw

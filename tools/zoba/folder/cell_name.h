#pragma once

#include <cstddef>
#include <string>

#include "data/room_grid.h"

namespace zoba {

// A cell as people read it: ours counted from 1, and as Tiled's status bar shows it,
// from 0: "column 7 row 6 (Tiled 6, 5)".
inline std::string CellName(int column, int row) {
  return "column " + std::to_string(column) + " row " + std::to_string(row) + " (Tiled " +
         std::to_string(column - 1) + ", " + std::to_string(row - 1) + ")";
}

// A cell counted from 0, row by row.
inline std::string CellName(std::size_t cell) {
  return CellName(static_cast<int>(cell % data::RoomGrid::kColumns) + 1,
                  static_cast<int>(cell / data::RoomGrid::kColumns) + 1);
}

}  // namespace zoba

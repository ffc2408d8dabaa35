#pragma once

#include <array>
#include <cstdint>

namespace data {

// The value of one grid cell; the room data gives it no meaning and keeps any value.
using TileCode = std::int16_t;

// One room: 16 columns by 12 rows, row by row from the top-left cell, as in the file.
class RoomGrid {
 public:
  static constexpr int kColumns = 16;
  static constexpr int kRows = 12;
  static constexpr int kCells = kColumns * kRows;

  // Columns 1 to 16, rows 1 to 12.
  TileCode& At(int column, int row) { return cells_[Index(column, row)]; }
  TileCode At(int column, int row) const { return cells_[Index(column, row)]; }
  std::array<TileCode, kCells>& Cells() { return cells_; }
  const std::array<TileCode, kCells>& Cells() const { return cells_; }

 private:
  static std::size_t Index(int column, int row) {
    return static_cast<std::size_t>(kColumns * (row - 1) + (column - 1));
  }

  std::array<TileCode, kCells> cells_{};
};

}  // namespace data

/*
 * Compares two grids of a room row by row, prints a line for each cell that differs and returns
 * their number, 0 for equal grids; the heading is only returned as text, so printing it is left to
 * the caller.
 */
#include "tools/zoba/folder/cell_changes.h"

#include "tools/zoba/folder/cell_name.h"

namespace zoba {

std::string ChangesHeading(const std::string& before, const std::string& after) {
  return "cells of " + before + " -> " + after + "\n";
}

int PrintCellChanges(std::ostream& out, int room, const data::RoomGrid& before, const data::RoomGrid& after) {
  int changes = 0;
  for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
    for (int column = 1; column <= data::RoomGrid::kColumns; ++column) {
      if (before.At(column, row) == after.At(column, row)) continue;
      out << "room " << room << " " << CellName(column, row) << ": " << before.At(column, row) << " -> "
          << after.At(column, row) << "\n";
      ++changes;
    }
  }
  return changes;
}

}  // namespace zoba

#pragma once

#include <ostream>
#include <string>

#include "data/room_grid.h"

namespace zoba {

// The changed cells of rooms as zoba diff tells them: a heading naming both sides,
// then a line a cell, "room 3 column 5 row 2 (Tiled 4, 1): 0 -> 11".
std::string ChangesHeading(const std::string& before, const std::string& after);
// The lines of one room's changed cells; gives how many there are.
int PrintCellChanges(std::ostream& out, int room, const data::RoomGrid& before, const data::RoomGrid& after);

}  // namespace zoba

#pragma once

#include <cstdint>
#include <span>

#include "data/room_grid.h"

namespace data {

// A room file's bytes as the tools see them, without opening it for writing.

// True when the bytes hold all 384 bytes of the room's cells.
bool HoldsWholeRoom(std::span<const std::uint8_t> file, int room);
// The room's cells from the bytes; cells past the end read as 0, as the editor reads them.
RoomGrid RoomFromBytes(std::span<const std::uint8_t> file, int room);
// The room's 384 cell bytes, little-endian, as the editor writes them.
void PutRoomBytes(const RoomGrid& grid, std::span<std::uint8_t, 2 * RoomGrid::kCells> bytes);

}  // namespace data

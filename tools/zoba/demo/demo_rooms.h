#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/room_grid.h"
#include "data/room_tables.h"

namespace zoba {

using DemoRooms = std::array<data::RoomGrid, data::kRoomCount>;

// Reads the rooms source: "legend CHARACTER CODE meaning" lines that give each
// character its tile code, then rooms 1 to 25 in order, each "room N name" and 12 rows
// of 16 characters.
DemoRooms ParseRoomSource(std::string_view text);

// The room file: our lead-in, then each room's cells and two tail bytes of our own,
// ending after the tail of room 25.
std::vector<std::uint8_t> RoomFileBytes(const DemoRooms& rooms);

}  // namespace zoba

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/room_grid.h"

namespace zoba {

// The game's rules for a room that the editor does not enforce.
inline constexpr data::TileCode kFloorCode = 0;
inline constexpr data::TileCode kGemCode = 2;
// Drawn like 11, but not in the palette.
inline constexpr data::TileCode kHiddenBatCode = 12;
inline constexpr data::TileCode kLastCodeWithImage = 12;

enum class Severity : std::uint8_t { Error, Warning };

struct Finding {
  int room = 0;
  Severity severity = Severity::Warning;
  // The cell it is about, column 1 to 16 and row 1 to 12, where there is one.
  std::optional<int> column;
  std::optional<int> row;
  std::string text;
};

// The gem count that the sidebar shows for a room, as a number.
int SidebarGems(int room);

// Errors for cells whose code has no image; warnings for a gem count other than the
// sidebar's, for code 12, and for a start or exit marker over a cell that is not floor.
std::vector<Finding> CheckRoom(int room, const data::RoomGrid& grid);

}  // namespace zoba

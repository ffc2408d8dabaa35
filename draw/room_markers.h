#pragma once

#include <span>

namespace draw {

class Screen;
struct TileSet;

inline constexpr int kFirstMarkerSlot = 10;
inline constexpr int kSecondMarkerSlot = 7;

// A marker image on a grid cell, column 1 to 16 and row 1 to 12.
struct MarkerPlacement {
  int room;
  int slot;
  int column;
  int row;
};

// The room's markers in the order they are put: its first marker, then its second
// (twice in room 25); none for a number outside 1 to 25.
std::span<const MarkerPlacement> MarkersOf(int room);

// The fixed markers of a room (1 to 25), ORed over the tiles of their cells, and room
// 18's caption in the display's own font, printed on the screen's display. Any other
// room number draws nothing.
void DrawRoomMarkers(Screen& screen, const TileSet& tiles, int room);

}  // namespace draw

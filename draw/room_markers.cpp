/*
 * Cuts a room's run of rows out of a constant table by binary search and ORs their images from the
 * tile bank onto the grid. The table must therefore stay sorted by room number, or rows would be
 * missed. Each call draws the whole run anew and remembers nothing, so the editor can repeat it on
 * every pass.
 */
#include "draw/room_markers.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "draw/grid_geometry.h"
#include "draw/screen.h"
#include "draw/tile_set.h"

namespace draw {

namespace {

// Each room's first marker, then its second; room 25 has the second one twice.
// clang-format off
constexpr auto kMarkerTable = std::to_array<MarkerPlacement>({
    {1, kFirstMarkerSlot, 8, 2},   {1, kSecondMarkerSlot, 1, 2},
    {2, kFirstMarkerSlot, 1, 8},   {2, kSecondMarkerSlot, 1, 2},
    {3, kFirstMarkerSlot, 4, 4},   {3, kSecondMarkerSlot, 16, 11},
    {4, kFirstMarkerSlot, 1, 6},   {4, kSecondMarkerSlot, 6, 1},
    {5, kFirstMarkerSlot, 1, 2},   {5, kSecondMarkerSlot, 16, 10},
    {6, kFirstMarkerSlot, 1, 2},   {6, kSecondMarkerSlot, 16, 2},
    {7, kFirstMarkerSlot, 16, 7},  {7, kSecondMarkerSlot, 1, 8},
    {8, kFirstMarkerSlot, 1, 2},   {8, kSecondMarkerSlot, 4, 6},
    {9, kFirstMarkerSlot, 14, 1},  {9, kSecondMarkerSlot, 9, 12},
    {10, kFirstMarkerSlot, 3, 12}, {10, kSecondMarkerSlot, 2, 1},
    {11, kFirstMarkerSlot, 6, 1},  {11, kSecondMarkerSlot, 16, 9},
    {12, kFirstMarkerSlot, 1, 4},  {12, kSecondMarkerSlot, 16, 4},
    {13, kFirstMarkerSlot, 1, 2},  {13, kSecondMarkerSlot, 16, 6},
    {14, kFirstMarkerSlot, 2, 1},  {14, kSecondMarkerSlot, 10, 12},
    {15, kFirstMarkerSlot, 1, 3},  {15, kSecondMarkerSlot, 8, 12},
    {16, kFirstMarkerSlot, 8, 2},  {16, kSecondMarkerSlot, 8, 1},
    {17, kFirstMarkerSlot, 8, 11}, {17, kSecondMarkerSlot, 13, 1},
    {18, kFirstMarkerSlot, 8, 11}, {18, kSecondMarkerSlot, 8, 1},
    {19, kFirstMarkerSlot, 16, 2}, {19, kSecondMarkerSlot, 1, 11},
    {20, kFirstMarkerSlot, 16, 2}, {20, kSecondMarkerSlot, 1, 4},
    {21, kFirstMarkerSlot, 16, 6}, {21, kSecondMarkerSlot, 1, 2},
    {22, kFirstMarkerSlot, 16, 11}, {22, kSecondMarkerSlot, 8, 1},
    {23, kFirstMarkerSlot, 1, 2},  {23, kSecondMarkerSlot, 16, 5},
    {24, kFirstMarkerSlot, 1, 6},  {24, kSecondMarkerSlot, 10, 1},
    {25, kFirstMarkerSlot, 2, 11}, {25, kSecondMarkerSlot, 16, 6},
    {25, kSecondMarkerSlot, 16, 7},
});
// clang-format on

constexpr int kCaptionRoom = 18;
constexpr int kCaptionRow = 1;
constexpr int kCaptionColumn = 14;
constexpr std::string_view kCaption = "The Crypt of Zobari!";

}  // namespace

std::span<const MarkerPlacement> MarkersOf(int room) {
  // Only the room is compared, so the zeros of the probe play no part. Room 25 gives three rows;
  // room 26 gives first and last both at the table's end, an empty span.
  auto [first, last] =
      std::equal_range(kMarkerTable.begin(), kMarkerTable.end(), MarkerPlacement{room, 0, 0, 0},
                       [](const MarkerPlacement& a, const MarkerPlacement& b) { return a.room < b.room; });
  return {first, last};
}

void DrawRoomMarkers(Screen& screen, const TileSet& tiles, int room) {
  for (const MarkerPlacement& marker : MarkersOf(room)) {
    TileImage image{TileImage::Source::Slot, marker.slot};
    // OR lets the tile show through where the image has colour 0, and repeating it changes
    // nothing; XOR would erase the marker on every second pass.
    PutImage(screen, CellLeftPx(marker.column), CellTopPx(marker.row), WordsOf(tiles, image), 0,
             PutAction::Or);
  }
  if (room == kCaptionRoom) {
    // Comes after the markers, so the text is printed over them; its 20 characters take columns 14
    // to 33.
    screen.Display().SetCursor(kCaptionRow, kCaptionColumn);
    screen.Display().PrintLine(kCaption);
  }
}

}  // namespace draw

/*
 * Checks one room against the game's rules and collects the results as findings instead of
 * stopping at the first. Three independent checks append to one list, so the order is cell codes
 * row by row, then the gem count, then the markers. One cell can appear twice, for instance when a
 * marker stands on a code without an image.
 */
#include "tools/zoba/rooms/room_rules.h"

#include <algorithm>

#include "data/room_tables.h"
#include "draw/room_markers.h"
#include "tools/zoba/folder/cell_name.h"

namespace zoba {

namespace {

void CheckCodes(int room, const data::RoomGrid& grid, std::vector<Finding>& findings) {
  for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
    for (int column = 1; column <= data::RoomGrid::kColumns; ++column) {
      data::TileCode code = grid.At(column, row);
      std::string where = CellName(column, row) + " holds " + std::to_string(code);
      // Code 12 passes this range test, since it has an image, and gets its warning in the next
      // branch.
      if (code < 0 || code > kLastCodeWithImage) {
        findings.push_back({room, Severity::Error, column, row, where + ", a code without an image"});
      } else if (code == kHiddenBatCode) {
        findings.push_back(
            {room, Severity::Warning, column, row, where + ", drawn like 11 but not in the palette"});
      }
    }
  }
}

void CheckGems(int room, const data::RoomGrid& grid, std::vector<Finding>& findings) {
  auto gems = std::count(grid.Cells().begin(), grid.Cells().end(), kGemCode);
  int expected = SidebarGems(room);
  if (gems == expected) return;
  // The count concerns the whole room, so the finding carries no column or row.
  findings.push_back({room, Severity::Warning, std::nullopt, std::nullopt,
                      std::to_string(gems) + (gems == 1 ? " gem" : " gems") + ", the sidebar says " +
                          std::to_string(expected)});
}

void CheckMarkers(int room, const data::RoomGrid& grid, std::vector<Finding>& findings) {
  for (const draw::MarkerPlacement& marker : draw::MarkersOf(room)) {
    data::TileCode code = grid.At(marker.column, marker.row);
    if (code == kFloorCode) continue;
    std::string which = marker.slot == draw::kFirstMarkerSlot ? "the start marker" : "the exit marker";
    findings.push_back({room, Severity::Warning, marker.column, marker.row,
                        which + " stands on " + CellName(marker.column, marker.row) + ", which holds " +
                            std::to_string(code) + ", not floor"});
  }
}

}  // namespace

int SidebarGems(int room) {
  std::string_view sidebar = data::GemCountText(room);
  // Just the first two characters are read and both must be digits: "04" gives 0 * 10 + 4 = 4.
  return (sidebar[0] - '0') * 10 + (sidebar[1] - '0');
}

std::vector<Finding> CheckRoom(int room, const data::RoomGrid& grid) {
  std::vector<Finding> findings;
  CheckCodes(room, grid, findings);
  CheckGems(room, grid, findings);
  CheckMarkers(room, grid, findings);
  return findings;
}

}  // namespace zoba

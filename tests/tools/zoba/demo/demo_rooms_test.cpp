/*
 * Checks the room file of the shared demo folder against the tables and drawing code that the
 * editor uses. DemoRoom reads one room at a time through the program's numbered files; the tests
 * then count its cells or compare them with what is drawn on a screen in memory. The demo rooms
 * thus have to agree with gem counts and marker places that are set outside the room file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "data/room_file.h"
#include "data/room_tables.h"
#include "draw/grid_geometry.h"
#include "draw/room_markers.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "platform/video.h"
#include "tests/tools/zoba/demo/demo_folder_fixture.h"

namespace {

using demo_testing::DemoFolder;
using demo_testing::FolderFiles;

constexpr data::TileCode kFloor = 0;
constexpr data::TileCode kGem = 2;
constexpr data::TileCode kHighestCode = 12;

data::RoomGrid DemoRoom(platform::Files& files, int room) {
  // ReadRoom finds the file by its number, so it must be open under that number before the call,
  // and it is closed again so that the next room can open it anew.
  files.OpenForBytes("ZOBA.ROO", data::kRoomFileNumber);
  data::RoomGrid grid;
  data::ReadRoom(files, room, grid);
  files.CloseFile(data::kRoomFileNumber);
  return grid;
}

TEST(DemoRooms, FileEndsAfterTheTailOfRoom25) {
  EXPECT_EQ(DemoFolder::Made().Read("ZOBA.ROO").size(),
            static_cast<std::size_t>(data::RoomCellsOffset(25) + 384 + 2));
}

TEST(DemoRooms, EachRoomHoldsTheGemsOfItsCountAndOnlyCodesWithImages) {
  FolderFiles folder(DemoFolder::Made().Path());
  for (int room = 1; room <= data::kRoomCount; ++room) {
    data::RoomGrid grid = DemoRoom(folder.Files(), room);
    const auto& cells = grid.Cells();
    EXPECT_EQ(std::count(cells.begin(), cells.end(), kGem), std::stoi(std::string(data::GemCountText(room))))
        << "room " << room;
    // Tile codes are signed, so the lower bound is tested too.
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(),
                            [](data::TileCode code) { return code >= 0 && code <= kHighestCode; }))
        << "room " << room;
  }
}

// The markers are the room's start and exit: the editor lays them over floor, never over
// a wall. Which cells they take is found by drawing them as the editor does.
TEST(DemoRooms, MarkersLieOverFloor) {
  FolderFiles folder(DemoFolder::Made().Path());
  std::ostringstream console;
  platform::Video video(console);
  draw::Screen screen(video);
  // The graphics mode comes before the tile set, whose images are built on this screen.
  screen.SetGraphicsMode(platform::ScreenMode::Colour16);
  draw::TileSet tiles;
  draw::BuildTileSet(screen, folder.Files(), "ZOBA.EGA", 6, tiles);

  for (int room = 1; room <= data::kRoomCount; ++room) {
    data::RoomGrid grid = DemoRoom(folder.Files(), room);
    // Without this, the markers of the room before would still be lit and be counted for this one.
    screen.ClearScreen();
    draw::DrawRoomMarkers(screen, tiles, room);
    int markedCells = 0;
    for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
      for (int column = 1; column <= data::RoomGrid::kColumns; ++column) {
        // The lower half of a cell: room 18's caption covers only the upper half of its row.
        bool marked = false;
        for (int v = 8; v < 16; ++v) {
          for (int u = 0; u < 16; ++u) {
            // One lit pixel among the 16 by 8 of the lower half is enough to mark the cell.
            marked = marked || video.Pixel(draw::CellLeftPx(column) + u, draw::CellTopPx(row) + v) != 0;
          }
        }
        if (!marked) continue;
        ++markedCells;
        EXPECT_EQ(grid.At(column, row), kFloor)
            << "room " << room << ", column " << column << ", row " << row;
      }
    }
    // The count keeps the test from passing on nothing: a room whose markers were not drawn would
    // have no marked cell to compare with floor.
    EXPECT_EQ(markedCells, room == 25 ? 3 : 2) << "room " << room;
  }
}

}  // namespace

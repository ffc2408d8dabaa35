/*
 * Draws rooms, tile samples and markers on an in-memory display and cuts the result out as
 * pictures. The constructor enters the screen mode and builds the tile set once, and the drawing
 * methods then reuse both. Each of them hands its drawing steps to Drawn, which clears the shared
 * screen first and copies the pixels out last, so a returned picture is not touched by later
 * drawing.
 */
#include "tools/zoba/rooms/render_rooms.h"

#include <array>

#include "draw/grid_geometry.h"
#include "draw/room_markers.h"
#include "editor/editor_screen.h"
#include "platform/run_time_error.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

std::string SheetFault(std::string_view sheet, const platform::RunTimeError& error) {
  std::string name(sheet);
  // This code alone gets the full description of the format; other errors keep their own text. The
  // bank is counted in words, hence two bytes for each.
  if (error.Code() == platform::ErrorCode::BadFileMode) {
    return name +
           ": not a tile sheet (a memory-image file: the byte 0xFD, a 7-byte header, then as many data " +
           "bytes as the header says, at most " + std::to_string(2 * draw::kImageBankWords) + ")";
  }
  return name + ": " + error.what();
}

}  // namespace

RoomRenderer::RoomRenderer(const std::string& directory, editor::DisplayChoice choice)
    : disk_(platform::MakeDirectoryFileSystem(directory)),
      files_(*disk_),
      video_(console_),
      screen_(video_),
      profile_(editor::ProfileFor(choice)) {
  // The mode comes first because the tile set is built with this screen.
  editor::EnterScreenMode(screen_, profile_);
  try {
    draw::BuildTileSet(screen_, files_, profile_.tileSheetFile, profile_.crossColour, tiles_);
  } catch (const platform::RunTimeError& error) {
    throw ToolError(SheetFault(profile_.tileSheetFile, error));
  }
}

Picture RoomRenderer::Render(int room, const data::RoomGrid& grid) {
  // The editor draws the grid on a cleared screen and lays the markers over it on the
  // next pass of its loop.
  return Drawn(room, kRoomWidthPx, kRoomHeightPx, [&] {
    editor::DrawRoomGrid(screen_, tiles_, grid, room);
    if (markersShown_) draw::DrawRoomMarkers(screen_, tiles_, room);
  });
}

Picture RoomRenderer::TileRow(int room) {
  data::RoomGrid grid;
  // Code 0 goes to column 1 and code 12 to column 13, so the images stand in code order in the top
  // row, which is all that is copied.
  for (int code = 0; code < kTileImageCount; ++code) grid.At(code + 1, 1) = static_cast<data::TileCode>(code);
  return Drawn(room, kTileImageCount * draw::kTilePx, draw::kTilePx,
               [&] { editor::DrawRoomGrid(screen_, tiles_, grid, room); });
}

Picture RoomRenderer::MarkerRow() {
  constexpr std::array kSlots{draw::kFirstMarkerSlot, draw::kSecondMarkerSlot};
  return Drawn(0, static_cast<int>(kSlots.size()) * draw::kTilePx, draw::kTilePx, [&] {
    for (std::size_t marker = 0; marker < kSlots.size(); ++marker) {
      draw::TileImage image{draw::TileImage::Source::Slot, kSlots[marker]};
      // Or on the cleared screen leaves the marker's own colours, with colour 0 around it. The
      // slots count from 0 but the grid's columns from 1.
      draw::PutImage(screen_, draw::CellLeftPx(static_cast<int>(marker) + 1), draw::kGridTopPx,
                     draw::WordsOf(tiles_, image), 0, draw::PutAction::Or);
    }
  });
}

Picture RoomRenderer::Drawn(int room, int widthPx, int heightPx, const std::function<void()>& draw) {
  screen_.ClearScreen();
  try {
    draw();
  } catch (const platform::RunTimeError& error) {
    // The room number serves this message alone; what is drawn depends on the callback.
    throw ToolError(std::string(profile_.tileSheetFile) + ": an image that room " + std::to_string(room) +
                    " shows cannot be put on the screen (" + error.what() + ")");
  }
  Picture picture = BlankPicture(widthPx, heightPx, video_);
  CopyFromScreen(video_, draw::kGridLeftPx, draw::kGridTopPx, widthPx, heightPx, picture, 0, 0);
  return picture;
}

}  // namespace zoba

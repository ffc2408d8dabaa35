#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "data/room_grid.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "editor/display_profile.h"
#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/video.h"
#include "tools/zoba/rooms/render_picture.h"

namespace zoba {

// The room grid is 16 by 12 tiles of 16 pixels.
inline constexpr int kRoomWidthPx = 256;
inline constexpr int kRoomHeightPx = 192;
// The codes 0 to 12 have an image in the grid.
inline constexpr int kTileImageCount = 13;

// Rooms drawn as the editor's grid shows them, on the program's own display and files
// over a game folder: the mode's tile sheet loaded and its composed tiles built as
// after the display-mode choice, then for each room its grid images and its markers.
class RoomRenderer {
 public:
  // A missing or damaged tile sheet is a ToolError that names it.
  RoomRenderer(const std::string& directory, editor::DisplayChoice choice);

  // The 256x192 pixels of the grid with the room's markers and room 18's caption, or
  // without them after ShowMarkers(false): the tiles alone, as a map editor shows them.
  Picture Render(int room, const data::RoomGrid& grid);
  void ShowMarkers(bool shown) { markersShown_ = shown; }
  // The grid images of the codes 0 to 12 in a row, in the room's style, each as the
  // grid draws it (code 0 as an empty cell).
  Picture TileRow(int room);
  // The first and the second marker image in a row, as put over an empty cell.
  Picture MarkerRow();

  // The display, the screen and the files, for drawing beside the rooms.
  platform::Video& Display() { return video_; }
  draw::Screen& Screen() { return screen_; }
  platform::Files& Files() { return files_; }
  const editor::DisplayProfile& Profile() const { return profile_; }

 private:
  // Clears the screen, draws, and takes the picture from the grid's top-left corner; an
  // image that cannot be put is a ToolError that names the sheet and the room.
  Picture Drawn(int room, int widthPx, int heightPx, const std::function<void()>& draw);

  std::unique_ptr<platform::FileSystem> disk_;
  platform::Files files_;
  std::ostringstream console_;
  platform::Video video_;
  draw::Screen screen_;
  editor::DisplayProfile profile_;
  draw::TileSet tiles_;
  bool markersShown_ = true;
};

}  // namespace zoba

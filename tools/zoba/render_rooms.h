#pragma once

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
#include "tools/zoba/render_picture.h"

namespace zoba {

// The room grid is 16 by 12 tiles of 16 pixels.
inline constexpr int kRoomWidthPx = 256;
inline constexpr int kRoomHeightPx = 192;

// Rooms drawn as the editor's grid shows them, on the program's own display and files
// over a game folder: the mode's tile sheet loaded and its composed tiles built as
// after the display-mode choice, then for each room its grid images and its markers.
class RoomRenderer {
 public:
  // A missing or damaged tile sheet is a ToolError that names it.
  RoomRenderer(const std::string& directory, editor::DisplayChoice choice);

  // The 256x192 pixels of the grid, room 18's caption included.
  Picture Render(int room, const data::RoomGrid& grid);

  // The display, the screen and the files, for drawing beside the rooms.
  platform::Video& Display() { return video_; }
  draw::Screen& Screen() { return screen_; }
  platform::Files& Files() { return files_; }
  const editor::DisplayProfile& Profile() const { return profile_; }

 private:
  std::unique_ptr<platform::FileSystem> disk_;
  platform::Files files_;
  std::ostringstream console_;
  platform::Video video_;
  draw::Screen screen_;
  editor::DisplayProfile profile_;
  draw::TileSet tiles_;
};

}  // namespace zoba

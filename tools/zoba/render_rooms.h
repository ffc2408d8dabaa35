#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "data/room_grid.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "editor/display_profile.h"
#include "platform/file_system.h"
#include "platform/headless/headless_host.h"
#include "platform/pc.h"
#include "tools/zoba/render_picture.h"

namespace zoba {

// The room grid is 16 by 12 tiles of 16 pixels.
inline constexpr int kRoomWidthPx = 256;
inline constexpr int kRoomHeightPx = 192;

// Rooms drawn as the editor's grid shows them, on the program's own PC model over a
// game folder: the mode's tile sheet loaded and its composed tiles built as after the
// display-mode choice, then for each room its grid images and its markers.
class RoomRenderer {
 public:
  // A missing or damaged tile sheet is a ToolError that names it.
  RoomRenderer(const std::string& directory, editor::DisplayChoice choice);

  // The 256x192 pixels of the grid, room 18's caption included.
  Picture Render(int room, const data::RoomGrid& grid);

  // The machine's screen and files, for drawing beside the rooms.
  platform::Pc& Machine() { return pc_; }
  draw::Screen& Screen() { return screen_; }
  const editor::DisplayProfile& Profile() const { return profile_; }

 private:
  platform::headless::HeadlessHost host_;
  std::unique_ptr<platform::FileSystem> disk_;
  std::ostringstream console_;
  platform::Pc pc_;
  draw::Screen screen_;
  editor::DisplayProfile profile_;
  draw::TileSet tiles_;
};

}  // namespace zoba

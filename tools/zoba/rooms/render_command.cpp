// zoba render: pictures of rooms exactly as the editor's grid shows them, one room or
// all 25 in a labelled overview, for level makers and their documentation.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/game_file_names.h"
#include "data/room_tables.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/mode_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/rooms/render_overview.h"
#include "tools/zoba/rooms/render_picture.h"
#include "tools/zoba/rooms/render_rooms.h"

namespace zoba {

namespace {

constexpr int kLargestScale = 8;

struct RenderOptions {
  int mode = 16;
  // Nothing for the overview of all rooms.
  std::optional<int> room;
  int scale = 1;
  bool withoutMarkers = false;
  std::string output;
  std::string directory = ".";
};

// Room 7 without a name given becomes room-7.png. The default is a bare name, so it lands in the
// current folder and not in the game folder.
std::string OutputPath(const RenderOptions& options) {
  if (!options.output.empty()) return options.output;
  return options.room ? "room-" + std::to_string(*options.room) + ".png" : "rooms.png";
}

// Everything is read and drawn before the picture is written, so an error writes nothing.
int Render(const RenderOptions& options) {
  // The room number is checked first, before any file is read.
  if (options.room) CheckedRoom(*options.room);
  std::vector<std::uint8_t> file = GameFolder(options.directory).Read(data::kRoomFileName);
  // Only one of these two is filled: the grid for a single room, the array for the overview.
  // Whether the grid holds a value decides below which picture is drawn.
  std::optional<data::RoomGrid> grid;
  AllRooms rooms;
  if (options.room) {
    grid = WholeRoom(file, data::kRoomFileName, *options.room);
  } else {
    rooms = ReadAllRooms(file, data::kRoomFileName);
  }
  RoomRenderer renderer(options.directory, ChoiceOfMode(options.mode));
  // The option says what to leave out and the renderer what to show, hence the negation. It is set
  // before drawing, for a single room and the overview alike.
  renderer.ShowMarkers(!options.withoutMarkers);
  // The label font is read only on the overview's branch, through the renderer's own files, so a
  // single room does without it.
  Picture picture = grid ? renderer.Render(*options.room, *grid)
                         : RenderOverview(renderer, rooms, ReadLabelFont(renderer.Files()));
  // Enlarging comes last, on the finished picture: one room of 256x192 at scale 3 is written as
  // 768x576.
  WritePicture(OutputPath(options), Scaled(picture, options.scale));
  return 0;
}

Run AddRenderOptions(CLI::App& render) {
  auto options = std::make_shared<RenderOptions>();
  AddModeOption(render, options->mode);
  CLI::Option* room = render.add_option("--room", options->room, "Only this room (1 to 25), 256x192 pixels");
  // The flag is tied to no field, since leaving out --room already gives the overview. Its one
  // effect is that the parser refuses it together with --room.
  render.add_flag("--all")
      ->description("All 25 rooms in a labelled overview, five rows of five (the default)")
      ->excludes(room);
  render.add_flag(
      "--no-markers", options->withoutMarkers,
      "The tiles alone, without the rooms' markers and room 18's caption, as Tiled shows an exported "
      "room's tile layer");
  // The range includes both ends and is checked while parsing, so Render never gets a scale of 0
  // or 9.
  render.add_option("--scale", options->scale, "Each pixel a square of this many pixels (1 to 8)")
      ->check(CLI::Range(1, kLargestScale));
  render.add_option("-o,--output", options->output,
                    "The picture to write (default: room-N.png or rooms.png in the current folder)");
  AddDirOption(render, options->directory, {.note = "; labels use its ZOBA.DAT, else the console font"});
  return [options] { return Render(*options); };
}

}  // namespace

Subcommand RenderSubcommand() {
  return {"render", "Draw rooms as the editor's grid shows them, as an indexed PNG in the mode's colours",
          AddRenderOptions};
}

}  // namespace zoba

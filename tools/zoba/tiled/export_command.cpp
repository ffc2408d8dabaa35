// zoba export: the rooms as Tiled maps with tilesets from the game's own tile sheet,
// for level makers who edit in Tiled; zoba import brings them back.
#include <fstream>
#include <memory>

#include "data/game_file_names.h"
#include "data/room_tables.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/mode_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/folder/staged_folder.h"
#include "tools/zoba/rooms/render_rooms.h"
#include "tools/zoba/tiled/room_map.h"
#include "tools/zoba/tiled/tmx_writer.h"

namespace zoba {

namespace {

namespace fs = std::filesystem;

// The output has no default and is a required argument, while the mode is 16 unless chosen
// otherwise.
struct ExportOptions {
  std::string directory = ".";
  int mode = 16;
  bool force = false;
  std::string output;
};

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  // Closing flushes the buffer, so the test has to come after it to notice a full disk. A failed
  // open also leaves the stream in a failed state, so this one test covers opening, writing and
  // closing.
  file.close();
  if (!file) throw ToolError(path.string() + ": cannot be written");
}

static_assert(kTileNames.size() == kTileImageCount, "a name for every tile of a room tileset");

// One tileset a room style: the wall, the invisible wall and the false wall differ.
void WriteRoomTilesets(RoomRenderer& renderer, const fs::path& folder) {
  for (char style : {'0', '1'}) {
    // A room is needed only to select the style, so the first one with it will do. Positions count
    // from 0 and rooms from 1: a style found at position 3 gives room 4. Both styles must occur in
    // the table.
    int room = 1 + static_cast<int>(data::kRoomStyleTable.find(style));
    std::string file = RoomTilesetFile(style);
    WritePicture((folder / TilesetPictureFile(file)).string(), renderer.TileRow(room));
    WriteText(folder / file,
              TilesetText(RoomTilesetName(style), TilesetPictureFile(file), kTileNames, std::nullopt));
  }
}

// The markers lie over the tiles, so their background shows the room through.
void WriteMarkerTileset(RoomRenderer& renderer, const fs::path& folder) {
  Picture markers = renderer.MarkerRow();
  std::string file(kMarkerTilesetFile);
  WritePicture((folder / TilesetPictureFile(file)).string(), markers);
  // Colour 0 is what the cleared screen leaves around the markers, so its palette entry is named
  // as the see-through colour.
  WriteText(folder / file,
            TilesetText(kMarkerTilesetName, TilesetPictureFile(file), kMarkerTileNames, markers.palette[0]));
}

int Export(const ExportOptions& options) {
  AllRooms rooms = ReadAllRooms(GameFolder(options.directory).Read(data::kRoomFileName), data::kRoomFileName);
  // The rooms are read and the tile sheet is loaded before the output folder is begun, so a fault
  // in either is reported before any writing.
  RoomRenderer renderer(options.directory, ChoiceOfMode(options.mode));
  WriteFolderWhole(options.output, options.force, std::string(kWorldFileName), [&](const fs::path& folder) {
    // Write into the folder passed in, not into the output path itself, which need not be the same
    // place while the export is being built.
    WriteRoomTilesets(renderer, folder);
    WriteMarkerTileset(renderer, folder);
    for (int room = 1; room <= data::kRoomCount; ++room) {
      // The array counts from 0, so room 1 is element 0 and room 25 is element 24.
      WriteText(folder / MapFileName(room), RoomMapText(room, rooms[static_cast<std::size_t>(room - 1)]));
    }
    WriteText(folder / kWorldFileName, WorldText());
  });
  return 0;
}

Run AddExportOptions(CLI::App& command) {
  auto options = std::make_shared<ExportOptions>();
  command.add_option("OUT", options->output, "The folder to write; it must not exist yet")->required();
  AddModeOption(command, options->mode);
  command.add_flag("--force", options->force, "Replace OUT when it is an earlier export");
  AddDirOption(command, options->directory);
  // The function shares ownership of the options, which the command line fills in later through
  // references.
  return [options] { return Export(*options); };
}

}  // namespace

Subcommand ExportSubcommand() {
  return {"export",
          "Write the 25 rooms as Tiled maps in the folder OUT: zoba.world, room01.tmx to room25.tmx and "
          "tilesets made from the game's tile sheet of the mode",
          AddExportOptions};
}

}  // namespace zoba

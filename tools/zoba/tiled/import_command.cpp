// zoba import: rooms edited in Tiled back into the room file, checked whole before a
// byte is written, and only the cells that changed.
#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>

#include "data/game_file_names.h"
#include "data/room_backup.h"
#include "data/room_file.h"
#include "platform/files.h"
#include "platform/run_time_error.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/cell_changes.h"
#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/tiled/map_files.h"

namespace zoba {

namespace {

struct ImportOptions {
  std::string directory = ".";
  bool dryRun = false;
  std::string source;
};

struct RoomChange {
  int room;
  data::RoomGrid before;
  data::RoomGrid after;
};

// As at the editor's first start: a missing or empty backup receives the room file as
// it was before anything is written to it.
void KeepBackup(platform::Files& files, const std::vector<std::uint8_t>& roomFile) {
  data::OpenBackup(files);
  data::MakeBackupWhenEmpty(
      files, [&] { files.System().Replace(files.ResolveName(data::kBackupFileName), roomFile); });
}

// Rethrows a failure of the platform layer as a tool's error that names the file.
template <typename Work>
void NamingTheFile(const char* name, Work work) {
  try {
    work();
  } catch (const platform::RunTimeError& error) {
    throw ToolError(std::string(name) + ": " + error.what());
  }
}

void WriteChanges(const std::string& directory, const std::vector<RoomChange>& changes,
                  const std::vector<std::uint8_t>& roomFile) {
  auto disk = platform::MakeDirectoryFileSystem(directory);
  platform::Files files(*disk);
  NamingTheFile(data::kBackupFileName, [&] { KeepBackup(files, roomFile); });
  NamingTheFile(data::kRoomFileName, [&] {
    files.OpenForBytes(data::kRoomFileName, data::kRoomFileNumber);
    for (const RoomChange& change : changes)
      data::WriteChangedCells(files, change.room, change.before, change.after);
    files.CloseAll();
  });
}

// The changes are told once they are in the file, or with --dry-run at once, in the
// order of the rooms as zoba diff tells them.
int Import(const ImportOptions& options) {
  std::vector<RoomMap> maps = ReadRoomMaps(options.source);
  std::sort(maps.begin(), maps.end(), [](const RoomMap& a, const RoomMap& b) { return a.room < b.room; });
  std::vector<std::uint8_t> roomFile = GameFolder(options.directory).Read(data::kRoomFileName);
  std::vector<RoomChange> changes;
  std::ostringstream lines;
  for (const RoomMap& map : maps) {
    data::RoomGrid before = WholeRoom(roomFile, data::kRoomFileName, map.room);
    if (PrintCellChanges(lines, map.room, before, map.grid) > 0)
      changes.push_back({map.room, before, map.grid});
  }
  if (changes.empty()) return 0;
  if (!options.dryRun) WriteChanges(options.directory, changes, roomFile);
  std::cout << ChangesHeading(data::kRoomFileName, options.source) << lines.str();
  return 0;
}

Run AddImportOptions(CLI::App& command) {
  auto options = std::make_shared<ImportOptions>();
  command.add_option("SOURCE", options->source, "An export folder, its .world file, or one .tmx map")
      ->required();
  command.add_flag("--dry-run", options->dryRun, "Tell the changes and write nothing");
  AddDirOption(command, options->directory);
  return [options] { return Import(*options); };
}

}  // namespace

Subcommand ImportSubcommand() {
  return {"import",
          "Bring rooms edited in Tiled back into ZOBA.ROO: every map is checked first, then only the changed "
          "cells are written, and told as zoba diff tells them",
          AddImportOptions};
}

}  // namespace zoba

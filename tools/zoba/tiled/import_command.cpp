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
  int cells;
};

constexpr int kDone = 0;
// With --dry-run, as zoba diff tells a difference.
constexpr int kWouldChange = 1;

// As at the editor's first start: a missing or empty backup receives the room file as
// it was before anything is written to it. Gives whether it made one.
bool KeepBackup(platform::Files& files, const std::vector<std::uint8_t>& roomFile) {
  bool made = false;
  data::OpenBackup(files);
  data::MakeBackupWhenEmpty(files, [&] {
    files.System().Replace(files.ResolveName(data::kBackupFileName), roomFile);
    made = true;
  });
  return made;
}

// What KeepBackup would do, without making the file.
bool BackupWouldBeMade(const GameFolder& folder) {
  try {
    return folder.Read(data::kBackupFileName).empty();
  } catch (const ToolError&) {
    return true;
  }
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

bool WriteChanges(const std::string& directory, const std::vector<RoomChange>& changes,
                  const std::vector<std::uint8_t>& roomFile) {
  auto disk = platform::MakeDirectoryFileSystem(directory);
  platform::Files files(*disk);
  bool madeBackup = false;
  NamingTheFile(data::kBackupFileName, [&] { madeBackup = KeepBackup(files, roomFile); });
  NamingTheFile(data::kRoomFileName, [&] {
    files.OpenForBytes(data::kRoomFileName, data::kRoomFileNumber);
    for (const RoomChange& change : changes)
      data::WriteChangedCells(files, change.room, change.before, change.after);
    files.CloseAll();
  });
  return madeBackup;
}

// Every fault of every map, then how many: nothing is written while there is one.
int TellFaults(const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) std::cerr << "zoba import: " << fault << "\n";
  std::cerr << "zoba import: nothing is written: " << faults.size()
            << (faults.size() == 1 ? " fault\n" : " faults\n");
  return kToolFailed;
}

void TellWritten(const std::vector<RoomChange>& changes, bool backup, bool dryRun) {
  if (backup)
    std::cout << (dryRun ? "would make the backup " : "made the backup ") << data::kBackupFileName << "\n";
  for (const RoomChange& change : changes) {
    std::cout << "room " << change.room << ": " << change.cells << (change.cells == 1 ? " cell " : " cells ")
              << (dryRun ? "would change" : "changed") << "\n";
  }
}

// The changed cells are told as zoba diff tells them, in the order of the rooms, then
// what was written and made; with --dry-run at once, as what would be.
int Import(const ImportOptions& options) {
  RoomMaps maps = ReadRoomMaps(options.source);
  for (const std::string& change : maps.notImported) std::cerr << "zoba import: warning: " << change << "\n";
  if (!maps.faults.empty()) return TellFaults(maps.faults);
  std::sort(maps.rooms.begin(), maps.rooms.end(),
            [](const RoomMap& a, const RoomMap& b) { return a.room < b.room; });
  GameFolder folder(options.directory);
  std::vector<std::uint8_t> roomFile = folder.Read(data::kRoomFileName);
  std::vector<RoomChange> changes;
  std::ostringstream lines;
  for (const RoomMap& map : maps.rooms) {
    data::RoomGrid before = WholeRoom(roomFile, data::kRoomFileName, map.room);
    if (int cells = PrintCellChanges(lines, map.room, before, map.grid); cells > 0)
      changes.push_back({map.room, before, map.grid, cells});
  }
  if (changes.empty()) {
    std::cout << "nothing to change\n";
    return kDone;
  }
  bool backup =
      options.dryRun ? BackupWouldBeMade(folder) : WriteChanges(options.directory, changes, roomFile);
  std::cout << ChangesHeading(data::kRoomFileName, options.source) << lines.str();
  TellWritten(changes, backup, options.dryRun);
  return options.dryRun ? kWouldChange : kDone;
}

Run AddImportOptions(CLI::App& command) {
  auto options = std::make_shared<ImportOptions>();
  command
      .add_option("SOURCE", options->source,
                  "An export folder, its .world file, or one map (.tmx, or .tmj as Tiled saves JSON)")
      ->required();
  command.add_flag("--dry-run", options->dryRun, "Tell the changes and write nothing");
  AddDirOption(command, options->directory);
  return [options] { return Import(*options); };
}

}  // namespace

Subcommand ImportSubcommand() {
  return {"import",
          "Bring rooms edited in Tiled back into ZOBA.ROO: every map is checked first and every fault named, "
          "then only the changed cells are written, told as zoba diff tells them, and what was written and "
          "made; --dry-run exits 0 when nothing would change, 1 when cells would, 2 on an error",
          AddImportOptions};
}

}  // namespace zoba

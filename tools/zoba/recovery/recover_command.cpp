// zoba recover: the paintings the editor set aside because the room file changed
// after they were painted, and applying one of them.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "data/game_file_names.h"
#include "data/recovery_journal.h"
#include "data/room_file.h"
#include "platform/files.h"
#include "platform/run_time_error.h"
#include "platform/state_folder.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

using data::kRoomFileName;
constexpr std::string_view kSetAsideMark = ".changed-";

struct RecoverOptions {
  std::string directory = ".";
  std::string apply;
};

std::string StateFolder() {
  const char* xdgStateHome = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  std::optional<std::string> path = platform::StateFolderPath(xdgStateHome, home);
  if (!path)
    throw ToolError(platform::NoStateFolderReason(xdgStateHome, home) + ": there is no state folder");
  return *path;
}

// The journal's painting, refused when it is damaged or belongs to another room file.
data::JournalContent Painting(GameFolder state, const std::string& name, const std::string& roomFile) {
  std::variant<data::JournalContent, data::JournalDamage> read = data::ReadJournal(state.Read(name));
  if (const auto* damage = std::get_if<data::JournalDamage>(&read))
    throw ToolError(name + ": " + damage->reason);
  data::JournalContent& journal = std::get<data::JournalContent>(read);
  if (journal.start.roomFilePath != roomFile) {
    throw ToolError(name + ": the painting of " + journal.start.roomFilePath + ", not of " + roomFile);
  }
  return journal;
}

int PaintedCells(const data::JournalContent& journal) {
  int cells = 0;
  for (std::size_t cell = 0; cell < journal.cells.Cells().size(); ++cell) {
    cells += journal.cells.Cells()[cell] != journal.start.base.Cells()[cell] ? 1 : 0;
  }
  return cells;
}

std::vector<std::string> SetAsideNames(const std::string& stateFolder) {
  std::vector<std::string> names = platform::MakeDirectoryFileSystem(stateFolder)->List();
  std::erase_if(names, [](const std::string& name) {
    return name.find(kSetAsideMark) == std::string::npos || !name.ends_with(".journal");
  });
  std::sort(names.begin(), names.end());
  return names;
}

int List(const std::string& stateFolder, const std::string& roomFile) {
  int listed = 0;
  for (const std::string& name : SetAsideNames(stateFolder)) {
    try {
      data::JournalContent journal = Painting(GameFolder(stateFolder), name, roomFile);
      std::cout << name << ": room " << journal.start.room << ", " << PaintedCells(journal)
                << " cells painted\n";
      ++listed;
    } catch (const ToolError&) {
      // Another folder's painting, or one that cannot be read: not this folder's to apply.
    }
  }
  if (listed == 0) std::cout << "no painting of " << roomFile << " is set aside\n";
  return 0;
}

// The painted cells go over the room as the room file holds it now, each written as
// the editor writes a cell: old or new, never half of either.
int Apply(const std::string& stateFolder, const std::string& name, const std::string& directory,
          const std::string& roomFile) {
  data::JournalContent journal = Painting(GameFolder(stateFolder), name, roomFile);
  auto disk = platform::MakeDirectoryFileSystem(directory);
  platform::Files files(*disk);
  try {
    files.OpenForBytes(files.ResolveName(kRoomFileName), data::kRoomFileNumber);
    data::RoomGrid room;
    data::ReadRoom(files, journal.start.room, room);
    for (std::size_t cell = 0; cell < room.Cells().size(); ++cell) {
      if (journal.cells.Cells()[cell] != journal.start.base.Cells()[cell])
        room.Cells()[cell] = journal.cells.Cells()[cell];
    }
    data::WriteRoom(files, journal.start.room, room);
    files.CloseAll();
    disk.reset();
    platform::MakeDirectoryFileSystem(stateFolder)->Remove(name);
  } catch (const platform::RunTimeError& error) {
    throw ToolError(std::string(kRoomFileName) + ": " + error.what());
  }
  std::cout << "room " << journal.start.room << ": " << PaintedCells(journal) << " painted cells of " << name
            << " written into " << kRoomFileName << "\n";
  return 0;
}

int Recover(const RecoverOptions& options) {
  GameFolder folder(options.directory);
  folder.Read(kRoomFileName);
  auto disk = platform::MakeDirectoryFileSystem(options.directory);
  platform::Files files(*disk);
  std::string roomFile = platform::RealPath(options.directory + "/" + files.ResolveName(kRoomFileName));
  std::string stateFolder = StateFolder();
  if (options.apply.empty()) return List(stateFolder, roomFile);
  return Apply(stateFolder, options.apply, options.directory, roomFile);
}

Run AddRecoverOptions(CLI::App& recover) {
  auto options = std::make_shared<RecoverOptions>();
  recover.add_option("--apply", options->apply,
                     "The set-aside journal whose painted cells to write into the room's cells of ZOBA.ROO");
  AddDirOption(recover, options->directory);
  return [options] { return Recover(*options); };
}

}  // namespace

Subcommand RecoverSubcommand() {
  return {"recover", "List the unsaved paintings set aside because the room file changed since, or apply one",
          AddRecoverOptions};
}

}  // namespace zoba

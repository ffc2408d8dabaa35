// zoba recover: the unsaved paintings the state folder keeps for this folder's room
// file, with the cells each would change, and applying one of them.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "data/game_file_names.h"
#include "data/recovery_journal.h"
#include "data/room_file.h"
#include "data/room_image.h"
#include "platform/files.h"
#include "platform/run_time_error.h"
#include "platform/state_folder.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/cell_changes.h"
#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/recovery/kept_paintings.h"

namespace zoba {

namespace {

using data::kRoomFileName;

struct RecoverOptions {
  std::string directory = ".";
  std::string apply;
  bool dryRun = false;
};

std::string StateFolder() {
  std::optional<std::string> path = platform::UserStateFolderPath();
  if (!path) throw ToolError(platform::NoStateFolderCause() + ": there is no state folder");
  return *path;
}

// The room as the room file holds it now, with the painted cells over it.
data::RoomGrid Applied(const data::JournalContent& content, data::RoomGrid room) {
  for (std::size_t cell = 0; cell < room.Cells().size(); ++cell) {
    if (content.cells.Cells()[cell] != content.start.base.Cells()[cell])
      room.Cells()[cell] = content.cells.Cells()[cell];
  }
  return room;
}

// This folder's room file: its real path and its bytes.
struct RoomFile {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

void Tell(const KeptPainting& kept, const RoomFile& roomFile) {
  if (!kept.content) {
    std::cout << kept.name << ": " << kept.what << "\n";
    return;
  }
  int room = kept.content->start.room;
  std::cout << kept.name << ": room " << room << ", " << PaintedCells(*kept.content) << " cells painted; "
            << kept.what << "\n";
  data::RoomGrid now = data::RoomFromBytes(roomFile.bytes, room);
  PrintCellChanges(std::cout, room, now, Applied(*kept.content, now));
}

int List(const std::vector<KeptPainting>& kept, const RoomFile& roomFile) {
  for (std::size_t n = 0; n < kept.size(); ++n) {
    std::cout << n + 1 << ". ";
    Tell(kept[n], roomFile);
  }
  if (kept.empty()) std::cout << "no painting of " << roomFile.path << " is kept\n";
  return 0;
}

// A painting by its listed number or its file's name.
const KeptPainting& Chosen(const std::vector<KeptPainting>& kept, const std::string& choice) {
  bool number = !choice.empty() && choice.find_first_not_of("0123456789") == std::string::npos;
  for (std::size_t n = 0; n < kept.size(); ++n) {
    if (number ? std::to_string(n + 1) == choice : kept[n].name == choice) return kept[n];
  }
  throw ToolError(choice + ": no painting of this folder's room file is kept under that " +
                  (number ? "number" : "name") + " (see zoba recover)");
}

// The painted cells go over the room as the room file holds it now, each written as
// the editor writes a cell: old or new, never half of either.
void WriteInto(const std::string& directory, const data::JournalContent& content) {
  auto disk = platform::MakeDirectoryFileSystem(directory);
  platform::Files files(*disk);
  try {
    files.OpenForBytes(files.ResolveName(kRoomFileName), data::kRoomFileNumber);
    data::RoomGrid room;
    data::ReadRoom(files, content.start.room, room);
    data::WriteRoom(files, content.start.room, Applied(content, room));
    files.CloseAll();
  } catch (const platform::RunTimeError& error) {
    throw ToolError(std::string(kRoomFileName) + ": " + error.Explanation());
  }
}

int Apply(platform::FileSystem& state, const KeptPainting& kept, const RecoverOptions& options,
          const RoomFile& roomFile) {
  if (!kept.applicable) throw ToolError(kept.name + ": " + kept.what);
  const data::JournalContent& content = *kept.content;
  std::string lost = kept.lostRecords > 0
                         ? "; " + std::to_string(kept.lostRecords) +
                               (kept.lostRecords == 1 ? " record" : " records") + " after the damage lost"
                         : "";
  std::string cells = std::to_string(PaintedCells(content)) + " painted cells of " + kept.name;
  if (options.dryRun) {
    std::cout << "room " << content.start.room << ": " << cells << " would be written into " << kRoomFileName
              << lost << "; nothing written\n";
    data::RoomGrid now = data::RoomFromBytes(roomFile.bytes, content.start.room);
    PrintCellChanges(std::cout, content.start.room, now, Applied(content, now));
    return 0;
  }
  // Held while it is applied, so that no editor starting now brings it back as well.
  std::unique_ptr<platform::FileHold> hold = state.TryHold(kept.name);
  if (!hold) throw ToolError(kept.name + ": held by an editor running now");
  WriteInto(options.directory, content);
  state.Remove(kept.name);
  std::cout << "room " << content.start.room << ": " << cells << " written into " << kRoomFileName << lost
            << "\n";
  return 0;
}

int Recover(const RecoverOptions& options) {
  GameFolder folder(options.directory);
  auto disk = platform::MakeDirectoryFileSystem(options.directory);
  platform::Files files(*disk);
  std::string name = files.ResolveName(kRoomFileName);
  RoomFile roomFile{platform::RealPath(options.directory + "/" + name), folder.Read(kRoomFileName)};
  auto state = platform::MakeDirectoryFileSystem(StateFolder());
  std::vector<KeptPainting> kept = KeptPaintingsOf(*state, roomFile.path, roomFile.bytes);
  // A list writes nothing, with --dry-run or without.
  if (options.apply.empty()) return List(kept, roomFile);
  return Apply(*state, Chosen(kept, options.apply), options, roomFile);
}

Run AddRecoverOptions(CLI::App& recover) {
  auto options = std::make_shared<RecoverOptions>();
  recover
      .add_option("--apply", options->apply,
                  "The painting, by its listed number or its journal's name, whose painted cells to write "
                  "into the room's cells of ZOBA.ROO")
      ->option_text(" N|NAME");
  recover.add_flag("--dry-run", options->dryRun,
                   "With --apply: the cells that would change; nothing is written");
  AddDirOption(recover, options->directory);
  return [options] { return Recover(*options); };
}

}  // namespace

Subcommand RecoverSubcommand() {
  return {"recover",
          "List the unsaved paintings kept for the room file (set aside, damaged, left by an editor, or of a "
          "moved folder) with the cells each changes, or apply one",
          AddRecoverOptions};
}

}  // namespace zoba

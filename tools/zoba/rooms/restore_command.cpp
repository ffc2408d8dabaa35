// zoba restore: takes one room back from the backup, and nothing else.
#include <iostream>
#include <memory>

#include "data/game_file_names.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

// The room starts at 0, which is no room, but the option is required and replaces it. No option
// sets the target, so it stays the room file.
struct RestoreOptions {
  std::string directory = ".";
  std::string from = data::kBackupFileName;
  std::string into = data::kRoomFileName;
  int room = 0;
};

int Restore(const RestoreOptions& options) {
  int room = CheckedRoom(options.room);
  GameFolder folder(options.directory);
  data::RoomGrid saved = WholeRoom(folder.Read(options.from), options.from, room);
  // Both rooms are read before anything is written, so an exception from either one leaves the
  // target as it was.
  data::RoomGrid current = WholeRoom(folder.Read(options.into), options.into, room);
  int changed = 0;
  for (std::size_t cell = 0; cell < saved.Cells().size(); ++cell)
    changed += saved.Cells()[cell] != current.Cells()[cell];
  // When the rooms are already equal the file is not written at all, and the message reports 0
  // cells.
  if (changed > 0) folder.WriteRoom(options.into, room, saved);
  std::cout << "room " << room << ": " << changed << (changed == 1 ? " cell" : " cells") << " restored from "
            << options.from << " into " << options.into << "\n";
  return 0;
}

Run AddRestoreOptions(CLI::App& restore) {
  auto options = std::make_shared<RestoreOptions>();
  restore.add_option("--room", options->room, "The room (1 to 25)")->required();
  restore
      .add_option("--from", options->from,
                  std::string("The backup to take it from (default ") + data::kBackupFileName + ")")
      ->option_text(" FILE");
  AddDirOption(restore, options->directory);
  // The command line keeps references to the option fields, so the returned function shares
  // ownership to keep them alive until it runs.
  return [options] { return Restore(*options); };
}

}  // namespace

Subcommand RestoreSubcommand() {
  return {"restore", "Copy one room's cells from the backup into the room file", AddRestoreOptions};
}

}  // namespace zoba

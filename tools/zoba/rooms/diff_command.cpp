// zoba diff: the cells that differ between two room files, as diff reports files.
#include <iostream>
#include <memory>
#include <sstream>

#include "data/game_file_names.h"
#include "data/room_tables.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/cell_changes.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

constexpr int kSame = 0;
constexpr int kDifferent = 1;

struct DiffOptions {
  std::string directory = ".";
  std::string changed = data::kRoomFileName;
  std::string reference = data::kBackupFileName;
};

int Diff(const DiffOptions& options) {
  GameFolder folder(options.directory);
  std::vector<std::uint8_t> changed = folder.Read(options.changed);
  std::vector<std::uint8_t> reference = folder.Read(options.reference);
  std::ostringstream out;
  int differences = 0;
  for (int room = 1; room <= data::kRoomCount; ++room) {
    data::RoomGrid before = WholeRoom(reference, options.reference, room);
    data::RoomGrid after = WholeRoom(changed, options.changed, room);
    differences += PrintCellChanges(out, room, before, after);
  }
  if (differences == 0) return kSame;
  std::cout << ChangesHeading(options.reference, options.changed) << out.str();
  return kDifferent;
}

Run AddDiffOptions(CLI::App& diff) {
  auto options = std::make_shared<DiffOptions>();
  diff.add_option("A", options->changed,
                  std::string("The changed room file (default ") + data::kRoomFileName + ")");
  diff.add_option("B", options->reference,
                  std::string("The room file to compare with (default ") + data::kBackupFileName + ")");
  AddDirOption(diff, options->directory);
  return [options] { return Diff(*options); };
}

}  // namespace

Subcommand DiffSubcommand() {
  return {"diff",
          std::string("Show the cells where room file A differs from B (default: ") + data::kRoomFileName +
              " against " + data::kBackupFileName +
              "); exit 0 when the rooms are the same, 1 when they differ, 2 on an error",
          AddDiffOptions};
}

}  // namespace zoba

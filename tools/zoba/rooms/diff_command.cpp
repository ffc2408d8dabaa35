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

// The exit statuses follow diff: 0 for no difference, 1 for some.
constexpr int kSame = 0;
constexpr int kDifferent = 1;

// A room file typed on the command line is taken as typed, from the current folder;
// --dir places only the defaults.
struct DiffOptions {
  std::string directory = ".";
  std::string changed;
  std::string reference;
};

struct Side {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

// An empty name means that none was typed, and only then does the folder count. The path stays
// with the bytes because WholeRoom takes both.
Side ReadSide(const std::string& typed, const std::string& directory, const char* defaultName) {
  std::string path = typed.empty() ? PathInFolder(directory, defaultName) : typed;
  return {path, ReadFileAt(path)};
}

int Diff(const DiffOptions& options) {
  Side changed = ReadSide(options.changed, options.directory, data::kRoomFileName);
  Side reference = ReadSide(options.reference, options.directory, data::kBackupFileName);
  // The changes are gathered before anything is printed: the heading has to come first, and it is
  // wanted only if some cell differs. An error thrown at a later room also leaves standard output
  // empty.
  std::ostringstream out;
  int differences = 0;
  for (int room = 1; room <= data::kRoomCount; ++room) {
    // The reference is the state before and the changed file the state after, the reverse of their
    // order on the command line.
    data::RoomGrid before = WholeRoom(reference.bytes, reference.path, room);
    data::RoomGrid after = WholeRoom(changed.bytes, changed.path, room);
    differences += PrintCellChanges(out, room, before, after);
  }
  if (differences == 0) return kSame;
  // The heading names each file as it was typed, or by its bare default name without the folder.
  std::cout << ChangesHeading(options.reference.empty() ? data::kBackupFileName : options.reference,
                              options.changed.empty() ? data::kRoomFileName : options.changed)
            << out.str();
  return kDifferent;
}

Run AddDiffOptions(CLI::App& diff) {
  auto options = std::make_shared<DiffOptions>();
  // Names without dashes are positional and are filled in the order they are added, so A has to
  // come before B. A single file typed is therefore A, compared with the default reference.
  diff.add_option("A", options->changed,
                  std::string("The changed room file, from the current folder (default ") +
                      data::kRoomFileName + " in the game folder)");
  diff.add_option("B", options->reference,
                  std::string("The room file to compare with, from the current folder (default ") +
                      data::kBackupFileName + " in the game folder)");
  AddDirOption(diff, options->directory, {.purpose = " of the defaults"});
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
